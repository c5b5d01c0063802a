// Reward icons flying to the HUD counters: the machine bubble's order and lift, the task copy, the trading reward
// and the scale pulse.
#include <gtest/gtest.h>

#include "engine/object/Destruction.h"
#include "engine/object/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/UiImage.h"
#include "tests/support/GameTest.h"
#include "windows/UIManager.h"

namespace windows::testing {
namespace {

// Plays UIManager's reward flights on a scene of bare objects and checks positions, scales and
// lifetimes at chosen moments. The fixture builds a hub with three counters and a bubble holding
// three icons; a test starts a flight, then advances time with Run and looks at the objects. Run
// counts from the start of the test, so the times within one test are absolute and must grow.
constexpr engine::Vector3 CounterXp{-8.0f, 4.0f, 0.0f};
constexpr engine::Vector3 CounterAg{0.0f, 4.0f, 0.0f};
// The counters differ in x, so an icon that reached the wrong one would be noticed, and all stand
// at y 4 while the icons start at y 0, so height alone tells lift from flight.
constexpr engine::Vector3 CounterAu{4.0f, 4.0f, 0.0f};
// The bubble's height scale: each icon shown lifts the next by 60 times it.
constexpr float BubbleScale = 0.01f;
// With a lift of 60 and a scale of 0.01 one step is 0.6, so the third icon shown rises by 1.2.
constexpr float Lift = UIManager::REWARD_ICON_LIFT * BubbleScale;

class UIManagerFlightsTest : public joinery::testing::GameTest {
protected:
    UIManagerFlightsTest() {
        hub = &engine::GameObject::Create("UI").AddComponent<UIManager>();
        hub->targetAnimationXp = Counter("Xp", CounterXp);
        hub->targetAnimationAg = Counter("Ag", CounterAg);
        hub->targetAnimationAu = Counter("Au", CounterAu);
        bubble = &engine::GameObject::Create("Bubble");
        bubble->GetTransform().SetLocalScale({BubbleScale, BubbleScale, 1.0f});
        xp = &Icon("IconXp", {1.0f, 0.0f, 0.0f});
        ag = &Icon("IconAg", {2.0f, 0.0f, 0.0f});
        au = &Icon("IconAu", {3.0f, 0.0f, 0.0f});
    }

    static engine::GameObject& Counter(const char* name, engine::Vector3 at) {
        engine::GameObject& counter = engine::GameObject::Create(name);
        counter.GetTransform().SetPosition(at);
        return counter;
    }
    engine::GameObject& Icon(const char* name, engine::Vector3 at) {
        engine::GameObject& icon = engine::GameObject::Create(name, bubble);
        // The position is set after parenting and is the world one, so the bubble's scale of 0.01
        // does not shrink the starting places.
        icon.GetTransform().SetPosition(at);
        return icon;
    }
    // Frames of 0.05 s until `seconds` have passed since the flights were made.
    void Run(float seconds) {
        // The argument is a total, not a duration: Run(0.7f) makes 14 steps, and Run(1.7f) after
        // it makes 20 more. The small margin keeps rounding in the summed 0.05 from adding an
        // extra frame.
        for (; elapsed_ < seconds - 1e-4f; elapsed_ += 0.05f) Step(0.05f);
    }
    static float Y(const engine::GameObject& object) { return object.GetTransform().Position().y; }

