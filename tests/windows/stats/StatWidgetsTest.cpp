// The statistics window's gauge and table row.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/object/GameObject.h"
#include "engine/text/Text.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/GameTest.h"
#include "windows/stats/StatIndicatorController.h"
#include "windows/stats/StatTableController.h"

namespace windows::testing {
namespace {

// Makes a child object with a text on it. The object belongs to the scene under root; callers keep
// just the address.
engine::Text& TextUnder(engine::GameObject& root, const char* name) {
    return engine::GameObject::Create(name, &root).AddComponent<engine::Text>();
}

// Wires the gauge's fields by hand, so the tests need neither theme nor form.
class StatIndicatorTest : public joinery::testing::GameTest {
protected:
    StatIndicatorTest() {
        engine::GameObject& root = engine::GameObject::Create("Gauge");
        gauge = &root.AddComponent<StatIndicatorController>();
        gauge->titleText = &TextUnder(root, "Title");
        gauge->percentText = &TextUnder(root, "Percent");
        engine::GameObject& needle = engine::GameObject::Create("Needle", &root);
        engine::RectTransform* rect = engine::RectTransform::Of(needle);
        // A new object may come without a RectTransform, so one is added where none is found.
        gauge->arrowRT = rect ? rect : &needle.AddComponent<engine::RectTransform>();
        // The four colours differ in their red channel alone, so reading red tells which step was
        // chosen.
        gauge->percentTextColorStep1 = {0.1f, 0, 0, 1};
        gauge->percentTextColorStep2 = {0.2f, 0, 0, 1};
        gauge->percentTextColorStep3 = {0.3f, 0, 0, 1};
        gauge->percentTextColorStep4 = {0.4f, 0, 0, 1};
    }
    // The rotation in degrees: 0 is the empty end of the arc and -180 the full one.
    float Needle() { return gauge->arrowRT->GetTransform().LocalRotationZ(); }

    StatIndicatorController* gauge = nullptr;
};

TEST_F(StatIndicatorTest, TheNeedleStaysOnItsArcWhileTheTextShowsTheValue) {
    struct Case {
        float value;
        float needle;
        int percent;
        float colourStep;
    };
    // The needle is -180 times the value held between 0 and 1, so 0.51 gives -91.8 and 1.3 stops
    // at -180, while the text still says 130. The colour bounds belong to the lower step: 0.25
    // keeps the first colour and 0.5 the second, but 0.51 has the third.
    const Case cases[] = {
        {-0.2f, 0.0f, -20, 0.1f}, {0.0f, 0.0f, 0, 0.1f},     {0.25f, -45.0f, 25, 0.1f}, {0.5f, -90.0f, 50, 0.2f},
        {0.51f, -91.8f, 51, 0.3f}, {0.8f, -144.0f, 80, 0.4f}, {1.3f, -180.0f, 130, 0.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // The value is captured by copy, so the gauge's callback does not depend on the loop
        // variable. Init draws at once, as no time passes before the checks.
        gauge->Init("Load", [v = c.value] { return v; });
        EXPECT_NEAR(Needle(), c.needle, 1e-3f);
        EXPECT_EQ(gauge->percentText->GetText(), Singleton::Int2PercentStr(c.percent));
        EXPECT_FLOAT_EQ(gauge->percentText->Color().r, c.colourStep);
    }
    EXPECT_EQ(gauge->titleText->GetText(), "Load");
}

TEST_F(StatIndicatorTest, ItRedrawsOnceASecondAndReadsNoNumberAsNoLoad) {
    float value = 0.5f;
    // Captured by reference, so changing the local changes what the gauge reads at its next
    // redraw.
    gauge->Init("Load", [&value] { return value; });
    value = 1.0f;
    Step(0.5f);
    // Half a second in, the old value still stands; the next step brings the total to 1.1 seconds
    // and the redraw.
    EXPECT_NEAR(Needle(), -90.0f, 1e-3f);
    Step(0.6f);
    EXPECT_NEAR(Needle(), -180.0f, 1e-3f);

    // NaN fails every ordered comparison, so limiting it to a range need not catch it. It has to
    // come out as an empty gauge, not as a NaN rotation.
    value = std::numeric_limits<float>::quiet_NaN();
    gauge->UpdateView();
    EXPECT_EQ(Needle(), 0.0f);
    EXPECT_EQ(gauge->percentText->GetText(), Singleton::Int2PercentStr(0));
}

class StatTableTest : public joinery::testing::GameTest {};

TEST_F(StatTableTest, ValuesFillOnlyTheCellsThereAre) {
    engine::GameObject& root = engine::GameObject::Create("Row");
    auto& row = root.AddComponent<StatTableController>();
    row.titleText = &TextUnder(root, "Title");
    for (const char* name : {"A", "B", "C"}) row.cellArr.emplace_back(&TextUnder(root, name));

    // Five values meet three cells: the surplus is dropped without touching anything past the last
    // cell.
    row.Init("Orders", {"1", "2", "3", "4", "5"});
    EXPECT_EQ(row.titleText->GetText(), "Orders");
    EXPECT_EQ(row.cellArr[0]->GetText(), "1");
    EXPECT_EQ(row.cellArr[2]->GetText(), "3");

    row.Init("Orders", {"9"});
    EXPECT_EQ(row.cellArr[0]->GetText(), "9");
    // A shorter list leaves the remaining cells as they were, so the 2 from the first call is
    // still there. A caller that wants them blank has to pass empty texts.
    EXPECT_EQ(row.cellArr[1]->GetText(), "2");
}

}  // namespace
}  // namespace windows::testing
