// The daily reward and the store's free-currency adverts on the real scenes with both advert services scripted,
// played through the UI probe: the next day's start opens the reward, the doubling advert finishes, closing pays
// twice the day's silver and flies it to the silver counter; in the store a gold advert pays 5 and every advert
// button waits out the cool-down.
#include <gtest/gtest.h>

#include <string>

#include "core/lang/LangManager.h"
#include "economy/advert/AdvertManager.h"
#include "economy/reward/EveryDayRewardState.h"
#include "engine/object/ObjectFind.h"
#include "tests/app/PlayedFactoryFixture.h"
#include "tests/support/ScriptedAdvertProvider.h"
#include "ui/InfoActionDialogController.h"
#include "windows/hud/MoneyPanelController.h"
#include "windows/reward/MEMessageEveryDayRewardController.h"
#include "windows/reward/WelcomeBackWindowController.h"
#include "windows/store/DonateWindowController.h"

namespace joinery::testing {
namespace {

// 24 * 60 * 60 seconds, enough for Wait to carry the game into the next day's reward.
constexpr double Day = 86400.0;

class DailyRewardThroughTheUiTest : public PlayedFactoryFixture {
protected:
    static EveryDayRewardState& State() { return *GameDataManager::Instance()->everyDayRewardState; }
    static MEMessageEveryDayRewardController& Window() { return *MEMessageEveryDayRewardController::Instance(); }
    // A fatal assertion only leaves this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop the test as well.
    void CloseMessage() {
        InfoActionDialogController& dialog = *InfoActionDialogController::Instance();
        ASSERT_TRUE(dialog.IsActive());
        ASSERT_TRUE(TapChecked(dialog.leftButton->GetGameObject()));
    }

