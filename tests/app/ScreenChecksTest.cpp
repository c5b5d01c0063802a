// What the crawler holds against each screen's texts: a label key shown as it stands, and lines that do not fit
// their rectangle. Metrics worked out by hand: at size 10 each code point is 5 units wide, each line 10 high.
#include <gtest/gtest.h>

#include <string>

#include "engine/object/GameObject.h"
#include "engine/text/Text.h"
#include "engine/text/TextMetrics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/app/ScreenChecks.h"
#include "tests/engine/text/FakeFontMetrics.h"
#include "tests/support/GameTest.h"

namespace joinery::testing {
namespace {

class ScreenChecksTest : public GameTest {
protected:
    engine::Text& Label(std::string shown, engine::Vector2 size) {
        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        canvas.AddComponent<engine::Canvas>();
        auto& text = engine::GameObject::Create("Label", &canvas).AddComponent<engine::Text>();
        text.GetRectTransform().SetSizeDelta(size);
        text.SetFontSize(10);
        text.SetText(std::move(shown));
        return text;
    }

    engine::FakeFontMetrics metrics_;
    engine::TextMetrics::Binding binding_ = engine::TextMetrics::Use(metrics_);
};

TEST_F(ScreenChecksTest, TextIsCutOffWhenLinesAreDroppedOrAWordOverrunsItsWrappingRectangle) {
    const struct {
        const char* shown;
        engine::Vector2 size;
        engine::HorizontalWrapMode horizontal;
        engine::VerticalWrapMode vertical;
        bool cut;
    } cases[] = {
        {"aaa bbb", {40, 10}, engine::HorizontalWrapMode::Wrap, engine::VerticalWrapMode::Truncate, false},
        // Wrapped to two lines, one of them dropped.
        {"aaa bbb", {20, 15}, engine::HorizontalWrapMode::Wrap, engine::VerticalWrapMode::Truncate, true},
        {"aaa bbb", {20, 20}, engine::HorizontalWrapMode::Wrap, engine::VerticalWrapMode::Truncate, false},
        // A long word breaks inside; a code point wider than the rectangle it wraps in cannot.
        {"aaaaaa", {20, 40}, engine::HorizontalWrapMode::Wrap, engine::VerticalWrapMode::Truncate, false},
        {"a", {4, 10}, engine::HorizontalWrapMode::Wrap, engine::VerticalWrapMode::Truncate, true},
        // Text that spills over on purpose is not cut.
        {"aaaaaa", {20, 10}, engine::HorizontalWrapMode::Overflow, engine::VerticalWrapMode::Overflow, false},
        // Tags take no room.
        {"<b>a</b>", {5, 10}, engine::HorizontalWrapMode::Wrap, engine::VerticalWrapMode::Truncate, true},
        {"<size=10>a</size>", {5, 10}, engine::HorizontalWrapMode::Wrap, engine::VerticalWrapMode::Truncate, false},
    };
    for (const auto& [shown, size, horizontal, vertical, cut] : cases) {
        engine::Text& text = Label(shown, size);
        text.SetHorizontalOverflow(horizontal);
        text.SetVerticalOverflow(vertical);
        EXPECT_EQ(ScreenChecks::IsCutOff(text), cut) << shown << " in " << size.x << "x" << size.y;
    }
}

TEST_F(ScreenChecksTest, LabelKeysAreToldFromTexts) {
    for (const char* key : {"LBLX0044", "LBLJ0361", "TR_ID_SHOP"}) EXPECT_TRUE(ScreenChecks::IsLabelKey(key)) << key;
    for (const char* text : {"LBL", "Shop", "LBL 12", "1 250", "TR_ID"})
        EXPECT_FALSE(ScreenChecks::IsLabelKey(text)) << text;
}

TEST_F(ScreenChecksTest, ATextsFaultsNameItByItsPath) {
    engine::Text& text = Label("LBLX0044 and more", {20, 10});
    const std::vector<std::string> faults = ScreenChecks::Texts(text.GetGameObject().Root());
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults.front(), "text cut off: Canvas/Label \"LBLX0044 and more\"");
    text.SetText("LBLX0044");
    text.GetRectTransform().SetSizeDelta({100, 10});
    EXPECT_EQ(ScreenChecks::Texts(text.GetGameObject().Root()),
              (std::vector<std::string>{"label shown as its key: Canvas/Label \"LBLX0044\""}));
}

}  // namespace
}  // namespace joinery::testing
