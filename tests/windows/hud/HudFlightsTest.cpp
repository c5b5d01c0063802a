// Rewards reaching their HUD counters on the main screen as the scene builds it: the level-up window's reward and
// a machine's collected profit fly into the hub's top layer and end on the counter of their kind.
#include <gtest/gtest.h>

#include <string>

#include "engine/form/Form.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Camera2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiScreen.h"
#include "factory/RewardContentController.h"
#include "tests/windows/MainScreenFixture.h"
#include "ui/WindowController.h"
#include "windows/HudWindows.h"
#include "windows/NewLevelInfoController.h"
#include "windows/hud/InfoPanelController.h"
#include "windows/hud/MoneyPanelController.h"

namespace windows::testing {
namespace {

// The length of one frame in seconds. It is also the spare time the tests add after an animation's
// end for the flying copy to be gone.
constexpr float Frame = 0.05f;

// The tests start a flight, check its first place before a frame has run, then run exactly as long
// as each part of the animation lasts and check again. The places of the counters are asked from
// the hub or the panels, so no coordinates are written down.
class HudFlightsTest : public MainScreenFixture {
protected:
    // The hub's money panel and the level-up window are taken only after the build, and one frame
    // runs before a test reads positions.
    HudFlightsTest() {
        HudWindows::Register();
        HudWindows::Build(theme, *canvas, *hub);
        money = hub->mainMoneyPanelController.Get();
        levelUp = NewLevelInfoController::Instance();
        Step(Frame);
    }
    // Frames of 0.05 s for that long.
    void Run(float seconds) {
        // The small margin keeps rounding from adding a frame: 0.05 isn't exact in a float, and
        // for one second the sum after twenty frames might fall just short of 1. A time that isn't
        // a whole number of frames is rounded up, so 0.12 s takes three.
        for (float run = 0.0f; run < seconds - 1e-4f; run += Frame) Step(Frame);
    }
    static engine::Vector3 At(const engine::GameObject& object) { return object.GetTransform().Position(); }
    // What flies never stands in the way of a tap.
    static bool TakesTaps(const engine::GameObject& flying) {
        // One graphic that takes taps anywhere in the flying object is enough for a yes.
        for (const engine::Graphic* graphic : flying.GetComponentsInChildren<engine::Graphic>(true))
            if (graphic->RaycastTarget()) return true;
        return false;
    }
    // Compares on the plane of the screen only; depth is left out. The margin of 0.01 allows for
    // rounding in the movement.
    static void ExpectAt(const engine::GameObject& object, engine::Vector3 where) {
        EXPECT_NEAR(At(object).x, where.x, 0.01f);
        EXPECT_NEAR(At(object).y, where.y, 0.01f);
    }

