#include "personnel/HRManager.h"

#include <fmt/format.h>

#include <exception>

#include "core/Singleton.h"
#include "core/save/GameDataManager.h"
#include "core/utils/DebugQuor.h"
#include "factory/MachineState.h"
#include "personnel/ManState.h"

namespace {

// From this hour on, the first day's payday is less than NOT_SALARY_FIRST_DAY_OFFSET hours away.
constexpr int FirstDaySkipHour = HRManager::SALARY_TIME - HRManager::NOT_SALARY_FIRST_DAY_OFFSET;

// Today's payday is behind t: it has come, or it is the first day's skipped one.
bool TodaysPaydayPassed(engine::DateTime t) {
    return t.Hour() >= HRManager::SALARY_TIME || (t.Hour() >= FirstDaySkipHour && HRManager::IsStartGameDate(t));
}

}  // namespace

engine::DateTime HRManager::GetCurretSalaryPaymentDateTime(engine::DateTime t) {
    return t.Date().AddHours(SALARY_TIME);
}

engine::DateTime HRManager::InitGetCurretSalaryPaymentDateTime(engine::DateTime t) {
    return GetCurretSalaryPaymentDateTime(t);
}

engine::DateTime HRManager::GetCurretSalaryPaymentDateTime() {
    return GetCurretSalaryPaymentDateTime(Singleton::CurrentDateTime());
}

engine::DateTime HRManager::InitGetCurretSalaryPaymentDateTime() {
    const engine::DateTime now = Singleton::CurrentDateTime();
    const engine::DateTime today = InitGetCurretSalaryPaymentDateTime(now);
    return now.Hour() >= FirstDaySkipHour ? today : today.AddDays(-1);
}

bool HRManager::IsStartGameDate(engine::DateTime t) {
    const GameDataManager* gameData = GameDataManager::Instance();
    return gameData && gameData->startGame.Date() == t.Date();
}

engine::DateTime HRManager::GetCurrentWithTimeSalaryPaymentDateTime(engine::DateTime t) {
    const engine::DateTime today = GetCurretSalaryPaymentDateTime(t);
    return TodaysPaydayPassed(t) ? today : today.AddDays(-1);
}

engine::DateTime HRManager::GetNextSalaryTime(engine::DateTime t) {
    const engine::DateTime today = GetCurretSalaryPaymentDateTime(t);
    return TodaysPaydayPassed(t) ? today.AddDays(1) : today;
}

engine::DateTime HRManager::GetNextSalaryPaymentDateTime() {
    const GameDataManager* gameData = GameDataManager::Instance();
    if (!gameData) return engine::DateTime::MaxValue();
    try {
        return gameData->lastSalaryPaymentDateTime.AddDays(1);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("HRManager.GetNextSalaryPaymentDateTime() | {0}", error.what()));
        return engine::DateTime::MaxValue();
    }
}

std::vector<std::shared_ptr<ManState>> HRManager::GetEmpsList() {
    std::vector<std::shared_ptr<ManState>> list;
    if (const GameDataManager* gameData = GameDataManager::Instance()) list = gameData->workersOutsideList;
    // UNWIRED: WorkshopState.workersInsideList (then the staff inside each workshop, in workshop order)
    return list;
}

std::vector<std::shared_ptr<ManState>> HRManager::GetEmpsList(ManType manType, std::int32_t manLvl) {
    std::vector<std::shared_ptr<ManState>> list = GetEmpsList();
    std::erase_if(list, [&](const std::shared_ptr<ManState>& man) {
        return !man || man->manType != manType || (manLvl != -1 && man->lvl != manLvl);
    });
    return list;
}

void HRManager::SetFreeEmplMachine(MachineState& machineState, ManType manType) {
    try {
        const std::shared_ptr<ManState> man = machineState.GetEmplState(manType);
        switch (manType) {
            case ManType::Worker:
            case ManType::Engineer:
                if (man) machineState.DelStopReason(man.get(), MachineStatus::EmplDebtSalary, true);
                if (manType == ManType::Worker) {
                    machineState.workerId.clear();
                    machineState.workerDebtSalaryTime = engine::DateTime::MinValue();
                } else {
                    machineState.engineerId.clear();
                    machineState.engineerDebtSalaryTime = engine::DateTime::MinValue();
                    // UNWIRED: MachineManager.GetMachineList4ManState (an engineer with other machines walks to
                    // the next one)
                }
                break;
            case ManType::Repairer:
                machineState.repairerId.clear();
                machineState.isRepaired = false;
                machineState.ResetCurrentRepairer();
                break;
            default:
                DebugQuor::LogError(fmt::format("Неизвестный тип рабочего {0}", static_cast<std::int32_t>(manType)));
                return;
        }
        // UNWIRED: HRManager.MoveToOutsideMan (a man left without machines walks out of the workshop)
        if (man) man->CalcNewStatus();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("HRManager.SetFreeEmplMachine() | {0}", error.what()));
    }
}
