// The payday calendar: the moment a new game and an old save start from, the latest and the next payday at any
// time (a game begun fewer than six hours before its first payday skipping it), and the next payday the saved state
// is due.
#include "personnel/HRManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "core/save/GameDataManager.h"
#include "tests/support/GameTest.h"

namespace core::testing {
namespace {

using engine::DateTime;

class HRManagerTest : public joinery::testing::GameTest {
protected:
    void SetNow(DateTime local) { clock->SetDeviceTime(local); }
};

TEST_F(HRManagerTest, PaydayIsSevenInTheEveningOfTheGivenDate) {
    for (const DateTime t :
         {DateTime(2024, 3, 1), DateTime(2024, 3, 1, 18, 59, 59, 999), DateTime(2024, 3, 1, 23, 30)}) {
        EXPECT_EQ(HRManager::GetCurretSalaryPaymentDateTime(t), DateTime(2024, 3, 1, 19, 0, 0));
        EXPECT_EQ(HRManager::InitGetCurretSalaryPaymentDateTime(t), DateTime(2024, 3, 1, 19, 0, 0));
    }
}

TEST_F(HRManagerTest, TodaysPaydayFollowsTheDeviceClock) {
    SetNow(DateTime(2024, 12, 31, 8, 0, 0));
    EXPECT_EQ(HRManager::GetCurretSalaryPaymentDateTime(), DateTime(2024, 12, 31, 19, 0, 0));
}

TEST_F(HRManagerTest, ANewGameSkipsAPaydayLessThanSixHoursAway) {
    struct Case {
        DateTime now;
        DateTime lastPaid;
    };
    const std::vector<Case> cases = {
        {DateTime(2024, 3, 1, 0, 0, 0), DateTime(2024, 2, 29, 19, 0, 0)},
        {DateTime(2024, 3, 1, 12, 59, 59), DateTime(2024, 2, 29, 19, 0, 0)},
        {DateTime(2024, 3, 1, 13, 0, 0), DateTime(2024, 3, 1, 19, 0, 0)},
        {DateTime(2024, 3, 1, 21, 0, 0), DateTime(2024, 3, 1, 19, 0, 0)},
        {DateTime(2024, 1, 1, 9, 0, 0), DateTime(2023, 12, 31, 19, 0, 0)},
    };
    for (const Case& c : cases) {
        SetNow(c.now);
        EXPECT_EQ(HRManager::InitGetCurretSalaryPaymentDateTime(), c.lastPaid) << c.now.Hour();
    }
}

class SalaryCalendarTest : public HRManagerTest {
protected:
    SalaryCalendarTest() {
        gameData->startGame = DateTime(2024, 3, 1, 10, 0, 0);
        Singleton::Instance().gameDataManager = gameData;
    }