    MoneyPanelController* money = nullptr;
    NewLevelInfoController* levelUp = nullptr;
};

TEST_F(HudFlightsTest, TheSceneHandsTheHubItsTopLayerAndTheCountersOfEachKind) {
    ASSERT_NE(money, nullptr);
    ASSERT_TRUE(hub->topUIElementsGO);
    EXPECT_EQ(hub->topUIElementsGO->Parent(), canvas);
    // Drawn over the bars and under the first window the stack opens, with its overlay.
    engine::Canvas& layer = *hub->topUIElementsGO->GetComponent<engine::Canvas>();
    EXPECT_GT(layer.RenderOrder(), money->GetComponent<engine::Canvas>()->RenderOrder());
    EXPECT_GT(layer.RenderOrder(), InfoPanelController::Instance()->GetComponent<engine::Canvas>()->RenderOrder());
    // A window's overlay is sorted below the window by this offset, so the layer must be under the
    // overlay of window 1, not just under the window itself.
    EXPECT_LT(layer.RenderOrder(),
              WindowController::CalcWindowSorting(1) - WindowController::OVERLAY_SORTORDER_OFFSET);
    EXPECT_EQ(hub->GetTargetTransform(UIManager::RewardAnimationType::Ag), money->rubIcon.Get());
    EXPECT_EQ(hub->GetTargetTransform(UIManager::RewardAnimationType::Au), money->goldIcon.Get());
    EXPECT_EQ(hub->GetTargetTransform(UIManager::RewardAnimationType::Rb), money->rbIcon.Get());
    // Experience is the odd one: its counter is in the info panel, while the other three are in
    // the money panel.
    EXPECT_EQ(hub->GetTargetTransform(UIManager::RewardAnimationType::Xp), InfoPanelController::Instance()->expBar.Get());
}

TEST_F(HudFlightsTest, ALevelUpRewardFliesFromTheWindowToItsCurrencysCounterAndGoes) {
    struct Case {
        const char* name;
        std::int32_t fromLvl;
        int levels;
        UIManager::RewardAnimationType type;
    };
    // The second case goes from level 3 up two levels before the window opens, and the gold icon
    // and the gold counter are then expected for the whole reward.
    const Case cases[] = {
        {"silver", 1, 1, UIManager::RewardAnimationType::Ag},
        {"gold wins over silver", 3, 2, UIManager::RewardAnimationType::Au},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player().SetLvl(c.fromLvl);
        // The experience needed is asked anew for each level, so every round adds the amount for
        // the level reached by then.
        for (int level = 0; level < c.levels; ++level) player().AddExp(player().GetExp4LvlUp());
        NewLevelInfoController::ShowLevelInfoWindow();
        // Twenty frames for the window to open, so that the start is measured with the reward at
        // rest.
        Run(1.0f);
        // Place and text are taken before the click, because the click hides the reward panel and
        // sends a copy off.
        const engine::Vector3 start = At(*levelUp->rewardContent);
        const std::string shown = levelUp->rewardText->GetText();
        levelUp->OkOnClick();

        // The click doesn't return the copy, so it is found by its name in the scene.
        engine::GameObject* copy = engine::GameObject::Find("NewLevelRewardFlight(Clone)");
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->Parent(), hub->topUIElementsGO.Get());
        const engine::form::Form& parts = *copy->GetComponentInChildren<engine::form::Form>();
        EXPECT_EQ(parts.Get<engine::Text>("text").GetText(), shown);
        EXPECT_EQ(parts.GetObject("iconAu").ActiveSelf(), c.type == UIManager::RewardAnimationType::Au);
        // No frame has run since the click, so the copy must be made right where the reward stood,
        // without a jump.
        ExpectAt(*copy, start);
        EXPECT_FALSE(TakesTaps(*copy));
        EXPECT_FALSE(levelUp->rewardPanel->ActiveSelf());

        Run(UIManager::ANIMATION_MOVE_DURATION);
        // On arrival the copy still exists; it goes only after the scaling that follows. From then
        // on the pointer must not be used, which is why its end is checked by name.
        ExpectAt(*copy, At(*hub->GetTargetTransform(c.type)));
        Run(UIManager::ANIMATION_SCALE1_DURATION + Frame);
        // The next case searches by the same name, so a copy left over here could be taken for the
        // new one.
        EXPECT_EQ(engine::GameObject::Find("NewLevelRewardFlight(Clone)"), nullptr);
    }
}

TEST_F(HudFlightsTest, CollectedProfitFliesFromTheCoinOnScreenToTheCountersOfWhatWasMade) {
    // The coin lies in the world and the flyout on the screen, so a camera is there before the
    // coin's screen position is asked.
    engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject.AddComponent<engine::Camera2D>();
    engine::GameObject& coin = engine::GameObject::Create("Coin");
    // Away from the origin on both axes, so a flyout that starts at the centre of the screen would
    // fail the check.
    coin.GetTransform().SetPosition({1.5f, -0.5f, 0.0f});
    Step(Frame);

    // The checks below give the meaning of the amounts: 12 is experience, 1500 silver, and the
    // last is gold, whose icon stays hidden because it is 0.
    RewardContentController* flyout = RewardContentController::Show(coin, 12.0f, 1500.0f, 0.0f);
    ASSERT_NE(flyout, nullptr);
    EXPECT_EQ(flyout->GetGameObject().Parent(), hub->topUIElementsGO.Get());
    // From the world to screen pixels by the hub, then from pixels to the place in the UI's own
    // space, where the flyout is.
    const engine::Vector3 coinOnScreen = engine::UiScreen::ScreenToWorld(hub->GetScreenPosition(At(coin)));
    ExpectAt(*flyout->content, coinOnScreen);
    EXPECT_FALSE(TakesTaps(flyout->GetGameObject()));
    EXPECT_TRUE(flyout->iconXp->ActiveSelf());
    EXPECT_TRUE(flyout->iconAg->ActiveSelf());
    EXPECT_FALSE(flyout->iconAu->ActiveSelf());
    EXPECT_EQ(flyout->textAg->GetText(), "+" + UIManager::AmountDelimiterStr("1500"));
    EXPECT_EQ(flyout->textXp->GetText(), "+12");

    // Hold, rise and pause, then a second of flight.
    Run(UIManager::ANIMATION_SLIDE_DURATION + UIManager::ANIMATION_PAUSE_DURATION +
        UIManager::ANIMATION_MOVE_DURATION);
    // The two icons part on the way: at the same moment each must be at its own counter, in two
    // different panels.
    ExpectAt(*flyout->iconAg, At(*money->rubIcon));
    ExpectAt(*flyout->iconXp, At(*hub->targetAnimationXp));
    Run(UIManager::ANIMATION_SCALE1_DURATION + Frame);
    EXPECT_EQ(engine::GameObject::Find("RewardContent(Clone)"), nullptr);
}

TEST_F(HudFlightsTest, NothingCollectedFliesNothing) {
    engine::GameObject& coin = engine::GameObject::Create("Coin");
    // With all three amounts zero nothing is made, and the caller gets null and must be ready for
    // it.
    EXPECT_EQ(RewardContentController::Show(coin, 0.0f, 0.0f, 0.0f), nullptr);
    // A whole amount is written without decimals and with the delimiters; 1234567 is small enough
    // for a float to hold exactly. The next line shows that a fraction is kept.
    EXPECT_EQ(RewardContentController::AmountText(1234567.0f), "+" + UIManager::AmountDelimiterStr("1234567"));
    EXPECT_EQ(RewardContentController::AmountText(2.5f), "+2.5");
}

}  // namespace
}  // namespace windows::testing