    // Must stay declared before the binding: members are built in order and destroyed in reverse,
    // so the scripted services exist before they are bound and outlive the binding. Both are ready
    // before a test body calls Start.
    ScriptedAdvertProvider adverts;
    AdvertProvider::Binding advertBinding = AdvertProvider::Use(adverts.provider);
};

TEST_F(DailyRewardThroughTheUiTest, TheNextDaysRewardDoubledByAnAdvertFliesToTheSilverCounter) {
    ASSERT_NO_FATAL_FAILURE(Start(true));
    EXPECT_EQ(State().RewardLvlInt(), 1) << "the first visit";
    EXPECT_FALSE(Window().IsActive());

    // The reward is looked for after a restart, so the day has to pass first and the game start
    // again on the later date.
    Wait(Day);
    ASSERT_NO_FATAL_FAILURE(Restart());
    Settle();
    ASSERT_TRUE(Window().IsActive());
    EXPECT_EQ(State().CurrentRubReward(), 5000);
    // The day away brought the welcome-back bonus over it; continuing without the roulette pays nothing.
    WelcomeBackWindowController& welcome = *WelcomeBackWindowController::Instance();
    ASSERT_TRUE(welcome.IsActive());
    // Both balances are read before the tap, so the comparison below catches any payment made by
    // continuing.
    const double rb = Wallet().MoneyRb();
    const double gold = Wallet().MoneyGold();
    ASSERT_TRUE(TapChecked(welcome.buttonContinue->GetGameObject()));
    EXPECT_FALSE(welcome.IsActive());
    EXPECT_EQ(Wallet().MoneyRb(), rb);
    EXPECT_EQ(Wallet().MoneyGold(), gold);
    // Read after the welcome-back window is gone and before the advert, so the 10000 expected at
    // the end covers the doubling and the taking together: an extra 5000 paid when the advert
    // finishes would show.
    const double before = Wallet().MoneyRUB();
    ASSERT_TRUE(Window().rewardAdvertGO->ActiveInHierarchy());
    Frames(10);
    ASSERT_TRUE(Window().everyDayRewardAddButton->addButton->IsInteractable());
    ASSERT_TRUE(TapChecked(Window().everyDayRewardAddButton->GetGameObject()));
    EXPECT_EQ(adverts.first.shown.size(), 1u);
    // The doubling changes the pending reward, 5000 * 2 = 10000; the wallet is compared only after
    // "take".
    EXPECT_EQ(State().CurrentRubReward(), 10000);
    EXPECT_FALSE(Window().rewardAdvertGO->ActiveInHierarchy()) << "the doubling is used";
    EXPECT_EQ(InfoActionDialogController::Instance()->messageText->GetText(),
              LangManager::Translate(MEMessageEveryDayRewardController::DOUBLED_LABEL));
    ASSERT_NO_FATAL_FAILURE(CloseMessage());

    ASSERT_TRUE(TapChecked(Part(Window(), "take")));
    // The wallet holds the whole sum while the flight object still exists, so the payment does not
    // depend on the animation reaching the counter.
    EXPECT_EQ(Wallet().MoneyRUB(), before + 10000.0);
    EXPECT_FALSE(State().HasReward());
    engine::GameObject* flight = engine::GameObject::Find("RewardAmountFlight(Clone)");
    ASSERT_NE(flight, nullptr) << "the amount flies";
    EXPECT_EQ(flight->Parent(), Hub().topUIElementsGO.Get());
    EXPECT_EQ(flight->GetComponentInChildren<engine::Text>()->GetText(), "+" + UIManager::AmountDelimiterStr("10000"));
    // The flight is looked up again by name afterwards, because the earlier pointer may no longer
    // refer to a living object.
    Frames(120);
    EXPECT_EQ(engine::GameObject::Find("RewardAmountFlight(Clone)"), nullptr) << "it reached the silver counter";
    AuditButtons();
    EXPECT_TRUE(UnboundButtons().empty()) << ::testing::PrintToString(UnboundButtons());
}

TEST_F(DailyRewardThroughTheUiTest, AGoldAdvertInTheStorePaysFiveAndEveryAdvertButtonWaitsOutTheCoolDown) {
    ASSERT_NO_FATAL_FAILURE(Start(true));
    const double before = Wallet().MoneyGold();
    ASSERT_TRUE(TapChecked(Hub().mainMoneyPanelController->GetGameObject()));
    DonateWindowController& store = *DonateWindowController::Instance();
    ASSERT_TRUE(store.IsActive());
    Frames(30);
    // The list is indexed by the Currency value, and this reference is used again after the advert
    // to read the same button's counter.
    const auto& gold = store.advertButtons[static_cast<std::size_t>(Currency::Gold)];
    ASSERT_TRUE(gold.button->IsInteractable());
    EXPECT_EQ(gold.rewardValue->GetText(), "+5 " + LangManager::Translate("LBLW0010"));
    EXPECT_EQ(gold.dayCounter->GetText(), "5");

    ASSERT_TRUE(TapChecked(gold.button->GetGameObject()));
    EXPECT_EQ(Wallet().MoneyGold(), before + 5.0);
    // The saved counter goes up with each gold advert watched while the label counts down what is
    // left: 0 watched shows "5", 1 watched shows "4".
    EXPECT_EQ(GameDataManager::Instance()->rewardedAdvertDayCounterGold, 1);
    EXPECT_NE(InfoActionDialogController::Instance()->messageText->GetText().find("5"), std::string::npos);
    ASSERT_NO_FATAL_FAILURE(CloseMessage());
    Frames(30);
    // One gold advert puts the buttons of all currencies on the cool-down, so the whole list is
    // checked and not just the gold entry.
    for (const auto& advert : store.advertButtons) {
        EXPECT_FALSE(advert.button->IsInteractable());
        EXPECT_TRUE(advert.loader->GetGameObject().ActiveSelf());
    }
    EXPECT_EQ(gold.dayCounter->GetText(), "4");
    // Sixteen seconds outlast the cool-down, and the frames after them let the buttons and loaders
    // show the change.
    Wait(16.0);
    Frames(30);
    for (const auto& advert : store.advertButtons) {
        EXPECT_TRUE(advert.button->IsInteractable());
        EXPECT_FALSE(advert.loader->GetGameObject().ActiveSelf());
    }
    AuditButtons();
    EXPECT_TRUE(UnboundButtons().empty()) << ::testing::PrintToString(UnboundButtons());
}

// Unlike the fixture above, this one binds no scripted advert services, so the game runs with
// whatever it has by default.
class DesktopAdvertsThroughTheUiTest : public PlayedFactoryFixture {};

TEST_F(DesktopAdvertsThroughTheUiTest, WithoutAServiceNoAdvertButtonCanBePressedAndTheDoublingIsHidden) {
    ASSERT_NO_FATAL_FAILURE(Start(true));
    Wait(Day);
    ASSERT_NO_FATAL_FAILURE(Restart());
    Settle();
    MEMessageEveryDayRewardController& window = *MEMessageEveryDayRewardController::Instance();
    ASSERT_TRUE(window.IsActive()) << "the device clock stands in for the server's";
    EXPECT_FALSE(WelcomeBackWindowController::Instance()->IsActive()) << "only an advert would pay it";
    // The exit time is still set, so the welcome-back bonus remains pending even though its window
    // was not opened.
    EXPECT_NE(GameDataManager::Instance()->welcomeBackBonusExitDT, engine::DateTime::MinValue()) << "not consumed";
    EXPECT_FALSE(window.rewardAdvertGO->ActiveInHierarchy());
    ASSERT_TRUE(TapChecked(Part(window, "take")));

    ASSERT_TRUE(TapChecked(Hub().mainMoneyPanelController->GetGameObject()));
    Frames(30);
    for (const auto& advert : DonateWindowController::Instance()->advertButtons) {
        EXPECT_FALSE(advert.button->IsInteractable());
        // The loader's text, which marks the cool-down when adverts are scripted, carries the
        // unavailable label here.
        EXPECT_EQ(advert.loader->GetText(), LangManager::Translate(DonateWindowController::ADVERT_UNAVAILABLE_LABEL));
    }
}

class LevelUpQuitThroughTheUiTest : public PlayedFactoryFixture {};

TEST_F(LevelUpQuitThroughTheUiTest, ALevelRewardPendingOrOnScreenAtAQuitIsPaidOnceByTheNextStart) {
    ASSERT_NO_FATAL_FAILURE(Start(true));
    const double pending = Wallet().MoneyRUB();
    // Adding exactly the experience still missing raises one level, which leaves one reward
    // pending.
    Wallet().AddExp(Wallet().GetExp4LvlUp());
    ASSERT_TRUE(NewLevelInfoController::NeedToShow());
    // No frames are run between the level-up and the restart, so the reward is still waiting for
    // its window when the game quits.
    ASSERT_NO_FATAL_FAILURE(Restart());
    EXPECT_EQ(Wallet().MoneyRUB(), pending + 25000.0) << "level 2, pending at the quit";
    EXPECT_FALSE(NewLevelInfoController::NeedToShow());

    // The new baseline already includes the first 25000. From a wallet of M the two restarts give
    // M + 25000 and then M + 75000, so paying the level 2 reward again would break the second
    // comparison.
    const double shown = Wallet().MoneyRUB();
    Wallet().AddExp(Wallet().GetExp4LvlUp());
    // Runs up to 60 frames but stops at the first one with the window up, so the quit comes while
    // the reward is on screen and untaken; the assertion below fails if it never opened.
    for (int frame = 0; frame < 60 && !NewLevelInfoController::IsActivated(); ++frame) Frames(1);
    ASSERT_TRUE(NewLevelInfoController::IsActivated());
    ASSERT_NO_FATAL_FAILURE(Restart());
    EXPECT_EQ(Wallet().MoneyRUB(), shown + 50000.0) << "level 3, on screen at the quit";
    EXPECT_FALSE(NewLevelInfoController::IsActivated());
}

}  // namespace
}  // namespace joinery::testing