    std::shared_ptr<GameDataManager> gameData = GameDataManager::Create();
};

TEST_F(SalaryCalendarTest, TheLatestAndTheNextPaydayTurnAtSeven) {
    struct Case {
        const char* what;
        DateTime t;
        DateTime latest;
        DateTime next;
    };
    const std::vector<Case> cases = {
        {"a morning", DateTime(2024, 3, 2, 8, 0, 0), DateTime(2024, 3, 1, 19, 0, 0), DateTime(2024, 3, 2, 19, 0, 0)},
        {"one o'clock on a later day", DateTime(2024, 3, 2, 13, 0, 0), DateTime(2024, 3, 1, 19, 0, 0),
         DateTime(2024, 3, 2, 19, 0, 0)},
        {"a second before payday", DateTime(2024, 3, 2, 18, 59, 59), DateTime(2024, 3, 1, 19, 0, 0),
         DateTime(2024, 3, 2, 19, 0, 0)},
        {"payday itself", DateTime(2024, 3, 2, 19, 0, 0), DateTime(2024, 3, 2, 19, 0, 0),
         DateTime(2024, 3, 3, 19, 0, 0)},
        {"before midnight", DateTime(2024, 3, 2, 23, 59, 59), DateTime(2024, 3, 2, 19, 0, 0),
         DateTime(2024, 3, 3, 19, 0, 0)},
        {"midnight", DateTime(2024, 3, 3, 0, 0, 0), DateTime(2024, 3, 2, 19, 0, 0), DateTime(2024, 3, 3, 19, 0, 0)},
        {"the first day before one", DateTime(2024, 3, 1, 12, 59, 59), DateTime(2024, 2, 29, 19, 0, 0),
         DateTime(2024, 3, 1, 19, 0, 0)},
        // Begun at ten, the first day keeps its payday whatever the hour.
        {"the first day at one", DateTime(2024, 3, 1, 13, 0, 0), DateTime(2024, 2, 29, 19, 0, 0),
         DateTime(2024, 3, 1, 19, 0, 0)},
        {"the first day at two", DateTime(2024, 3, 1, 14, 0, 0), DateTime(2024, 2, 29, 19, 0, 0),
         DateTime(2024, 3, 1, 19, 0, 0)},
        {"the first day's evening", DateTime(2024, 3, 1, 20, 0, 0), DateTime(2024, 3, 1, 19, 0, 0),
         DateTime(2024, 3, 2, 19, 0, 0)},
        {"new year's eve", DateTime(2024, 12, 31, 19, 30, 0), DateTime(2024, 12, 31, 19, 0, 0),
         DateTime(2025, 1, 1, 19, 0, 0)},
        {"new year's night", DateTime(2025, 1, 1, 0, 30, 0), DateTime(2024, 12, 31, 19, 0, 0),
         DateTime(2025, 1, 1, 19, 0, 0)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HRManager::GetCurrentWithTimeSalaryPaymentDateTime(c.t), c.latest) << c.what;
        EXPECT_EQ(HRManager::GetNextSalaryTime(c.t), c.next) << c.what;
    }
}

TEST_F(SalaryCalendarTest, AGameBegunFromOneOClockSkipsItsFirstPaydayAllThatDay) {
    struct Case {
        DateTime start;
        DateTime t;
        DateTime latest;
        DateTime next;
    };
    const std::vector<Case> cases = {
        {DateTime(2024, 3, 1, 13, 0, 0), DateTime(2024, 3, 1, 13, 0, 0), DateTime(2024, 3, 1, 19, 0, 0),
         DateTime(2024, 3, 2, 19, 0, 0)},
        {DateTime(2024, 3, 1, 13, 0, 0), DateTime(2024, 3, 1, 18, 59, 59), DateTime(2024, 3, 1, 19, 0, 0),
         DateTime(2024, 3, 2, 19, 0, 0)},
        {DateTime(2024, 3, 1, 16, 30, 0), DateTime(2024, 3, 1, 17, 0, 0), DateTime(2024, 3, 1, 19, 0, 0),
         DateTime(2024, 3, 2, 19, 0, 0)},
        {DateTime(2024, 3, 1, 12, 59, 59), DateTime(2024, 3, 1, 13, 0, 0), DateTime(2024, 2, 29, 19, 0, 0),
         DateTime(2024, 3, 1, 19, 0, 0)},
        // The day after is an ordinary day.
        {DateTime(2024, 3, 1, 13, 0, 0), DateTime(2024, 3, 2, 14, 0, 0), DateTime(2024, 3, 1, 19, 0, 0),
         DateTime(2024, 3, 2, 19, 0, 0)},
    };
    for (const Case& c : cases) {
        gameData->startGame = c.start;
        EXPECT_EQ(HRManager::GetCurrentWithTimeSalaryPaymentDateTime(c.t), c.latest) << c.start.Hour() << " " << c.t.Hour();
        EXPECT_EQ(HRManager::GetNextSalaryTime(c.t), c.next) << c.start.Hour() << " " << c.t.Hour();
    }
}

TEST_F(SalaryCalendarTest, WithoutASavedGameNoDayIsTheFirst) {
    Singleton::Instance().gameDataManager.reset();
    const DateTime firstDayAtTwo(2024, 3, 1, 14, 0, 0);
    EXPECT_FALSE(HRManager::IsStartGameDate(firstDayAtTwo));
    EXPECT_EQ(HRManager::GetCurrentWithTimeSalaryPaymentDateTime(firstDayAtTwo), DateTime(2024, 2, 29, 19, 0, 0));
    EXPECT_EQ(HRManager::GetNextSalaryTime(firstDayAtTwo), DateTime(2024, 3, 1, 19, 0, 0));
}

TEST_F(SalaryCalendarTest, TheNextPaydayDueIsTheDayAfterTheLastOneCharged) {
    gameData->lastSalaryPaymentDateTime = DateTime(2024, 2, 29, 19, 0, 0);
    EXPECT_EQ(HRManager::GetNextSalaryPaymentDateTime(), DateTime(2024, 3, 1, 19, 0, 0));

    // A save naming the calendar's last day has no payday after it.
    gameData->lastSalaryPaymentDateTime = DateTime::MaxValue();
    EXPECT_EQ(HRManager::GetNextSalaryPaymentDateTime(), DateTime::MaxValue());
    EXPECT_TRUE(log.Contains("HRManager.GetNextSalaryPaymentDateTime()"));

    Singleton::Instance().gameDataManager.reset();
    EXPECT_EQ(HRManager::GetNextSalaryPaymentDateTime(), DateTime::MaxValue());
}

}  // namespace
}  // namespace core::testing
