// The animated bars: the levels and looks by fill, the percentage, hours and experience texts, and the easing that
// reaches its target in finite time and, for experience, never animates downwards.
#include "ui/progress/UIProgressbarDynamic.h"

#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/text/Text.h"
#include "engine/widgets/UiImage.h"
#include "factory/MachineDescription.h"
#include "factory/MachineState.h"
#include "tests/support/GameTest.h"
#include "ui/progress/UIProgressbarDynamicCircle.h"
#include "ui/progress/UIProgressbarDynamicCircleHour.h"
#include "ui/progress/UIProgressbarDynamicSimpleExp.h"

namespace ui::testing {
namespace {

using Lvl = UIProgressbarDynamic::ProgressLvl;

// Shared by the plain bar and its circle, hour and experience kinds, which all need the same
// images and text.
class ProgressbarTest : public joinery::testing::GameTest {
protected:
    // Builds a bar of the given kind with the background on its own object and the fill and text
    // on children. The parts are assigned before it returns, so no frame runs without them.
    template <class Bar>
    Bar& Make() {
        GameObject& root = engine::GameObject::Create("Bar");
        Bar& bar = root.AddComponent<Bar>();
        bar.fullImage = &engine::GameObject::Create("Fill", &root).AddComponent<engine::UiImage>();
        bar.backgroundImage = &root.AddComponent<engine::UiImage>();
        bar.percentText = &engine::GameObject::Create("Percent", &root).AddComponent<engine::Text>();
        return bar;
    }
    using GameObject = engine::GameObject;
};

TEST_F(ProgressbarTest, LevelsByPercent) {
    UIProgressbarDynamic& bar = Make<UIProgressbarDynamic>();
    UIProgressbarDynamicCircle& circle = Make<UIProgressbarDynamicCircle>();
    struct Case {
        float percent;
        Lvl base;
        Lvl ring;
    };
    // Upper limits belong to the lower level: 50 is still First and 80 still Second. Above 80 the
    // plain bar stays at Third, while the ring gives Fourth up to 90 and Fifth at 95. None of
    // these cases gives Third on the ring.
    for (const Case& c : {Case{0.0f, Lvl::First, Lvl::First}, Case{50.0f, Lvl::First, Lvl::First},
                          Case{50.1f, Lvl::Second, Lvl::Second}, Case{80.0f, Lvl::Second, Lvl::Second},
                          Case{80.1f, Lvl::Third, Lvl::Fourth}, Case{85.0f, Lvl::Third, Lvl::Fourth},
                          Case{90.0f, Lvl::Third, Lvl::Fourth}, Case{95.0f, Lvl::Third, Lvl::Fifth}}) {
        EXPECT_EQ(bar.CalcProgressLvl(c.percent), c.base) << c.percent;
        EXPECT_EQ(circle.CalcProgressLvl(c.percent), c.ring) << c.percent;
    }
}

TEST_F(ProgressbarTest, LooksByLevelWithAndWithoutReversedLevels) {
    UIProgressbarDynamic& bar = Make<UIProgressbarDynamic>();
    bar.firstLimitFullSprite = "first";
    bar.secondLimitFullSprite = "second";
    bar.thirdLimitFullSprite = "third";
    struct Case {
        Lvl level;
        const char* plain;
        const char* reversed;
    };
    // Reversing swaps the first and third sprites and leaves the second alone. The plain bar has
    // no look for None, Fourth and Fifth, so they take the first level's sprite, which is the
    // third one when reversed.
    for (const Case& c : {Case{Lvl::None, "first", "third"}, Case{Lvl::First, "first", "third"},
                          Case{Lvl::Second, "second", "second"}, Case{Lvl::Third, "third", "first"},
                          Case{Lvl::Fourth, "first", "third"}, Case{Lvl::Fifth, "first", "third"}}) {
        // The flag is read at each lookup, so one bar can serve both directions.
        bar.reverseLvls = false;
        EXPECT_EQ(bar.GetProgressFullSpriteByLvl(c.level), c.plain) << static_cast<int>(c.level);
        bar.reverseLvls = true;
        EXPECT_EQ(bar.GetProgressFullSpriteByLvl(c.level), c.reversed) << static_cast<int>(c.level);
    }
}

TEST_F(ProgressbarTest, RingColoursByLevel) {
    UIProgressbarDynamicCircle& ring = Make<UIProgressbarDynamicCircle>();
    // Five different colours, so that a wrong level cannot pass by sharing a colour with the right
    // one.
    ring.redColor = {1, 0, 0, 1};
    ring.orangeColor = {1, 0.5f, 0, 1};
    ring.yellowColor = {1, 1, 0, 1};
    ring.blueColor = {0, 0, 1, 1};
    ring.greenColor = {0, 1, 0, 1};
    struct Case {
        Lvl level;
        engine::Color plain;
        engine::Color reversed;
    };
    // The colours run blue, green, yellow, orange, red and are read backwards when reversed, which
    // leaves yellow in the middle. None is coloured like Fifth.
    for (const Case& c :
         {Case{Lvl::First, ring.blueColor, ring.redColor}, Case{Lvl::Second, ring.greenColor, ring.orangeColor},
          Case{Lvl::Third, ring.yellowColor, ring.yellowColor}, Case{Lvl::Fourth, ring.orangeColor, ring.greenColor},
          Case{Lvl::Fifth, ring.redColor, ring.blueColor}, Case{Lvl::None, ring.redColor, ring.blueColor}}) {
        ring.reverseLvls = false;
        EXPECT_EQ(ring.GetColorByLvl(c.level), c.plain) << static_cast<int>(c.level);
        ring.reverseLvls = true;
        EXPECT_EQ(ring.GetColorByLvl(c.level), c.reversed) << static_cast<int>(c.level);
    }
    // The loop leaves the levels reversed, and Second would then be orange instead of green.
    ring.reverseLvls = false;
    ring.InitViewByLvl(Lvl::Second);
    EXPECT_EQ(ring.fullImage->Color(), ring.greenColor);
}

TEST_F(ProgressbarTest, PercentTexts) {
    UIProgressbarDynamic& bar = Make<UIProgressbarDynamic>();
    // The fraction is cut off by default, so 99.6 stays at 99 and a bar does not claim to be full
    // too early.
    EXPECT_EQ(bar.BuildPercentString(99.6f), "99%");
    bar.ceilPercent = true;
    EXPECT_EQ(bar.BuildPercentString(99.6f), "100%");
    EXPECT_EQ(bar.BuildPercentString(100.0f), "100%");
    bar.fullText = "Done";
    EXPECT_EQ(bar.BuildPercentString(100.0f), "Done");
    // The full text depends on the percentage itself and not on the rounded one: 99.6 is written
    // as 100% but is not done.
    EXPECT_EQ(bar.BuildPercentString(99.6f), "100%");
}

TEST_F(ProgressbarTest, TheShownFillEasesToItsTargetInFiniteTimeAndThenRests) {
    UIProgressbarDynamic& bar = Make<UIProgressbarDynamic>();
    // This sets only the target. The shown amount follows frame by frame.
    bar.SetFillAmount(1.0f);
    int frames = 0;
    // The frame limit turns an easing that never arrives into a failure instead of an endless
    // loop.
    while (bar.currentAmount < 1.0f && frames < 1000) {
        Step(0.02f);
        ++frames;
    }
    // Compared exactly: the loop also ends on an amount above one, so this rules out overshooting.
    EXPECT_EQ(bar.currentAmount, 1.0f);
    EXPECT_LT(frames, 1000);
    EXPECT_EQ(bar.percentText->GetText(), "100%");
    EXPECT_FLOAT_EQ(bar.fullImage->FillAmount(), 1.0f);
    EXPECT_EQ(bar.currentLvl, Lvl::Third);

    // A text the bar would never write serves as a marker. It survives the next frame only if a
    // bar at rest leaves its text alone.
    bar.percentText->SetText("kept");
    Step(0.02f);
    EXPECT_EQ(bar.percentText->GetText(), "kept");
}

TEST_F(ProgressbarTest, OneFrameMovesOneAndAHalfTimesTheDistancePerSecondButNeverLessThanTheMinimum) {
    UIProgressbarDynamic& bar = Make<UIProgressbarDynamic>();
    // GetNextValue works with the length of the last frame, so this step sets the 0.1 seconds
    // behind the numbers below.
    Step(0.1f);
    // The distance is 1, so the move is 1 * 1.5 * 0.1 = 0.15. The way down mirrors it.
    EXPECT_NEAR(bar.GetNextValue(0.0f, 1.0f), 0.15f, 1e-6f);
    EXPECT_NEAR(bar.GetNextValue(1.0f, 0.0f), 0.85f, 1e-6f);
    // The distance of 0.001 is below the minimum move, so the value lands on the target instead of
    // passing it.
    EXPECT_NEAR(bar.GetNextValue(0.5f, 0.501f), 0.501f, 1e-6f);
    // 0.05 * 1.5 * 0.1 would be 0.0075, which is raised to the minimum of 0.01.
    EXPECT_NEAR(bar.GetNextValue(0.0f, 0.05f), 0.01f, 1e-6f);
}

TEST_F(ProgressbarTest, AResetStartsFromEmptyWithTheFirstLook) {
    UIProgressbarDynamic& bar = Make<UIProgressbarDynamic>();
    bar.firstLimitBackgroundSprite = "calm";
    bar.currentAmount = 0.7f;
    bar.ResetProgress();
    // A reset leaves no level at all rather than First, though the background is the first
    // level's.
    EXPECT_EQ(bar.currentLvl, Lvl::None);
    EXPECT_EQ(bar.backgroundImage->Sprite(), "calm");
    EXPECT_EQ(bar.percentText->GetText(), "0%");
}

TEST_F(ProgressbarTest, TheExperienceBarJumpsDownAndEasesUp) {
    auto& bar = Make<UIProgressbarDynamicSimpleExp>();
    bar.SetExpValue4Lvl(300.0f);
    EXPECT_EQ(bar.percentText->GetText(), "0/300");
    // The shown amount is put above the coming target by hand, so that the next frame has a way
    // down to go.
    bar.currentAmount = 0.8f;
    bar.SetFillAmount(0.5f);
    Step(0.02f);
    // The whole way down is taken in one short frame. At the plain bar's pace the amount would
    // still be about 0.79.
    EXPECT_FLOAT_EQ(bar.currentAmount, 0.5f);
    EXPECT_EQ(bar.percentText->GetText(), "150/300");

    bar.SetFillAmount(0.9f);
    Step(0.02f);
    EXPECT_GT(bar.currentAmount, 0.5f);
    EXPECT_LT(bar.currentAmount, 0.9f);
    // The experience is rounded up while it climbs: an amount of 0.512 of 300 is 153.6 and counts
    // as 154.
    EXPECT_EQ(bar.ExpValueCur(), static_cast<int>(std::ceil(bar.currentAmount * 300.0f)));
}

TEST_F(ProgressbarTest, TheHoursRingCountsUpToTheMachinesHoursAndShowsNothingWithoutAMachine) {
    auto& ring = Make<UIProgressbarDynamicCircleHour>();
    EXPECT_EQ(ring.BuildPercentString(50.0f), "");
    auto model = ItemDescription::Create<MachineDescription>(MachineDescription::KindOfMachine::BandSawmill,
                                                             MachineDescription::TypeOfMachine::LP1);
    // Forty and a half hours in seconds. The half hour must not show in the text.
    model->lifeTime = 40 * 3600 + 1800;
    auto machine = MachineState::ConstructFromMachineDescription(*model, false);
    ring.machineState = machine;
    // The unit is taken from the ring's own text by cutting off the two digits, so the test does
    // not depend on its wording.
    const std::string unit = ring.BuildPercentString(0.0f).substr(2);
    EXPECT_EQ(ring.BuildPercentString(0.0f), "40" + unit);
    ring.SetFillAmount(0.8f);
    // The hours are scaled by the target fill and not by the full ring: 40 percent is half of the
    // target's 80, hence 20 hours, and the full 40 are reached at 80. Before a fill is set, even 0
    // percent shows all the hours.
    EXPECT_EQ(ring.BuildPercentString(40.0f), "20" + unit);
    EXPECT_EQ(ring.BuildPercentString(80.0f), "40" + unit);
    EXPECT_FALSE(unit.empty());
}

}  // namespace
}  // namespace ui::testing
