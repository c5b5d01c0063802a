// The payday calendar that a new game and an old save start from.
#include "personnel/HRManager.h"

#include <gtest/gtest.h>

#include <vector>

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

}  // namespace
}  // namespace core::testing