    UIManager* hub = nullptr;
    engine::GameObject* bubble = nullptr;
    engine::GameObject* xp = nullptr;
    engine::GameObject* ag = nullptr;
    engine::GameObject* au = nullptr;

private:
    float elapsed_ = 0.0f;
};

TEST_F(UIManagerFlightsTest, EachShownIconLiftsTheNextAndAllReachTheirCountersThenTheBubbleGoes) {
    // The three flags follow the order of the icons, experience, silver, gold, but the lift goes
    // experience, gold, silver: gold rises one step and silver two.
    hub->RewardAnimationFlyMachine(*xp, *ag, *au, true, true, true, *bubble);
    Run(0.7f);
    EXPECT_NEAR(Y(*xp), 0.0f, 1e-4);  // experience holds in place
    EXPECT_NEAR(Y(*au), Lift, 1e-4);
    EXPECT_NEAR(Y(*ag), 2.0f * Lift, 1e-4);
    Run(1.7f);
    EXPECT_EQ(xp->GetTransform().Position(), CounterXp);
    EXPECT_EQ(au->GetTransform().Position(), CounterAu);
    EXPECT_EQ(ag->GetTransform().Position(), CounterAg);
    // The bubble must outlive the arrivals, since the icons are its children; it is gone only by
    // 2.4 s.
    EXPECT_EQ(engine::GameObject::Find("Bubble"), bubble);
    Run(2.4f);
    EXPECT_EQ(engine::GameObject::Find("Bubble"), nullptr);
}

TEST_F(UIManagerFlightsTest, SilverAloneRisesByNothingAndFliesAfterSevenTenths) {
    hub->RewardAnimationFlyMachine(*xp, *ag, *au, false, true, false, *bubble);
    Run(0.7f);
    // Silver is the first icon shown here, so nothing lifts it, and at 0.7 s it is still at its
    // start. At 1.2 s it only has to be on its way, hence the loose check on height.
    EXPECT_NEAR(ag->GetTransform().Position().x, 2.0f, 1e-4);
    EXPECT_NEAR(Y(*ag), 0.0f, 1e-4);
    Run(1.2f);
    EXPECT_GT(Y(*ag), 0.0f);
    // An icon whose flag is false is not moved.
    EXPECT_EQ(xp->GetTransform().Position(), (engine::Vector3{1.0f, 0.0f, 0.0f}));
}

TEST_F(UIManagerFlightsTest, ABubbleTakenDownEarlyLeavesTheFlightsToEndQuietly) {
    hub->RewardAnimationFlyMachine(*xp, *ag, *au, true, true, true, *bubble);
    Run(0.5f);
    // The bubble goes in the middle of the flights, with its icons under it. The run continues
    // past 2.4 s, when the bubble would have been taken down anyway, so a late step that still
    // reached for it would show up here. The icon pointers must not be used after this line.
    engine::Destroy(bubble);
    Run(2.6f);
    EXPECT_EQ(engine::GameObject::Find("Bubble"), nullptr);
    EXPECT_EQ(engine::Tweens::RunningCount(), 0u);
}

TEST_F(UIManagerFlightsTest, ATaskCopyFadesFliesShrinksAndGoes) {
    engine::GameObject& copy = engine::GameObject::Create("Copy");
    auto& image = copy.AddComponent<engine::UiImage>();
    auto& childImage = engine::GameObject::Create("Icon", &copy).AddComponent<engine::UiImage>();
    hub->RewardAnimationFlyPlayerTask(copy, UIManager::RewardAnimationType::Au, true);
    Run(0.15f);
    // The fade has to reach the images of children too, so the copy's own image and the one below
    // it are both read.
    EXPECT_FLOAT_EQ(image.Color().a, 0.0f);
    EXPECT_FLOAT_EQ(childImage.Color().a, 0.0f);
    Run(1.0f);
    EXPECT_EQ(copy.GetTransform().Position(), CounterAu);
    Run(1.6f);
    EXPECT_EQ(engine::GameObject::Find("Copy"), nullptr);
}

TEST_F(UIManagerFlightsTest, TheTradingRewardFliesToSilverAndThenCallsBack) {
    engine::GameObject& reward = engine::GameObject::Create("Reward");
    int done = 0;
    hub->RewardAnimationFlyExitTrading(reward, [&done] { ++done; });
    Run(1.0f);
    EXPECT_EQ(reward.GetTransform().Position(), CounterAg);
    // Arrival at the counter is not the end: the callback waits until the reward has also shrunk
    // to zero scale, so at 1.0 s the count is still 0.
    EXPECT_EQ(done, 0);
    Run(1.6f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(reward.GetTransform().LocalScale(), (engine::Vector3{}));
}

TEST_F(UIManagerFlightsTest, AScalePulseGrowsByAThirdAndABitAndComesBack) {
    engine::GameObject& panel = engine::GameObject::Create("Panel");
    panel.GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
    hub->AnimationScaleObject(panel, 10.0f);
    Run(0.15f);
    // The pulse multiplies the panel's own scale, 2.0 * 1.35 = 2.7, and must return to 2.0 rather
    // than to 1.
    EXPECT_NEAR(panel.GetTransform().LocalScale().x, 2.7f, 1e-4);
    Run(0.35f);
    EXPECT_NEAR(panel.GetTransform().LocalScale().x, 2.0f, 1e-4);
}

}  // namespace
}  // namespace windows::testing
