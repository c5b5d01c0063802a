// The calendar's advance on the tick and its log: paydays missed while away make one advance and one entry, the
// log keeps the latest fifteen, and an advance that does not move the payday forward is reported when asked.
#include "personnel/SalaryLog.h"

#include <gtest/gtest.h>

#include "core/settings/RemoteConfigManager.h"
#include "personnel/HRManager.h"
#include "tests/personnel/PersonnelTest.h"

namespace personnel::testing {
namespace {

using engine::DateTime;

// Puts the last payday at 19:00 on 1 March, well after the start of the game, so each test needs
// only to move the clock or the payday.
class SalaryLogTest : public PersonnelTest {
protected:
    SalaryLogTest() {
        gameData->startGame = DateTime(2024, 2, 1, 10, 0, 0);
        gameData->lastSalaryPaymentDateTime = DateTime(2024, 3, 1, 19, 0, 0);
    }
};

TEST_F(SalaryLogTest, ThreeMissedPaydaysAdvanceTheCalendarOnceWithOneEntry) {
    SetNow(DateTime(2024, 3, 4, 20, 0, 0));
    HRManager::UpdateStates();
    // The second tick at the same time must find no payday due; otherwise there would be a second
    // entry.
    HRManager::UpdateStates();
    // At 20:00 on 4 March the paydays of the 2nd, 3rd and 4th have passed, so the calendar jumps
    // straight to the 4th and its one entry runs from the 1st to the 4th.
    EXPECT_EQ(gameData->lastSalaryPaymentDateTime, DateTime(2024, 3, 4, 19, 0, 0));
    ASSERT_EQ(gameData->salaryLogList.size(), 1u);
    const SalaryLog& entry = *gameData->salaryLogList.front();
    EXPECT_EQ(entry.preLastSalaryPaymentDateTime, DateTime(2024, 3, 1, 19, 0, 0));
    EXPECT_EQ(entry.nextLastSalaryPaymentDateTime, DateTime(2024, 3, 4, 19, 0, 0));
    EXPECT_EQ(entry.currentDateTime.ClockDateTime(), DateTime(2024, 3, 4, 20, 0, 0));
}

TEST_F(SalaryLogTest, NothingAdvancesBeforeTheNextPayday) {
    // Exactly one day after the last payday. The payday has to be passed, not just reached, before
    // the calendar moves.
    SetNow(DateTime(2024, 3, 2, 19, 0, 0));
    HRManager::UpdateStates();
    EXPECT_EQ(gameData->lastSalaryPaymentDateTime, DateTime(2024, 3, 1, 19, 0, 0));
    EXPECT_TRUE(gameData->salaryLogList.empty());
}

TEST_F(SalaryLogTest, TheSixteenthEntryPushesOutTheOldest) {
    for (int day = 1; day <= 16; ++day) {
        gameData->lastSalaryPaymentDateTime = DateTime(2024, 3, day, 19, 0, 0);
        // SaveLog is given the payday before the advance and takes the new one from the saved
        // game, which is why that is set first.
        SalaryLog::SaveLog(DateTime(2024, 2, day, 19, 0, 0));
    }
    ASSERT_EQ(gameData->salaryLogList.size(), SalaryLog::MAX_LOG_LEN);
    // Of days 1 to 16 the first is dropped, leaving 2 to 16, oldest in front.
    EXPECT_EQ(gameData->salaryLogList.front()->nextLastSalaryPaymentDateTime, DateTime(2024, 3, 2, 19, 0, 0));
    EXPECT_EQ(gameData->salaryLogList.back()->nextLastSalaryPaymentDateTime, DateTime(2024, 3, 16, 19, 0, 0));
}

TEST_F(SalaryLogTest, APaydayThatDidNotAdvanceIsReportedOnlyWhenAsked) {
    SalaryLog::SaveLog(DateTime(2024, 2, 29, 19, 0, 0));
    // Each call by itself runs forward from 29 February to 1 March. What does not advance is the
    // payday compared with the entry already logged.
    SalaryLog::SaveLog(DateTime(2024, 2, 29, 19, 0, 0));
    EXPECT_FALSE(log.Contains("did not advance"));

    RemoteConfigManager& config = engine::GameObject::Create("config").AddComponent<RemoteConfigManager>();
    config.SetSendSalaryLog(true);
    SalaryLog::SaveLog(DateTime(2024, 2, 29, 19, 0, 0));
    EXPECT_TRUE(log.Contains("did not advance"));
    // The report does not hold the entry back: all three calls are logged.
    EXPECT_EQ(gameData->salaryLogList.size(), 3u);
}

TEST_F(SalaryLogTest, WithoutASavedGameNothingIsLogged) {
    // The fixture still owns the game data, but code going through the singleton finds none, and
    // both calls must return quietly.
    Singleton::Instance().gameDataManager.reset();
    SalaryLog::SaveLog(DateTime(2024, 2, 29, 19, 0, 0));
    HRManager::UpdateStates();
    EXPECT_FALSE(log.Contains("SalaryLog.SaveLog()"));
}

}  // namespace
}  // namespace personnel::testing
