/*
 * Works out the paydays and moves staff between machines, workshops and the outside list. The
 * payday functions turn a time into the payday of its calendar day and then choose that day or a
 * neighbour. A man stands in workersOutsideList or in a workshop's workersInsideList, while
 * machines point to him by id, so a release may have to change both sides. SelectEmpl4Machine
 * first releases the machine's present holder, then the chosen man from his old post, and only
 * then attaches him; SetFreeEmplMachine and MoveToOutsideMan release the holder.
 */
#include "personnel/HRManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "core/Singleton.h"
#include "core/save/GameDataManager.h"
#include "core/utils/DebugQuor.h"
#include "economy/OrderManager.h"
#include "factory/MachineManager.h"
#include "factory/MachineLinks.h"
#include "factory/MachineState.h"
#include "factory/WorkshopState.h"
#include "personnel/ManController.h"
#include "personnel/ManState.h"

namespace {

// From this hour on, the first day's payday is less than NOT_SALARY_FIRST_DAY_OFFSET hours away.
constexpr int FirstDaySkipHour = HRManager::SALARY_TIME - HRManager::NOT_SALARY_FIRST_DAY_OFFSET;

// The start day's payday was counted as paid when the game began (InitGetCurretSalaryPaymentDateTime): only a game
// started from FirstDaySkipHour on skips it. The hour of t does not decide, or a hire in the afternoon of a game begun
// in the morning would pay a whole day and still owe one at the evening's payday.
bool StartDaySkipsPayday(engine::DateTime t) {
    const GameDataManager* gameData = GameDataManager::Instance();
    return gameData && gameData->startGame.Date() == t.Date() && gameData->startGame.Hour() >= FirstDaySkipHour;
}

// Today's payday is behind t: it has come, or it is the first day's skipped one.
bool TodaysPaydayPassed(engine::DateTime t) { return t.Hour() >= HRManager::SALARY_TIME || StartDaySkipsPayday(t); }

// The workshop whose machines hold it; nullptr for a machine in no workshop.
std::shared_ptr<WorkshopState> FindWorkshopByMachine(const MachineState& machine) {
    return MachineLinks::WorkshopOf(machine);
}

// An engineer who keeps other machines of the shown workshop walks to the first of them.
void WalkToNextMachine(ManState& engineer) {
    const std::shared_ptr<WorkshopState> workshop = Singleton::Instance().workshopState;
    ManController* figure = engineer.GetController<ManController>(false);
    if (!workshop || !figure) return;
    for (const auto& machine : workshop->machinesInsideList) {
        if (machine && machine->engineerId == engineer.sceneObjectId) {
            figure->SetPath({machine->GetEmplPos(ManType::Engineer)}, false);
            return;
        }
    }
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

// The last payday a new game counts as paid. If SALARY_TIME were 18 and FirstDaySkipHour 12, a
// start at 11:59 would give yesterday 18:00, so the first pay falls due today; a start at 12:00
// would give today 18:00 and the first pay tomorrow.
engine::DateTime HRManager::InitGetCurretSalaryPaymentDateTime() {
    const engine::DateTime now = Singleton::CurrentDateTime();
    const engine::DateTime today = InitGetCurretSalaryPaymentDateTime(now);
    return now.Hour() >= FirstDaySkipHour ? today : today.AddDays(-1);
}

bool HRManager::IsStartGameDate(engine::DateTime t) {
    const GameDataManager* gameData = GameDataManager::Instance();
    return gameData && gameData->startGame.Date() == t.Date();
}

// The latest payday that counts as passed, always one day before GetNextSalaryTime for the same t.
// If payday were at 18:00, 17:59 would give yesterday's and 18:00 today's; on a start day that
// skips its payday both give today's.
engine::DateTime HRManager::GetCurrentWithTimeSalaryPaymentDateTime(engine::DateTime t) {
    const engine::DateTime today = GetCurretSalaryPaymentDateTime(t);
    return TodaysPaydayPassed(t) ? today : today.AddDays(-1);
}

engine::DateTime HRManager::GetNextSalaryTime(engine::DateTime t) {
    const engine::DateTime today = GetCurretSalaryPaymentDateTime(t);
    return TodaysPaydayPassed(t) ? today.AddDays(1) : today;
}

// Counts from the saved last payment and not from the clock, so the result lies in the past when
// that payment is more than a day old. Without a game, or when the date cannot be advanced,
// MaxValue stands for a payday that does not come.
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
    const GameDataManager* gameData = GameDataManager::Instance();
    if (!gameData) return list;
    list = gameData->workersOutsideList;
    for (const auto& workshop : gameData->workshopList)
        if (workshop) list.insert(list.end(), workshop->workersInsideList.begin(), workshop->workersInsideList.end());
    // Nulls go here, and the filtering overload relies on that when it reads man without a check.
    std::erase(list, nullptr);
    return list;
}

std::vector<std::shared_ptr<ManState>> HRManager::GetEmpsList(ManType manType, std::int32_t manLvl) {
    std::vector<std::shared_ptr<ManState>> list = GetEmpsList();
    // The level is a minimum: asking for 2 keeps levels 2 and up, and ANY_EMPL_LEVEL drops the
    // level test.
    std::erase_if(list, [&](const std::shared_ptr<ManState>& man) {
        return man->manType != manType || (manLvl != ANY_EMPL_LEVEL && man->lvl < manLvl);
    });
    return list;
}

std::shared_ptr<WorkshopState> HRManager::FindWorkshopByManState(const ManState& manState) {
    const GameDataManager* gameData = GameDataManager::Instance();
    if (!gameData) return nullptr;
    for (const auto& workshop : gameData->workshopList) {
        if (!workshop) continue;
        for (const auto& man : workshop->workersInsideList)
            if (man && man->sceneObjectId == manState.sceneObjectId) return workshop;
    }
    return nullptr;
}

void HRManager::MoveToOutsideMan(ManState& manState) {
    try {
        GameDataManager* gameData = GameDataManager::Instance();
        const std::shared_ptr<WorkshopState> workshop = FindWorkshopByManState(manState);
        // A man already outside is in no workshop, so a repeated call ends here and does not list
        // him twice.
        if (!gameData || !workshop) return;
        auto& inside = workshop->workersInsideList;
        const auto found = std::ranges::find_if(
            inside, [&](const auto& man) { return man && man->sceneObjectId == manState.sceneObjectId; });
        // The copy is taken before the erase, which invalidates found and ends the list's
        // ownership of the man.
        const std::shared_ptr<ManState> man = *found;
        inside.erase(found);
        man->inTransit = true;
        gameData->workersOutsideList.push_back(man);
        MachineLinks::Changed();
        if (ManController* figure = man->GetController<ManController>(false))
            figure->SetPath({figure->GetSpawnPos()}, true);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("HRManager.MoveToOutsideMan() | {0}", error.what()));
    }
}

