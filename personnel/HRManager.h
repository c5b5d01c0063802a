#pragma once
// The staff service, holding no state of its own: the employees live in the saved lists (outside, or inside a
// workshop) and the links on the machines. The payday calendar: every salary falls due at SALARY_TIME each day,
// except that on the day the game was started a payday fewer than NOT_SALARY_FIRST_DAY_OFFSET hours away is skipped.
// Hiring, placing a new hire at the machines, freeing staff from machines, the staff lists and counts, and the
// payday guard before purchases.
//
// Split by concern: HRManager.cpp (calendar, lists, freeing, the player's choice), HRManagerAttach.cpp (bringing a
// man to a machine), HRManagerHire.cpp (hiring and placing), HRManagerCounts.cpp (counts and upkeep) and
// HRManagerSalary.cpp (the tick and the payday guard).
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "core/utils/GameEnums.h"
#include "engine/time/DateTime.h"
#include "personnel/ManType.h"

class ItemDescription;
class ManDescription;
class ManState;
class MachineController;
class MachineState;
class WorkshopState;

class HRManager {
public:
    // Every salary falls due at this hour.
    static constexpr std::int32_t SALARY_TIME = 19;
    // On the game's first day a payday fewer hours away than this is skipped.
    static constexpr std::int32_t NOT_SALARY_FIRST_DAY_OFFSET = 6;
    // The most machines one engineer serves.
    static constexpr std::int32_t ENGINEER_MACHINE_SERVICE = 3;
    // The level filter that takes every level.
    static constexpr std::int32_t ANY_EMPL_LEVEL = -1;
    static constexpr std::string_view RECRUIT_TRANS_ID = "TR_ID_28";
    static constexpr std::string_view SALARY_WARNING_LABEL = "LBLW0164";
    static constexpr std::string_view SALARY_WARNING_GO_LABEL = "LBLX0061";
    static constexpr std::string_view SALARY_WARNING_CANCEL_LABEL = "LBLX0062";

    using Action = std::function<void()>;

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
    // The latest payday moment at t: today's once it has come (on the start day of a game started from 13:00 on,
    // all day, as that payday was skipped), else yesterday's.
    static engine::DateTime GetCurrentWithTimeSalaryPaymentDateTime(engine::DateTime t);
    // The next payday moment after t: today's while it is still to come (and not skipped on the start day of a
    // game started from 13:00 on), else tomorrow's.
    static engine::DateTime GetNextSalaryTime(engine::DateTime t);
    // The day after the last payday charged; the largest date-time (never) without a saved game or past the
    // calendar's end, the latter logged.
    static engine::DateTime GetNextSalaryPaymentDateTime();

    // Every hired employee, those outside the workshops first, then each workshop's in workshopList order; empty
    // without a saved game.
    static std::vector<std::shared_ptr<ManState>> GetEmpsList();
    // Those of one kind at manLvl or above; ANY_EMPL_LEVEL takes every level.
    static std::vector<std::shared_ptr<ManState>> GetEmpsList(ManType manType, std::int32_t manLvl);
    // The first workshop whose staff holds him; nullptr when he stands outside.
    static std::shared_ptr<WorkshopState> FindWorkshopByManState(const ManState& manState);

    // Counts over all staff and workshops: of one kind when byType, else all but the repairers.
    static std::int32_t CalcAllEmpl(bool byType, ManType manType);
    // Everyone, the repairers too: the top panel's counter.
    static std::int32_t CalcAllEmpl4EmplPanel();
    // The machines in all workshops that are not robots.
    static std::int32_t CalcNeedWorkers();
    // The engineers all workshops need, each workshop counted on its own (NeedEngineersRule).
    static std::int32_t CalcNeedEngineers();
    // The rule for one workshop, over its machines' required levels: one engineer per three machines of a level,
    // an engineer part-filled at one level also taking what is left over from the levels below while he then serves
    // no more than three.
    static std::int32_t NeedEngineersRule(const std::vector<std::int32_t>& machineLevels);
    // Once per saved game (checkMCnt): each engineer's maintainedMachineCount becomes the number of machines naming
    // him. Failures are swallowed.
    static void ValidateAndFixMaintainedMachineCount();
    // Default names follow a language change; a failure is logged.
    static void TranslateEmplNames();

