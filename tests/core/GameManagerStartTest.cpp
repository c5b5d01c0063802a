/*
 * Drives a live GameManager through its numbered start steps and checks what they leave in the
 * shared Singleton, the preferences and the log. A test first prepares the device, such as an
 * install date or a planted save file, because the sequence reads that state when it starts. It
 * then runs the whole list from StartSteps(), a list with one step altered, or one step picked by
 * number. One test calls InitGame directly instead, to compare a given state with a loaded one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "core/GameManager.h"
#include "core/Singleton.h"
#include "core/save/GameDataManager.h"
#include "core/server/ServerTimeManager.h"
#include "core/settings/SettingManager.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/ScreenSleep.h"
#include "story/StoryStateEdu_Hello.h"
#include "tests/core/GameManagerTest.h"

namespace core::testing {
namespace {

// Picks the steps with the given number out of a fresh list. A number that no step has gives an
// empty list, so running the result would do nothing and report nothing.
std::vector<GameManager::StartStep> OnlyStep(int number) {
    std::vector<GameManager::StartStep> steps;
    // The list returned by StartSteps() lives until the loop ends, so its steps can be moved out
    // instead of copied.
    for (GameManager::StartStep& step : GameManager::StartSteps())
        if (step.number == number) steps.push_back(std::move(step));
    return steps;
}

TEST_F(GameManagerTest, AFailureInsideAStepSkipsOnlyTheRestOfItAndIsReportedOnce) {
    auto& serverTime = engine::GameObject::Create("ServerTime").AddComponent<ServerTimeManager>();
    // Three days before the test clock, which is why retantionSentList holds exactly 3 at the end.
    InstallDate(SettingManager::DateTime2Str(clock->Now().AddDays(-3), false));
    // A save from before the release migrations, so that they have something to do.
    const std::shared_ptr<GameDataManager> old = GameDataManager::Create();
    old->currentVersion = GameDataManager::VERSION_4;
    old->saveDateTime = At(11, 0);
    old->goldIndexationUpdate115 = false;
    // The play-time count starts at 10 and is expected at 11: the sequence adds one at once,
    // without a frame being stepped.
    old->playTimeCounter = 10;
    SaveFile::WriteAll(MainFile(), engine::serial::Write(AbstractDataSaveManager::ConstructBinaryFormatter(), *old));

    std::vector<GameManager::StartStep> steps = GameManager::StartSteps();
    for (GameManager::StartStep& step : steps) {
        if (step.number != 32) continue;
        // The capture moves the original action out of step.run before the assignment replaces it.
        // The throw comes before rest(self), so the step fails with its real work still undone.
        step.run = [rest = std::move(step.run)](GameManager& self) {
            throw std::runtime_error("news server gone");
            rest(self);
        };
    }
    manager.RunStartSequence(steps);

    // A step that throws is caught and logged by the sequence, so the failure shows up as a log
    // line and not as an exception in the test.
    EXPECT_EQ(Reports(32), 1u);
    EXPECT_TRUE(log.Contains("GameManager_ERROR_32 news server gone"));
    // The rest of 32 (asking the server for its time) never ran...
    EXPECT_FALSE(serverTime.IsMainRequestRunned());
    // ...while 33 and the migrations after it did.
    ASSERT_TRUE(Singleton::Instance().gameDataManager);
    // Bound only after the ASSERT above, because a failed load would leave a null pointer to
    // dereference here.
    const GameDataManager& live = *Singleton::Instance().gameDataManager;
    EXPECT_EQ(live.retantionSentList, std::vector<std::int32_t>{3});
    EXPECT_EQ(live.playTimeCounter, 11);
    EXPECT_TRUE(live.goldIndexationUpdate115);
}

TEST_F(GameManagerTest, TheWholeSequenceOfAFreshDeviceEndsInAPlayableSavedState) {
    // With the key gone, the next read of the first-run flag answers true, as on a device that
    // never ran the game. The sequence has to clear the flag again, which is checked below.
    engine::Preferences::DeleteKey(Singleton::IS_FIRST_RUN_PREFS_NAME);
    manager.RunStartSequence(GameManager::StartSteps());

    const GameDataManager& live = *Singleton::Instance().gameDataManager;
    EXPECT_FALSE(SettingManager::InstallDate().empty());
    EXPECT_EQ(live.startGame, clock->Now());
    EXPECT_FALSE(live.isFirstRun);
    EXPECT_FALSE(Singleton::IsFirstRunGame());
    // The tutorial begins: its locks hold, and the greeting is the lesson that runs.
    EXPECT_TRUE(live.isEducationActive);
    EXPECT_TRUE(live.isOrderPorfitLocked);
    EXPECT_TRUE(StoryState::IsStoryActive(StoryStateType::Of<StoryStateEdu_Hello>()));
    EXPECT_EQ(engine::ScreenSleep::Timeout(), engine::SleepTimeout::NeverSleep) << "the screen stays lit";
    // Step failures are only logged, so without this check a broken step could go unnoticed as
    // long as the values above still came out right.
    EXPECT_EQ(AllReports(), 0u);
}

TEST_F(GameManagerTest, ALaterStartKeepsTheInstallDateAndTheStartOfTheGame) {
    InstallDate("01-02-2024 10:00:00");
    Plant(MainFile(), 5, At(11, 0));
    manager.RunStartSequence(GameManager::StartSteps());

    const GameDataManager& live = *Singleton::Instance().gameDataManager;
    EXPECT_EQ(live.doneOrderCounter, 5);
    EXPECT_EQ(SettingManager::InstallDate(), "01-02-2024 10:00:00");
    // A first start stamps startGame with the clock's time. MinValue here shows that a later start
    // leaves the field alone.
    EXPECT_EQ(live.startGame, engine::DateTime::MinValue());
}

TEST_F(GameManagerTest, InitGameLoadsFromTheDeviceOnlyWhenNoStateIsGiven) {
    Plant(MainFile(), 7, At(11, 0));

    auto given = GameDataManager::Create();
    given->doneOrderCounter = 3;
    // The state is adopted, not copied: the pointer itself is compared. The count staying 3 and
    // not becoming 7 shows that the planted file was not read over it.
    manager.InitGame(given);
    EXPECT_EQ(Singleton::Instance().gameDataManager, given);
    EXPECT_EQ(given->doneOrderCounter, 3);

    manager.InitGame(nullptr);
    EXPECT_NE(Singleton::Instance().gameDataManager, given);
    EXPECT_EQ(Singleton::Instance().gameDataManager->doneOrderCounter, 7);
}

TEST_F(GameManagerTest, ThePlayTimeCounterRunsUpTo7201AndStartsOnlyAtMost7200) {
    struct Case {
        std::int32_t saved;
        std::int32_t after;
    };
    // The first count happens when the step runs and the next ones a second apart. 7199 becomes
    // 7200 and then 7201; 7200 becomes 7201 at once; 7201 is past the starting limit and stays.
    for (const Case c : {Case{7199, 7201}, Case{7200, 7201}, Case{7201, 7201}}) {
        gameData->playTimeCounter = c.saved;
        manager.RunStartSequence(OnlyStep(33));
        // Five seconds are more than any of the cases needs, so a counter that failed to stop
        // would show up as a value above 7201.
        for (int second = 0; second < 5; ++second) Step(1.0f);
        EXPECT_EQ(gameData->playTimeCounter, c.after) << c.saved;
        // The cases share one gameData, so a counter still running from this one would also count
        // in the next.
        manager.StopAllCoroutines();
    }
}

}  // namespace
}  // namespace core::testing
