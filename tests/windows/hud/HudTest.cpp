// The HUD's counters and the level-up window on the main screen.
#include <gtest/gtest.h>

#include <string>

#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "core/sound/SoundManager.h"
#include "core/utils/AssetFolder.h"
#include "economy/PlayerStatusManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudio.h"
#include "engine/form/FormCheck.h"
#include "factory/MachineImproveHelper.h"
#include "factory/MachineState.h"
#include "story/StoryStateMainEngineerMessageHelper.h"
#include "tests/support/ScriptedAdvertProvider.h"
#include "tests/windows/MainScreenFixture.h"
#include "windows/HudWindows.h"
#include "windows/NewLevelInfoController.h"
#include "windows/hud/InfoPanelController.h"
#include "windows/hud/MoneyPanelController.h"
#include "windows/hud/ProductionSpeedUpUIButtonController.h"

namespace windows::testing {
namespace {

// Builds the HUD windows for each test on the main-screen fixture and drives them through the
// player: a test changes the balance or the level, steps 60 Hz frames where the result needs them,
// and reads the controllers' values, texts and active flags. A level-up passes through stages that
// the tests keep apart: AddExp leaves the level pending, ShowLevelInfoWindow moves it into the
// window, and closing the window pays the reward. Pending levels are reached through static calls,
// so the order of calls within a test matters. The remaining tests cover the experience panel, the
// titles and two HUD buttons.
class HudTest : public MainScreenFixture {
protected:
    // The controllers are fetched only after Build, and the closing frame lets the new objects run
    // once before a test changes anything.
    HudTest() {
        HudWindows::Register();
        HudWindows::Build(theme, *canvas, *hub);
        money = hub->mainMoneyPanelController.Get();
        levelUp = NewLevelInfoController::Instance();
        Step(1.0f / 60.0f);
    }
    // Frames of a 60 Hz screen until the counter shows the balance; how many it took.
    int FramesToCount(double balance) {
        // The frame is stepped before the comparison, so the smallest result is 1 even if the
        // counter already matches. The limit of 600 frames is ten seconds, and the exact
        // comparison means the counter has to land on the balance, not merely near it.
        for (int frame = 1; frame <= 600; ++frame) {
            Step(1.0f / 60.0f);
            if (money->RubValue() == balance) return frame;
        }
        // A counter that never arrives gives -1, which fails the callers' lower bounds as well.
        return -1;
    }

