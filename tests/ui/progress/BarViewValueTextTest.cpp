// The value text of a progress bar: the value across the bar with its decimals rounded halves to even, grouped
// digits, the unit and the maximum, only-the-maximum while empty, and a redraw only when the shown value changes.
#include "ui/progress/BarViewValueText.h"

#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/text/Text.h"
#include "tests/support/GameTest.h"
#include "ui/progress/Bar.h"

namespace ui::testing {
namespace {

using Tamrisk::ProgressBar::Bar;
using Tamrisk::ProgressBar::BarViewValueText;

// Bar, view and text share one object. The view's text is assigned by hand, so most tests can draw
// without running a frame.
class BarViewValueTextTest : public joinery::testing::GameTest {
protected:
    BarViewValueTextTest() {
        engine::GameObject& root = engine::GameObject::Create("Bar");
        bar = &root.AddComponent<Bar>();
        view = &root.AddComponent<BarViewValueText>();
        view->text = &root.AddComponent<engine::Text>();
    }

    // Draws directly through the view and passes the same fraction twice, leaving the bar and its
    // animation out.
    std::string Shown(float fraction) {
        view->UpdateView(fraction, fraction);
        return view->text->GetText();
    }

    Bar* bar = nullptr;
    BarViewValueText* view = nullptr;
};

TEST_F(BarViewValueTextTest, ValuesAcrossTheBar) {
    // The untouched range runs to 100 with a percent sign as its unit, so the fraction reads as a
    // percentage.
    EXPECT_EQ(Shown(0.42f), "42%");
    view->showMaxValue = true;
    EXPECT_EQ(Shown(0.42f), "42% / 100%");
    view->showMaxValue = false;

    view->prefix = "Load ";
    view->suffix = " now";
    view->SetNumberUnit(" kg");
    view->minValue = 1000.0f;
    view->SetMaxValue(3000.0f);
    // 1000 + 0.5 * (3000 - 1000) = 2000. The unit stands between the number and the suffix.
    EXPECT_EQ(Shown(0.5f), "Load 2,000 kg now");
    // A fraction above one stops at the maximum. Carried on, 1.7 would give 4,400.
    EXPECT_EQ(Shown(1.7f), "Load 3,000 kg now");
}

TEST_F(BarViewValueTextTest, DecimalsRoundHalvesToTheEvenNeighbour) {
    // With a maximum of 10, fractions of 0.25 and 0.35 land on 2.5 and 3.5, the halves that go to
    // 2 and to 4.
    view->maxValue = 10.0f;
    struct Case {
        int decimals;
        float fraction;
        const char* text;
    };
    // The last case asks for 99 decimals and gets six, so the number of decimals is capped.
    for (const Case& c : {Case{0, 0.25f, "2%"}, Case{0, 0.35f, "4%"}, Case{1, 0.123f, "1.2%"}, Case{2, 0.5f, "5.00%"},
                          Case{99, 0.5f, "5.000000%"}}) {
        view->numDecimals = c.decimals;
        EXPECT_EQ(Shown(c.fraction), c.text) << c.decimals << " " << c.fraction;
    }
}

TEST_F(BarViewValueTextTest, AnEmptyBarCanShowItsMaximum) {
    view->showOnlyMaxValue = true;
    EXPECT_EQ(Shown(0.0f), "100%");
    // Without the forcing flag only an empty bar shows the maximum; any fill brings the value
    // back.
    EXPECT_EQ(Shown(0.3f), "30%");
    EXPECT_FLOAT_EQ(view->CurrentValue(0.0f), 100.0f);
    view->forceShowOnlyMaxValue = true;
    EXPECT_EQ(Shown(0.3f), "100%");
}

// No UpdateView runs here, so CanUpdateView itself must remember the last value it let through.
// 0.004 is 0.4 percent and still reads 0, while 0.01 reads 1.
TEST_F(BarViewValueTextTest, OnlyANewShownValueIsRedrawn) {
    EXPECT_TRUE(view->CanUpdateView(0.0f, 0.5f));
    EXPECT_FALSE(view->CanUpdateView(0.004f, 0.5f));
    EXPECT_TRUE(view->CanUpdateView(0.01f, 0.5f));
}

TEST_F(BarViewValueTextTest, TranslatedPartsAreLookedUpOncePerKeyAndLanguage) {
    view->translate = true;
    view->prefix = "LBLY0447";
    // With the unit emptied, an untranslated text would be the key followed by the bare 0.
    view->SetNumberUnit("");
    const std::string shown = Shown(0.0f);
    EXPECT_NE(shown, "LBLY04470");
    // The key is kept beside its translation, which shows what the stored text belongs to.
    EXPECT_EQ(view->prefixTranslatedLabelValue, "LBLY0447");
    EXPECT_EQ(view->PrefixTranslated(false), view->prefixTranslated);
    view->translate = false;
    EXPECT_EQ(view->PrefixTranslated(false), "LBLY0447");
}

TEST_F(BarViewValueTextTest, TheBarTellsItsViewsOfEveryStepTowardsItsTarget) {
    Step();
    EXPECT_EQ(view->text->GetText(), "0%");
    // 30 of 60 is half the bar. The view has its own range to 100, so it ends at 50% and not at
    // 30.
    bar->SetValue(30.0f, 60.0f);
    EXPECT_FLOAT_EQ(bar->TargetFraction(), 0.5f);
    Step(0.1f);
    EXPECT_EQ(view->text->GetText(), "20%");
    Step(1.0f);
    EXPECT_EQ(view->text->GetText(), "50%");
    // A maximum of zero gives an empty bar. The text is read without a frame in between, so this
    // call also has to skip the animation.
    bar->SetValue(5.0f, 0.0f, true);
    EXPECT_EQ(view->text->GetText(), "0%");
}

}  // namespace
}  // namespace ui::testing
