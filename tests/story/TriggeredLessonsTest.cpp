// The game's triggered lessons: when each may start, when the player already masters its feature, the gates every
// start passes (the tutorial, an active lesson, a load of the game), the hint manager's starts of the trading lesson
// and the lessons' closing of the windows they lead away from.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/Singleton.h"
#include "core/save/PlayerState.h"
#include "core/settings/DeploymentSettings.h"
#include "core/settings/RemoteConfigManager.h"
#include "core/settings/SettingManager.h"
#include "economy/OrderManager.h"
#include "engine/form/FormBuilder.h"
#include "engine/look/Theme.h"
#include "factory/WorkshopState.h"
#include "online/rating/RatingManager.h"
#include "story/StoryStateEduTrigger_FreeCoins.h"
#include "story/StoryStateEduTrigger_HeadEmpl.h"
#include "story/StoryStateEduTrigger_MachineStore.h"
#include "story/StoryStateEduTrigger_NewWorkshop.h"
#include "story/StoryStateEduTrigger_Premium.h"
#include "story/StoryStateEduTrigger_Rating.h"
#include "story/StoryStateEduTrigger_Statistic.h"
#include "story/StoryStateEduTrigger_TradingGame.h"
#include "story/StoryStateEduTrigger_WSChangeColor.h"
#include "story/StoryStateHintManager.h"
#include "tests/core/save/GameDataTest.h"
#include "trading/views/TradingEdu.h"
#include "ui/InfoActionDialogController.h"
#include "ui/UiWindows.h"
#include "ui/WindowBottomDialogController.h"

namespace story::testing {
namespace {

// Checks when the triggered lessons may start and which events start them. PlayerAt sets level and
// experience and Trigger fetches a lesson, so that ValidateActivate can be asked directly; DoStart
// and DoFinish go through the gates, and the result is read from StoryState. The fixture stands on
// GameDataTest, not on StoryTest, so it binds no scripted lessons and brings its own Type helper.
// Tests change shared values between steps, such as the tutorial flag, TradingEdu's flag or the
// singleton's game, so the order of steps matters.
template <class T>
StoryStateType Type() {
    return StoryStateType::Of<T>();
}

class TriggeredLessonsTest : public core::testing::GameDataTest {
protected:
    // A new game starts with the tutorial running, and DoStart refuses while it does. Tests about
    // the tutorial gate switch the flag on again themselves.
    TriggeredLessonsTest() { gameData->isEducationActive = false; }