    // Hires one employee of the entry: a candidate is taken from the pool, the prorated salary charged, and only
    // once the charge went through is he added (outside) and, with findMachine, placed at free machines of the
    // shown workshop. nullptr when the pool holds no candidate ("LBLW0151"), the price now is not at hand (the
    // add-money dialog, "LBLY0419"), his id clashes (logged) or the charge is refused; then nothing is charged.
    static std::shared_ptr<ManState> RecruitMan(ManDescription& manDescription, bool updateOrderInfoWindow,
                                                bool findMachine);
    // The first machine of the shown workshop free for him (his role empty there, a level he has, no robot for a
    // worker); nullptr for a repairer or when none is.
    static std::shared_ptr<MachineState> FindMachine4NewMan(const ManState& manState);
    // Sends a man out of his workshop to the outside list; nothing when no workshop holds him.
    static void MoveToOutsideMan(ManState& manState);
    // Links the man to the machine and brings him there; no workshop means the shown one. The view is not used.
    // A man from outside joins the workshop; one already inside moves only when the player chose him.
    static void AttachMan2Machine(const std::shared_ptr<ManState>& manState, MachineController* machineController,
                                  const std::shared_ptr<MachineState>& machineState,
                                  std::shared_ptr<WorkshopState> workshopState, bool selectManMode);
    // Frees the machine's employee of that role: a worker or engineer loses his salary stop reasons there and the
    // link with its debt time, a repairer the link and the repair under way; he then recomputes his status.
    static void SetFreeEmplMachine(MachineState& machineState, ManType manType);
    // Frees worker, engineer and repairer of a machine leaving the workshop, then spreads the free staff over the
    // shown workshop's machines.
    static void SetFreeEmplsMachine(MachineState& machineState);
    // The player's choice of a man for a machine: the machine's employee of his kind is released, he leaves his
    // other machines as his kind does (an engineer keeps up to two), then he is attached. Nothing for a man busy in
    // an order or bound to another workshop's order.
    static void SelectEmpl4Machine(const std::shared_ptr<ManState>& manState,
                                   const std::shared_ptr<MachineState>& machineState);

    // The once-a-second salary pass: once a payday has come since the last one charged, every employee is owed
    // for the paydays missed, the calendar moves to the latest and the advance is logged.
    static void UpdateStates();
    // Calendar days from the date of `from` to the date of `to`; 0 when `to` is not later.
    static std::int32_t CalendarDays(engine::DateTime from, engine::DateTime to);
    // Anyone owed salary; false on a failure.
    static bool HasSalaryDebt();
    // How many employees are owed salary; it prices the pay-all service.
    static std::int32_t CountAllEmplsSalaryDebt();
    // Pays every debt, each as its own salary, then the pay-all fee ("TR_ID_38"); nothing changes, with a message,
    // when nobody is owed ("LBLY0474") or the money falls short ("LBLY0475").
    static void PaySalaryAll();
    static constexpr std::string_view PAY_ALL_TRANS_ID = "TR_ID_38";
    static constexpr std::string_view PAY_ALL_NOBODY_OWED_LABEL = "LBLY0474";
    static constexpr std::string_view PAY_ALL_NOT_ENOUGH_LABEL = "LBLY0475";
    // The payday guard before a purchase: when payday is less than salaryMoneyValidationMin seconds away and the
    // purchase would leave less than the coming salaries that the player could pay now, he is asked first ("LBLW0164");
    // otherwise the action runs at once.
    static void ValidateCommitTransBeforeSalary(Action action, double agPrice, double auPrice);
    // The entry's truncated RUB price when currency is RUB or allCurrency, its Gold price when Gold or allCurrency.
    static void ValidateCommitTransBeforeSalary(Action action, const ItemDescription& itemDescription,
                                                Currency currency, bool allCurrency);
    // A bare price in one currency; Rb never meets the guard.
    static void ValidateCommitTransBeforeSalary(Action action, double price, Currency currency);
    // What the guard decides, over plain facts.
    struct SalaryGuardFacts {
        double agPrice = 0.0;
        double auPrice = 0.0;
        std::int32_t salaryMoneyValidationMin = 0;
        double secondsToPayday = 0.0;
        double moneyRub = 0.0;
        double moneyGold = 0.0;
        double salaryRub = 0.0;
        double salaryGold = 0.0;
    };
    static bool NeedSalaryWarning(const SalaryGuardFacts& facts);
};