void HRManager::SetFreeEmplMachine(MachineState& machineState, ManType manType) {
    try {
        // Fetched first, since the id that ties him to the machine is cleared below while he is
        // still needed for the move and the new status.
        const std::shared_ptr<ManState> man = machineState.GetEmplState(manType);
        switch (manType) {
            case ManType::Worker:
            case ManType::Engineer:
                if (man) machineState.DelStopReason(man.get(), MachineStatus::EmplDebtSalary, true);
                MachineLinks::Changed();
                if (manType == ManType::Worker) {
                    machineState.workerId.clear();
                    machineState.workerDebtSalaryTime = engine::DateTime::MinValue();
                    if (man) MoveToOutsideMan(*man);
                } else {
                    // Cleared before WalkToNextMachine, which could otherwise pick this same
                    // machine again.
                    machineState.engineerId.clear();
                    machineState.engineerDebtSalaryTime = engine::DateTime::MinValue();
                    // An engineer can keep several machines, so he leaves only with the last one:
                    // a count of 2 falls to 1 and he walks on, a count of 1 falls to 0 and he goes
                    // outside.
                    if (man && --man->maintainedMachineCount <= 0) {
                        man->maintainedMachineCount = 0;
                        MoveToOutsideMan(*man);
                    } else if (man) {
                        WalkToNextMachine(*man);
                    }
                }
                break;
            case ManType::Repairer:
                machineState.repairerId.clear();
                machineState.isRepaired = false;
                machineState.ResetCurrentRepairer();
                if (man) MoveToOutsideMan(*man);
                break;
            default:
                DebugQuor::LogError(fmt::format("Неизвестный тип рабочего {0}", static_cast<std::int32_t>(manType)));
                return;
        }
        // Done last, when the machine and the staff lists already show the release.
        if (man) man->CalcNewStatus();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("HRManager.SetFreeEmplMachine() | {0}", error.what()));
    }
}

void HRManager::SetFreeEmplsMachine(MachineState& machineState) {
    try {
        for (const ManType manType : {ManType::Worker, ManType::Engineer, ManType::Repairer})
            SetFreeEmplMachine(machineState, manType);
        MachineManager::FindEmpls4FreeMachines();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("HRManager.SetFreeEmplsMachine() | {0}", error.what()));
    }
}

void HRManager::SelectEmpl4Machine(const std::shared_ptr<ManState>& manState,
                                   const std::shared_ptr<MachineState>& machineState) {
    try {
        if (!manState || !machineState || manState->IsBusyInOrder()) return;
        const std::shared_ptr<WorkshopState> machineWorkshop = FindWorkshopByMachine(*machineState);
        const std::string machineWorkshopId = machineWorkshop ? machineWorkshop->workshopId : std::string();
        if (!manState->IsAvailableInWorkshop(machineWorkshopId)) return;
        ManState& man = *manState;
        if (const std::shared_ptr<ManState> previous = machineState->GetEmplState(man.manType)) {
            // The previous man's order is handled while he still holds the machine; the release
            // below clears his id there and can send him outside.
            if (machineState->HasOrder())
                OrderManager::Instance().SetOrderId2ManState(previous.get(), machineState->OrderId(), true,
                                                              machineState.get());
            SetFreeEmplMachine(*machineState, previous->manType);
        }
        // Looked up after the release above: if the chosen man held this very machine, he may just
        // have been moved outside, and an earlier answer would be out of date.
        const std::shared_ptr<WorkshopState> manWorkshop = FindWorkshopByManState(man);
        // A man inside another workshop is freed whatever he holds. Otherwise he is freed only if
        // he still has machines, with the second flag set for engineers alone; a man with neither
        // goes straight to the attaching.
        if (manWorkshop && manWorkshop != machineWorkshop)
            man.SetFree(false, false, true);
        else if (!MachineManager::GetMachineList4ManState(man).empty())
            man.SetFree(false, man.manType == ManType::Engineer, false);
        // Attached only after the releases, so that they cannot undo the new link.
        AttachMan2Machine(manState, nullptr, machineState, nullptr, true);
        machineState->RecalcOrderStopIntervalsForMachine(true);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("HRManager.SelectEmpl4Machine() | {0}", error.what()));
    }
}
