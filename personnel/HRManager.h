#pragma once
// The staff service. So far the payday calendar: every salary falls due at SALARY_TIME each day, except that on the
// day the game was started a payday fewer than NOT_SALARY_FIRST_DAY_OFFSET hours away is skipped; the staff lists,
// and freeing an employee from one machine.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/time/DateTime.h"
#include "personnel/ManType.h"

class ManState;
class MachineState;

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
    // A saved game exists and was started on the date of t.
    static bool IsStartGameDate(engine::DateTime t);
    // The latest payday moment at t: today's once it has come (on the first day from the skipped hours on),
    // else yesterday's.
    static engine::DateTime GetCurrentWithTimeSalaryPaymentDateTime(engine::DateTime t);
    // The next payday moment after t: today's while it is still to come (and not skipped on the first day), else
    // tomorrow's.
    static engine::DateTime GetNextSalaryTime(engine::DateTime t);
    // The day after the last payday charged; the largest date-time (never) without a saved game or past the
    // calendar's end, the latter logged.
    static engine::DateTime GetNextSalaryPaymentDateTime();

    // Every hired employee, those outside the workshops first; empty without a saved game.
    static std::vector<std::shared_ptr<ManState>> GetEmpsList();
    // Those of one kind and level; level -1 takes every level.
    static std::vector<std::shared_ptr<ManState>> GetEmpsList(ManType manType, std::int32_t manLvl);
    // Frees the machine's employee of that role: a worker or engineer loses his salary stop reasons there and the
    // link with its debt time, a repairer the link and the repair under way; he then recomputes his status.
    static void SetFreeEmplMachine(MachineState& machineState, ManType manType);
};
