#pragma once
// The staff service. So far the payday calendar that the saved state needs when it is created and migrated.
#include <cstdint>

#include "engine/time/DateTime.h"

class HRManager {
public:
    // Every salary falls due at this hour.
    static constexpr std::int32_t SALARY_TIME = 19;
    // On the game's first day a payday fewer hours away than this is skipped.
    static constexpr std::int32_t NOT_SALARY_FIRST_DAY_OFFSET = 6;

    // The payday moment on the date of t.
    static engine::DateTime GetCurretSalaryPaymentDateTime(engine::DateTime t);
    static engine::DateTime InitGetCurretSalaryPaymentDateTime(engine::DateTime t);
    // Today's payday moment.
    static engine::DateTime GetCurretSalaryPaymentDateTime();
    // The last payday a new game counts as already paid: today's when it is less than
    // NOT_SALARY_FIRST_DAY_OFFSET hours away or past, else yesterday's.
    static engine::DateTime InitGetCurretSalaryPaymentDateTime();
};