    // The player at `lvl` with `share` of the experience that completes `shareOfLvl`.
    void PlayerAt(std::int32_t lvl, double share, std::int32_t shareOfLvl) {
        wallet.SetLvl(lvl);
        // The list starts at level 1, so level 7 reads element 6, and shareOfLvl must be at least
        // 1. It is separate from lvl because a rule may measure a player of level 9 against the
        // experience of level 7.
        const double levelExp = Singleton::Instance().expLvlValues[static_cast<std::size_t>(shareOfLvl - 1)];
        // Rounds up so that a share on the bound does not fall below it: 0.80 of 1003 is 802.4,
        // which gives 803, while 802 would be just under 80 percent.
        wallet.SetExperience(static_cast<std::int32_t>(std::ceil(share * levelExp)));
    }
    template <class T>
    T& Trigger() {
        // Needs an installed game, as FindOrCreate answers null without one. A state of another
        // class makes the cast throw and fails the test.
        return dynamic_cast<T&>(*StoryState::FindOrCreate(Type<T>()));
    }
    // Looks at the main queue only, not at storyStateMessageQueueW0.
    bool QueueEmpty() const { return gameData->storyStateMessageQueue.Count() == 0; }
};

void AddWorkshop(GameDataManager& game) {
    // The number is the current count plus one, so a game with one workshop gets number 2 next,
    // and repeated calls give different numbers.
    auto workshop = WorkshopState::Construct(static_cast<std::int32_t>(game.workshopList.size()) + 1,
                                             WorkshopDescription::Type::DefaultWorkshop);
    workshop->isConstructed = true;
    game.workshopList.push_back(workshop);
}

TEST_F(TriggeredLessonsTest, StatisticsMayStartNearTheEndOfLevelSeven) {
    struct Case {
        std::int32_t lvl;
        double share;
        bool expected;
    };
    // Level 6 fails in spite of its 0.99, level 7 fails at 0.79 and passes at exactly 0.80, so the
    // bound itself counts. Level 9 shows that later levels still qualify.
    for (const Case& c : {Case{6, 0.99, false}, Case{7, 0.79, false}, Case{7, 0.80, true}, Case{9, 0.85, true}}) {
        // The share is of the experience for MIN_LVL in each case, whatever the player's own
        // level.
        PlayerAt(c.lvl, c.share, StoryStateEduTrigger_Statistic::MIN_LVL);
        EXPECT_EQ(Trigger<StoryStateEduTrigger_Statistic>().ValidateActivate(), c.expected)
            << "level " << c.lvl << " share " << c.share;
    }
}

TEST_F(TriggeredLessonsTest, TheLeaderboardLessonMayStartFromLevelSixBeforeThePlayerHasAnIdentity) {
    struct Case {
        std::int32_t lvl;
        bool leaderboards;
        std::string guid;
        bool expected;
    };
    // An identity once stored stays: its case comes last.
    for (const Case& c : {Case{5, true, "", false}, Case{6, true, "", true}, Case{12, true, "", true},
                          Case{6, false, "", false}, Case{6, true, "4f1c", false}}) {
        // Built anew for each case and then installed, so a key set for one case does not reach
        // the next. The case without leaderboards differs from the second one in the missing key
        // alone.
        DeploymentSettings deployment;
        if (c.leaderboards) deployment.ratingKey = "Test-Salt01";
        DeploymentSettings::Install(deployment);
        SettingManager::SetRatingGuid(c.guid);
        wallet.SetLvl(c.lvl);
        auto& lesson = Trigger<StoryStateEduTrigger_Rating>();
        EXPECT_EQ(lesson.ValidateActivate(), c.expected) << "level " << c.lvl << " guid '" << c.guid << "'";
        // Level and leaderboards play no part in this answer: it is false for the first four cases
        // and true for the one with a stored identity.
        EXPECT_EQ(lesson.IsAlreadyEducated(), !c.guid.empty());
    }
}

TEST_F(TriggeredLessonsTest, TheLeaderboardLessonFollowsTheLastWindowAndEndsWhenTheLeaderboardsOpen) {
    DeploymentSettings deployment;
    deployment.ratingKey = "Test-Salt01";
    DeploymentSettings::Install(deployment);
    engine::Theme theme;
    UiWindows::Register(theme);
    engine::GameObject& canvas = engine::form::FormBuilder::MakeCanvas("Canvas");
    InfoActionDialogController* dialog = InfoActionDialogController::Build(theme, canvas);
    ASSERT_TRUE(dialog);
    wallet.SetLvl(6);
    const auto rating = Type<StoryStateEduTrigger_Rating>();
    // Opening and closing one message makes it the last window to close. No start is requested
    // here, so the lesson that becomes active comes from the closing. Level 6 is enough for the
    // leaderboards and too low for statistics.
    dialog->ShowMessage("one");
    dialog->CloseWindow();
    EXPECT_FALSE(StoryState::IsStoryActive(Type<StoryStateEduTrigger_Statistic>())) << "too early for it";
    ASSERT_TRUE(StoryState::IsStoryActive(rating));

    RatingManager& manager = engine::GameObject::Create("RatingManager").AddComponent<RatingManager>();
    // Showing the leaderboards is what completes the lesson; the test calls no DoFinish.
    manager.ShowRatingsWindow();
    EXPECT_TRUE(StoryState::IsStoryDone(rating));
}

TEST_F(TriggeredLessonsTest, TheTradingLessonMayStartOnATakenOrderAtLevelThreeOrOnExperienceAtLevelFour) {
    struct Case {
        std::int32_t lvl;
        double share;
        bool fromTakenOrder;
        bool tradingEduDone;
        bool newWorkshopActive;
        bool expected;
    };
    const Case cases[] = {
        {3, 0.0, true, false, false, true},    // an order taken with nothing else to take
        {3, 0.0, false, false, false, false},  // level 3 counts only for a taken order
        {3, 0.0, true, false, true, false},    // the new-workshop lesson comes first
        {3, 0.0, true, true, false, false},    // the minigame's own tutorial is done
        {4, 0.29, false, false, false, false},
        {4, 0.30, false, false, false, true},
        {4, 0.30, false, true, false, false},
        {5, 0.90, true, false, false, false},
    };
    for (const Case& c : cases) {
        // The share is measured against TRADING_GAME_EDU_LVL in each case. At level 4 the bound of
        // 0.30 counts and 0.29 does not, while level 5 is refused even with 0.90 and a taken
        // order.
        PlayerAt(c.lvl, c.share, StoryStateEduTrigger_TradingGame::TRADING_GAME_EDU_LVL);
        // The flag says that the minigame's tutorial is still to come, so it is the reverse of
        // tradingEduDone.
        TradingEdu::SetIsActive(!c.tradingEduDone);
        auto& newWorkshop = Trigger<StoryStateEduTrigger_NewWorkshop>();
        // Set in both directions, because the third case makes this lesson active and the cases
        // after it need it inactive again.
        newWorkshop.SetStatus(c.newWorkshopActive ? StoryState::WFStatus::Active : StoryState::WFStatus::NotActive);
        bool answer = false;
        if (c.fromTakenOrder) {
            // The marker lasts as long as this object, so it needs a name: an unnamed temporary
            // would be gone before ValidateActivate runs on the next line.
            const StoryStateEduTrigger_TradingGameActivateContext::Scope scope;
            answer = Trigger<StoryStateEduTrigger_TradingGame>().ValidateActivate();
        } else {
            answer = Trigger<StoryStateEduTrigger_TradingGame>().ValidateActivate();
        }
        EXPECT_EQ(answer, c.expected) << "level " << c.lvl << " share " << c.share << " order " << c.fromTakenOrder;
        EXPECT_EQ(StoryStateEduTrigger_TradingGameActivateContext::Current(), nullptr) << "the marker ends with its scope";
    }
    // The other conditions are met: half the experience is above 0.30, the minigame's tutorial is
    // open and the last case left the new-workshop lesson inactive. The refusal is due to the
    // tutorial flag alone.
    gameData->isEducationActive = true;
    PlayerAt(4, 0.5, 4);
    TradingEdu::SetIsActive(true);
    EXPECT_FALSE(Trigger<StoryStateEduTrigger_TradingGame>().ValidateActivate()) << "never while the tutorial runs";
}

TEST_F(TriggeredLessonsTest, FreeCoinsWaitsThreeDaysAfterTheInstallAndForAnAdvert) {
    // Calendar days are counted, not hours. An install on 7 May at 23:59 is old enough, being
    // three dates back, though only 2 days, 8 hours and 1 minute have passed; one at midnight on 8
    // May is two dates back and is not.
    const engine::DateTime today(2026, 5, 10, 8, 0, 0);
    struct Case {
        engine::DateTime install;
        bool expected;
    };
    // MinValue lies further back than the other dates and is refused all the same, so an unset
    // install date does not pass as an old one.
    for (const Case& c : {Case{engine::DateTime(2026, 5, 7, 23, 59, 0), true}, Case{engine::DateTime(2026, 5, 8, 0, 0, 0), false},
                          Case{engine::DateTime(2026, 5, 1), true}, Case{engine::DateTime::MinValue(), false}})
        EXPECT_EQ(StoryStateEduTrigger_FreeCoins::IsInstallOldEnough(c.install, today), c.expected)
            << c.install.Ticks();
    // No advert network here: no advert is ever ready, so it never starts.
    EXPECT_FALSE(StoryStateEduTrigger::DoStart(Type<StoryStateEduTrigger_FreeCoins>(), true));
}

TEST_F(TriggeredLessonsTest, FreeCoinsDoneInTheOldGameIsDoneInTheNewOne) {
    EXPECT_FALSE(StoryStateEduTrigger_FreeCoins::IsDoneStatic());
    StoryState::SetStoryDone(Type<StoryStateEduTrigger_FreeCoins>());
    // Read before the games are swapped, because the answer belongs to the installed game: the new
    // one says false until SetDoneStatic carries the value over.
    const bool wasDone = StoryStateEduTrigger_FreeCoins::IsDoneStatic();
    ASSERT_TRUE(wasDone);

    // The new game's state replaces the old one, as a new game does.
    std::shared_ptr<GameDataManager> fresh = GameDataManager::Create();
    Singleton::Instance().gameDataManager = fresh;
    EXPECT_FALSE(StoryStateEduTrigger_FreeCoins::IsDoneStatic());
    if (wasDone) StoryStateEduTrigger_FreeCoins::SetDoneStatic();
    EXPECT_TRUE(StoryStateEduTrigger_FreeCoins::IsDoneStatic());
    Singleton::Instance().gameDataManager = gameData;

    Singleton::Instance().gameDataManager = nullptr;
    EXPECT_FALSE(StoryStateEduTrigger_FreeCoins::IsDoneStatic()) << "no saved game";
    // With no saved game there is nothing to mark, and the call has to return without touching
    // one.
    StoryStateEduTrigger_FreeCoins::SetDoneStatic();
    Singleton::Instance().gameDataManager = gameData;
}

TEST_F(TriggeredLessonsTest, AStartDuringTheTutorialDoesNothingAndTheSameStartAfterItStartsTheLessonOnce) {
    for (const StoryStateType& type : {Type<StoryStateEduTrigger_MachineStore>(), Type<StoryStateEduTrigger_HeadEmpl>()}) {
        gameData->isEducationActive = true;
        // The refusal must leave nothing behind: the same request is granted as soon as the
        // tutorial flag is cleared.
        EXPECT_FALSE(StoryStateEduTrigger::DoStart(type, false)) << type.name;
        EXPECT_FALSE(StoryState::IsStoryActive(type)) << type.name;
        gameData->isEducationActive = false;
        EXPECT_TRUE(StoryStateEduTrigger::DoStart(type, false)) << type.name;
        EXPECT_TRUE(StoryStateEduTrigger::IsStoryActiveEduTrigger(type)) << type.name;
        EXPECT_FALSE(StoryStateEduTrigger::DoStart(type, false)) << type.name << ": an active lesson is not started again";
        // Ends the lesson so that the last request meets a done one, and so that no lesson is
        // still active when the loop turns to the next type.
        StoryStateEduTrigger::DoFinish(type, true, false);
        EXPECT_TRUE(StoryState::IsStoryDone(type)) << type.name;
        EXPECT_FALSE(StoryStateEduTrigger::DoStart(type, false)) << type.name;
    }
}

TEST_F(TriggeredLessonsTest, AFeatureThePlayerMastersClosesItsLessonSilentlyForGood) {
    struct Case {
        StoryStateType type;
        // A plain function pointer, so the lambdas below can capture nothing and get the game as
        // an argument.
        void (*master)(GameDataManager&);
    };
    const Case cases[] = {
        {Type<StoryStateEduTrigger_NewWorkshop>(),
         [](GameDataManager& game) {
             // Two workshops are what counts as having mastered this lesson's feature.
             AddWorkshop(game);
             AddWorkshop(game);
         }},
        {Type<StoryStateEduTrigger_TradingGame>(), [](GameDataManager&) { TradingEdu::SetIsActive(false); }},
    };
    for (const Case& c : cases) {
        c.master(*gameData);
        // A false answer usually leaves the lesson waiting. Here it comes with the lesson set to
        // Done, and the empty queue shows that the player is told nothing.
        EXPECT_FALSE(StoryStateEduTrigger::DoStart(c.type, false)) << c.type.name;
        EXPECT_TRUE(StoryState::IsStoryDone(c.type)) << c.type.name;
        EXPECT_TRUE(QueueEmpty()) << c.type.name << ": no message";
    }
}

TEST_F(TriggeredLessonsTest, TheRepaintIsFreeWhileItsLessonIsActiveAndAnEarlyRepaintClosesTheLessonForGood) {
    // The manager is a component, so one has to be added to an object before Instance can be
    // dereferenced.
    engine::GameObject::Create("remote").AddComponent<RemoteConfigManager>();
    RemoteConfigManager& remote = *RemoteConfigManager::Instance();
    // Taken before the lesson starts, as the price reads 0 while it is active. The check that it
    // is above 0 keeps the later comparison with 0 from passing for nothing.
    const std::int32_t price = remote.WSChangeColorPrice();
    ASSERT_GT(price, 0);
    const auto type = Type<StoryStateEduTrigger_WSChangeColor>();
    ASSERT_TRUE(StoryStateEduTrigger::DoStart(type, false));
    EXPECT_EQ(remote.WSChangeColorPrice(), 0);
    StoryStateEduTrigger::DoFinish(type, false, false);
    EXPECT_EQ(remote.WSChangeColorPrice(), price);

    // Repainted before the list ever explained it: that lesson never comes.
    const auto statistic = Type<StoryStateEduTrigger_Statistic>();
    // This lesson was never started, and finishing it still marks it done. The player is then put
    // at 0.9 of level 7, which meets its start rule, so the refusal that follows comes from the
    // done status.
    StoryStateEduTrigger::DoFinish(statistic, false, false);
    PlayerAt(7, 0.9, 7);
    EXPECT_FALSE(StoryStateEduTrigger::DoStart(statistic, true));
    EXPECT_TRUE(StoryState::IsStoryDone(statistic));
}

TEST_F(TriggeredLessonsTest, TheStatisticsLessonIsAskedWhenTheLastWindowClosesButNotForTheBottomDialog) {
    engine::Theme theme;
    UiWindows::Register(theme);
    engine::GameObject& canvas = engine::form::FormBuilder::MakeCanvas("Canvas");
    WindowBottomDialogController* strip = WindowBottomDialogController::Build(theme, canvas);
    InfoActionDialogController* dialog = InfoActionDialogController::Build(theme, canvas);
    ASSERT_TRUE(strip && dialog);
    // Meets the statistics rule from the outset, so in the steps below only the windows decide.
    PlayerAt(7, 0.9, 7);
    const auto statistic = Type<StoryStateEduTrigger_Statistic>();

    // The strip opens and closes with nothing else on screen, which must not count as the last
    // window closing.
    strip->ShowWindow(0);
    strip->CloseWindow();
    EXPECT_FALSE(StoryState::IsStoryActive(statistic)) << "the bottom dialog";

    dialog->ShowMessage("one");
    // The same strip now closes over an open message. The lesson waits until the message closes
    // too, and starts then without any request from the test.
    strip->ShowWindow(0);
    strip->CloseWindow();
    EXPECT_FALSE(StoryState::IsStoryActive(statistic)) << "a window is still open";
    dialog->CloseWindow();
    EXPECT_TRUE(StoryState::IsStoryActive(statistic));
}

TEST_F(TriggeredLessonsTest, ALoadStartsAWaitingLessonOnlyAsAStartRequestWould) {
    // Prepares two lessons at once: 0.9 of level 7 lets statistics start, and the two workshops
    // below make the new-workshop lesson a mastered one.
    PlayerAt(7, 0.9, 7);
    AddWorkshop(*gameData);
    AddWorkshop(*gameData);
    gameData->isEducationActive = true;
    // While the tutorial runs, the load neither starts a lesson nor closes a mastered one.
    StoryState::LoadStoryStates();
    EXPECT_FALSE(StoryState::IsStoryActive(Type<StoryStateEduTrigger_Statistic>())) << "not during the tutorial";
    EXPECT_FALSE(StoryState::IsStoryDone(Type<StoryStateEduTrigger_NewWorkshop>()));

    gameData->isEducationActive = false;
    // The same game is loaded again with just the flag changed, and now both happen. The machine
    // store lesson stays out: DoStart can start it, a load does not.
    StoryState::LoadStoryStates();
    EXPECT_TRUE(StoryState::IsStoryActive(Type<StoryStateEduTrigger_Statistic>()));
    EXPECT_TRUE(StoryState::IsStoryDone(Type<StoryStateEduTrigger_NewWorkshop>())) << "mastered: done silently";
    EXPECT_FALSE(StoryState::IsStoryActive(Type<StoryStateEduTrigger_MachineStore>())) << "starts only when asked";
}

TEST_F(TriggeredLessonsTest, TheHintManagerStartsTheTradingLessonOnATakenOrderAndOnGainedExperience) {
    const auto trading = Type<StoryStateEduTrigger_TradingGame>();
    TradingEdu::SetIsActive(true);

    // Level 3: a taken order with nothing else to take starts it.
    PlayerAt(3, 0.0, 3);
    // Subscribes before the event is raised, or nothing would be listening for the order.
    StoryStateHintManager::SubscribeEvents();
    EXPECT_FALSE(StoryStateEduTrigger::DoStart(trading, true)) << "level 3 needs a taken order";
    // The event is raised by hand, without an order. The test opens no activation scope either, so
    // the hint manager's handler has to supply the mark of a taken order that level 3 needs.
    OrderManager::OnTakeOrder.Raise(OrderManager::Instance(), EventArgsCommon{});
    EXPECT_TRUE(StoryState::IsStoryActive(trading));
    StoryStateEduTrigger::DoFinish(trading, true, false);
    EXPECT_TRUE(StoryState::IsStoryDone(trading));
}

TEST_F(TriggeredLessonsTest, TheTradingLessonStartsOnExperienceEarlyInLevelFourAndItsEndStopsAsking) {
    const auto trading = Type<StoryStateEduTrigger_TradingGame>();
    TradingEdu::SetIsActive(true);
    PlayerAt(4, 0.1, 4);
    StoryStateHintManager::SubscribeEvents();
    // Counted after SubscribeEvents, so the hint manager's own handler is included and its removal
    // can be seen at the end.
    const std::size_t subscribed = PlayerState::OnAddExp.Count();
    // 0.2 is under the bound of 0.30, so the event asks and gets no start. With 0.35 the same
    // event starts the lesson.
    PlayerAt(4, 0.2, 4);
    PlayerState::OnAddExp.Raise(wallet, EventArgsCommon{});
    EXPECT_FALSE(StoryState::IsStoryActive(trading));
    PlayerAt(4, 0.35, 4);
    PlayerState::OnAddExp.Raise(wallet, EventArgsCommon{});
    ASSERT_TRUE(StoryState::IsStoryActive(trading));
    StoryStateEduTrigger::DoFinish(trading, true, false);
    // Exactly one handler goes when the lesson ends; other listeners of the event stay.
    EXPECT_EQ(PlayerState::OnAddExp.Count(), subscribed - 1) << "gained experience no longer asks for it";
}

}  // namespace
}  // namespace story::testing