    MoneyPanelController* money = nullptr;
    NewLevelInfoController* levelUp = nullptr;
};

TEST_F(HudTest, TheHudAndItsWindowsFitTheScreens) {
    // The theme comes from the asset folder instead of the fixture, so the windows registered in
    // the constructor are checked against the game's own file.
    const engine::Theme game = engine::Theme::Load(AssetFolder::Path() / "theme.json");
    const std::vector<std::string> faults = engine::form::FormCheck::Registered(game);
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

TEST_F(HudTest, ALargeJumpCountsUpInAboutASecond) {
    ASSERT_NE(money, nullptr);
    player().SetMoneyRUB(1'000'000);
    const int frames = FramesToCount(1'000'000);
    // At 60 Hz a second is 60 frames; one frame either way is allowed.
    EXPECT_GE(frames, 59);
    EXPECT_LE(frames, 61);
    EXPECT_EQ(money->rubValueText->GetText(), Singleton::Double2StrInt(1'000'000, true));
}

TEST_F(HudTest, ASmallJumpMovesOneAFrameAndADropCountsDown) {
    const double start = player().MoneyRUB();
    player().SetMoneyRUB(start + 3);
    Step(1.0f / 60.0f);
    // A jump of 3 is too small for the one-second pace, so the counter moves by 1: start + 1 now,
    // then start + 2 and start + 3, which are the two frames expected next.
    EXPECT_EQ(money->RubValue(), start + 1);
    EXPECT_EQ(FramesToCount(start + 3), 2);
    player().SetMoneyRUB(start - 500);
    // More than one frame proves that the drop is counted down instead of being set at once; -1
    // would fail here too.
    EXPECT_GT(FramesToCount(start - 500), 1);
}

TEST_F(HudTest, InitDefaultJumpsToTheWallet) {
    player().SetMoneyGold(42);
    // No frame is stepped after this call, so the value and the text must both be set by
    // InitDefault itself, without counting up.
    money->InitDefault();
    EXPECT_EQ(money->GoldValue(), 42);
    EXPECT_EQ(money->goldValueText->GetText(), "42");
}

TEST_F(HudTest, TheFirstLevelUpPaysItsRewardOnceWhenTheWindowCloses) {
    ASSERT_NE(levelUp, nullptr);
    engine::SilentAudio device;
    // The binding is declared after the device it refers to, so it is destroyed first and never
    // outlives it.
    const engine::Audio::Binding audio = engine::Audio::Use(device);
    engine::GameObject::Create("Sound").AddComponent<SoundManager>();
    Step(1.0f / 60.0f);
    const auto newLevelSounds = [&device] { return device.StartCount("new_level"); };
    player().SetLvl(1);
    const double before = player().MoneyRUB();
    // Adding exactly what the current level asks for raises the player by one level, here from 1
    // to 2. The other level-up tests rely on the same step.
    player().AddExp(player().GetExp4LvlUp());
    ASSERT_EQ(player().Lvl(), 2);
    EXPECT_TRUE(NewLevelInfoController::NeedToShow());
    // IsActive is already true while the level is only pending, so it does not tell whether the
    // window has been shown.
    EXPECT_TRUE(levelUp->IsActive());
    EXPECT_EQ(newLevelSounds(), 0) << "the level sounds when its window shows, not before";

    NewLevelInfoController::ShowLevelInfoWindow();
    EXPECT_EQ(newLevelSounds(), 1);
    EXPECT_FALSE(NewLevelInfoController::NeedToShow());
    EXPECT_EQ(levelUp->lvlText->GetText(), "2");
    EXPECT_EQ(levelUp->CurrentRewardAg(), 25000);
    // Showing the window only holds the 25000; the balance must not move until the player
    // confirms.
    EXPECT_EQ(player().MoneyRUB(), before);

    levelUp->OkOnClick();
    EXPECT_EQ(player().MoneyRUB(), before + 25000);
    // OkOnClick has already paid, so closing afterwards must add nothing: the balance stays at
    // before + 25000.
    levelUp->CloseWindow();
    EXPECT_EQ(player().MoneyRUB(), before + 25000);
}

TEST_F(HudTest, ThePendingLevelIsShownWithinThreeFramesByTheMessageHelper) {
    engine::GameObject::Create("helper").AddComponent<StoryStateMainEngineerMessageHelper>();
    player().SetLvl(1);
    player().AddExp(player().GetExp4LvlUp());
    // The test never calls ShowLevelInfoWindow; the helper component has to do it from its own
    // frames. The loop ends early once the window is up, and the checks below catch the case where
    // three frames were not enough.
    for (int frame = 0; frame < 3 && !NewLevelInfoController::IsActivated(); ++frame) Step(1.0f / 60.0f);
    EXPECT_TRUE(NewLevelInfoController::IsActivated());
    EXPECT_FALSE(NewLevelInfoController::NeedToShow());
    EXPECT_EQ(levelUp->CurrentRewardAg(), 25000);
}

TEST_F(HudTest, TwoLevelsAtOnceAddUpAndPayBothCurrencies) {
    player().SetLvl(3);
    const double rub = player().MoneyRUB();
    const double gold = player().MoneyGold();
    player().AddExp(player().GetExp4LvlUp());
    // GetExp4LvlUp is read again because the player is on level 4 by now, and the amount has to
    // match the level being left.
    player().AddExp(player().GetExp4LvlUp());
    ASSERT_EQ(player().Lvl(), 5);
    ASSERT_EQ(NewLevelInfoController::LvlUpCounter(), 2);

    NewLevelInfoController::ShowLevelInfoWindow();
    EXPECT_EQ(levelUp->lvlText->GetText(), "5");
    // Levels 4 and 5 are added together into one window: 100000 in one currency and 5 in the
    // other.
    EXPECT_EQ(levelUp->CurrentRewardAg(), 100000);
    EXPECT_EQ(levelUp->CurrentRewardAu(), 5);
    // With both currencies held, the reward line shows the gold; the rubles are still paid on
    // closing.
    EXPECT_EQ(levelUp->rewardText->GetText(), UIManager::BuildCurrencyStr(Currency::Gold, 5, true));

    levelUp->CloseWindow();
    EXPECT_EQ(player().MoneyRUB(), rub + 100000);
    EXPECT_EQ(player().MoneyGold(), gold + 5);
}

TEST_F(HudTest, FromLevelThreeAnAdvertDoublesTheRewardOnce) {
    joinery::testing::ScriptedAdvertProvider adverts;
    // Bound after the scripted provider is created, so the binding goes away before the provider
    // does.
    const AdvertProvider::Binding binding = AdvertProvider::Use(adverts.provider);
    player().SetLvl(1);
    player().AddExp(player().GetExp4LvlUp());
    NewLevelInfoController::ShowLevelInfoWindow();
    Step(1.0f / 60.0f);
    EXPECT_FALSE(levelUp->addButtonX2BigWindow->ActiveSelf()) << "level 2 has no doubling";
    // Closing pays level 2 first, so the next window holds the reward of level 3 alone, 50000.
    levelUp->CloseWindow();

    player().AddExp(player().GetExp4LvlUp());
    NewLevelInfoController::ShowLevelInfoWindow();
    Step(1.0f / 60.0f);
    ASSERT_TRUE(levelUp->addButtonX2BigWindow->ActiveSelf());
    adverts.first.outcome = joinery::testing::ScriptedAdvertProvider::FirstOutcome::Skipped;
    levelUp->ShowAdvert();
    EXPECT_EQ(levelUp->CurrentRewardAg(), 50000) << "a skipped advert pays nothing";
    adverts.first.outcome = joinery::testing::ScriptedAdvertProvider::FirstOutcome::Completed;
    levelUp->ShowAdvert();
    EXPECT_EQ(levelUp->CurrentRewardAg(), 100000);
    Step(1.0f / 60.0f);
    EXPECT_FALSE(levelUp->addButtonX2BigWindow->ActiveSelf());
    // Calls the reward directly, past the hidden button: a second finished advert for the same
    // level must leave 100000 and not make it 200000.
    levelUp->RewardAdvert(ShowResult::Finished);
    EXPECT_EQ(levelUp->CurrentRewardAg(), 100000) << "once a level";
    // Read after the doubling, so the difference measured below is purely what closing pays.
    const double before = player().MoneyRUB();
    levelUp->CloseWindow();
    EXPECT_EQ(player().MoneyRUB(), before + 100000);
}

TEST_F(HudTest, WithoutAdvertsTheDoublingNeverShows) {
    player().SetLvl(3);
    // Level 4 is high enough for the doubling, which leaves the absent advert provider as the
    // reason the button stays hidden.
    player().AddExp(player().GetExp4LvlUp());
    NewLevelInfoController::ShowLevelInfoWindow();
    Step(1.0f / 60.0f);
    EXPECT_FALSE(levelUp->addButtonX2BigWindow->ActiveSelf());
}

TEST_F(HudTest, AQuitPaysWhatTheWindowHoldsAndWhatPendingLevelsWouldPayOnce) {
    player().SetLvl(2);
    const double rub = player().MoneyRUB();
    const double gold = player().MoneyGold();
    player().AddExp(player().GetExp4LvlUp());
    NewLevelInfoController::ShowLevelInfoWindow();
    ASSERT_EQ(levelUp->CurrentRewardAg(), 50000) << "level 3 on screen";
    player().AddExp(player().GetExp4LvlUp());
    player().AddExp(player().GetExp4LvlUp());
    // The counter covers only levels not yet shown. Level 3 has moved into the window, and its
    // 50000 is held apart from the two new ones.
    ASSERT_EQ(NewLevelInfoController::LvlUpCounter(), 2) << "levels 4 and 5 pending";

    NewLevelInfoController::PayPendingRewards();
    // Starting from rub, the window's 50000 and the 100000 of levels 4 and 5 make 150000, with the
    // 5 gold on top.
    EXPECT_EQ(player().MoneyRUB(), rub + 50000 + 100000);
    EXPECT_EQ(player().MoneyGold(), gold + 5);
    EXPECT_FALSE(NewLevelInfoController::NeedToShow());
    // Neither a second call nor closing the window may pay again, so both are tried before the
    // balance is compared.
    NewLevelInfoController::PayPendingRewards();
    levelUp->CloseWindow();
    EXPECT_EQ(player().MoneyRUB(), rub + 150000) << "paid once";

    // A new game drops what the old one still had pending.
    player().AddExp(player().GetExp4LvlUp());
    NewLevelInfoController::DropPendingRewards();
    EXPECT_FALSE(NewLevelInfoController::NeedToShow());
}

TEST_F(HudTest, TheExperiencePanelShowsLevelAndProgress) {
    InfoPanelController* panel = InfoPanelController::Instance();
    ASSERT_NE(panel, nullptr);
    player().SetLvl(3);
    player().SetExperience(10);
    // Called directly, so the texts are filled without a frame. The level is set beforehand
    // because the right-hand number of "10/..." depends on it.
    panel->InitExpInfoPanel();
    EXPECT_EQ(panel->lvlText->GetText(), std::to_string(player().Lvl()));
    EXPECT_EQ(panel->expText->GetText(), "10/" + Singleton::Double2StrInt(player().GetExp4LvlUp(), true));
}

TEST_F(HudTest, TheLevelPicksTheTitle) {
    struct Case {
        int lvl;
        PlayerStatusManager::StatusType status;
    };
    using S = PlayerStatusManager::StatusType;
    // The rows sit on both sides of two boundaries, 4 to 5 and 36 to 37, with one level far above
    // the last to show that the title stays.
    const Case cases[] = {{1, S::IllegalWorkshop}, {4, S::IllegalWorkshop},   {5, S::CottageIndustry},
                          {36, S::FirstPlaceOfForbes}, {37, S::WorldCorporation}, {80, S::WorldCorporation}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lvl);
        // The statics are reset for each row, so a status worked out for the previous level cannot
        // carry over.
        PlayerStatusManager::ResetStatics();
        player().SetLvl(c.lvl);
        EXPECT_EQ(PlayerStatusManager::Instance().CurrentStatus(), c.status);
    }
}

TEST_F(HudTest, ALevelUpRecomputesTheTitle) {
    player().SetLvl(4);
    PlayerStatusManager::Instance().InitStatus();
    ASSERT_EQ(PlayerStatusManager::Instance().CurrentStatus(), PlayerStatusManager::StatusType::IllegalWorkshop);
    // Reaching level 5 has to update the title with no call to InitStatus. After the plain SetLvl
    // further down, the test calls Reset itself before reading it.
    player().AddExp(player().GetExp4LvlUp());
    EXPECT_EQ(PlayerStatusManager::Instance().CurrentStatus(), PlayerStatusManager::StatusType::CottageIndustry);
    player().SetLvl(1);
    PlayerStatusManager::Instance().Reset();
    EXPECT_EQ(PlayerStatusManager::Instance().CurrentStatus(), PlayerStatusManager::StatusType::IllegalWorkshop);
}

TEST_F(HudTest, TheSpeedUpButtonShowsTheStockOrItsSticker) {
    ProductionSpeedUpUIButtonController* button = ProductionSpeedUpUIButtonController::Instance();
    ASSERT_NE(button, nullptr);
    // The fraction is dropped for display: 3725.4 seconds reads as 3725, which is 1 hour, 2
    // minutes and 5 seconds.
    Singleton::Instance().gameDataManager->productionSpeedUpTime = 3725.4f;
    button->Process();
    EXPECT_TRUE(button->timerGO->ActiveSelf());
    EXPECT_FALSE(button->sticker->ActiveSelf());
    EXPECT_EQ(button->timerText->GetText(), UIManager::Int2TimeStrWithNoDays(3725, false));
    Singleton::Instance().gameDataManager->productionSpeedUpTime = 0.0f;
    button->Process();
    EXPECT_FALSE(button->timerGO->ActiveSelf());
    EXPECT_TRUE(button->sticker->ActiveSelf());
}

TEST_F(HudTest, TheGoToImprovementButtonShowsWhileAnotherWorkshopsMachinesAreMarked) {
    // The button shows only if marks are wanted, a workshop is marked, and it differs from the
    // shown one. Each row that expects false breaks exactly one of these conditions.
    const struct {
        bool marks;
        const char* marked;
        const char* shown;
        bool visible;
    } cases[] = {{true, "2", "1", true}, {false, "2", "1", false}, {true, "", "1", false}, {true, "1", "1", false}};
    for (const auto& c : cases)
        EXPECT_EQ(UIManager::GoToImprovementButtonRule(c.marks, c.marked, c.shown), c.visible) << c.marked << c.shown;

    engine::UIButton* button = hub->goToWorkshopMachineImprovementButton.Get();
    ASSERT_NE(button, nullptr);
    Step(1.0f / 60.0f);
    EXPECT_FALSE(button->GetGameObject().ActiveSelf());
    const auto machine = MachineState::ConstructNone();
    MachineImproveHelper::SetCurrentImproveMachineWorkshopId("2");
    MachineImproveHelper::AddMachineToImproveIconMachineControllerList(machine,
                                                                       MachineImprovementDescription::ImprovementType::Performance);
    Step(1.0f / 60.0f);
    EXPECT_TRUE(button->GetGameObject().ActiveSelf()) << "no workshop shown: the marked one is another";
    EXPECT_GT(button->OnClick().ListenerCount(), 0);
    MachineImproveHelper::ClearImproveIconMachineDict();
    // Visibility follows the marks on the next frame, so each change to them is followed by a step
    // before the button is read.
    Step(1.0f / 60.0f);
    EXPECT_FALSE(button->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace windows::testing
