// Repairs and overhauls of a machine by a repairer, and their forecasts.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/settings/RemoteConfigManager.h"
#include "core/sound/SoundManager.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/TextFormat.h"
#include "factory/MachineImproveHelper.h"
#include "factory/MachineManager.h"
#include "factory/MachineState.h"
#include "factory/WorkshopState.h"
#include "personnel/HRManager.h"
#include "personnel/HeadEmplDescriptionRoles.h"
#include "personnel/ManDescription.h"
#include "story/NotifCenterDataManager.h"
#include "ui/EntityInfoWindowController.h"
#include "ui/InfoActionDialogController.h"
#include "windows/UIManager.h"
#include "windows/hud/BotButtonsController.h"
#include "windows/machine/WindowMachineStateController.h"

namespace {

// The default window and tab where repairers are hired.
constexpr int EMPLOYEE_SHOP_WINDOW = 1;
constexpr int REPAIRER_TAB = 2;

// Whole seconds, within 32 bits.
std::int32_t WholeSeconds(double seconds) {
    constexpr double most = std::numeric_limits<std::int32_t>::max();
    // NaN would pass through the clamp unchanged and make the cast undefined, so values that are
    // not finite become 0 first.
    if (!std::isfinite(seconds)) return 0;
    return static_cast<std::int32_t>(std::clamp(std::trunc(seconds), -most, most));
}

}  // namespace

// Units of work per second, shared by IncRepairTime() and IncRestoreTime(). The repairer's own
// speed applies if it is positive, otherwise REPAIR_PER_SEC; the head mechanic's factor multiplies
// either one.
float MachineState::RepairRate() {
    const std::shared_ptr<ManState> repairer = CurrentRepairer();
    const std::shared_ptr<::ManDescription> entry = repairer ? repairer->ManDescription() : nullptr;
    const float speed = entry && entry->repairSpeed > 0.0f ? entry->repairSpeed : REPAIR_PER_SEC;
    return speed * HeadEmplDescription::HeadMechanic()->RepairSpeedFactor();
}

// Needs a repairer already attached: without one, or with a rate of zero, the answer is 0, which
// ForecastDateTime() turns into "no forecast". With 90 units left at 2 a second it gives 45.
std::int32_t MachineState::RemainingRepairSeconds(float units) {
    const std::shared_ptr<ManState> repairer = CurrentRepairer();
    const std::shared_ptr<::ManDescription> entry = repairer ? repairer->ManDescription() : nullptr;
    if (!entry) return 0;
    const float rate = entry->RestorePerSec();
    return rate > 0.0f ? WholeSeconds(units / rate) : 0;
}

// MinValue stands for "no end known", so zero or negative seconds do not produce a moment that is
// already past.
engine::DateTime MachineState::ForecastDateTime(std::int32_t seconds) {
    if (seconds <= 0) return engine::DateTime::MinValue();
    return Singleton::CurrentDateTime() + engine::TimeSpan::FromSeconds(seconds);
}

// The requested man wins if he may work. Otherwise byLevel searches from the highest level down,
// and without it the first suitable man in list order is taken. Among suitable men of levels 0, 1
// and 1, byLevel returns the first of level 1, the plain search the man of level 0.
std::shared_ptr<ManState> MachineState::FindFreeRepairer(const std::shared_ptr<ManState>& repairer, bool byLevel) {
    const GameDataManager* gameData = GameDataManager::Instance();
    if (!gameData) return nullptr;
    const auto& outside = gameData->workersOutsideList;
    const auto mayWork = [&](const std::shared_ptr<ManState>& man) {
        // The requested man gets the same test as the rest: he must be a repairer, be owed no
        // salary and still stand in the list of workers outside.
        return man && man->manType == ManType::Repairer && man->salaryDebt <= 0.0f &&
               std::ranges::find(outside, man) != outside.end();
    };
    if (mayWork(repairer)) return repairer;
    for (std::int32_t lvl = ::ManDescription::MAX_LVL; lvl >= 0; --lvl) {
        for (const auto& man : outside)
            if (mayWork(man) && (!byLevel || man->lvl == lvl)) return man;
        // Without byLevel the first pass has already tried everyone, so further levels would only
        // repeat it.
        if (!byLevel) break;
    }
    return nullptr;
}

// Offers to hire a repairer instead of starting the work. The count goes into the message only if
// countNotEnough is set; the message must then have a place for it.
void MachineState::ShowNotEnoughRepairer(std::string_view notEnoughRepairerMessage, bool countNotEnough,
                                         std::int32_t count, bool closeEntityInfo) {
    InfoActionDialogController* dialog = InfoActionDialogController::Instance();
    if (!dialog) return;
    const std::string message = LangManager::Translate(notEnoughRepairerMessage);
    // The dialog's callback can run long after this call, so it holds the machine weakly and does
    // not keep it alive. Going through lock() also gives null, not an exception, for a machine
    // that no shared_ptr owns.
    const std::weak_ptr<MachineState> self = std::static_pointer_cast<MachineState>(weak_from_this().lock());
    dialog->ShowDialog(countNotEnough ? TextFormat::Format(message, count) : message,
                       LangManager::Translate(HIRE_REPAIRER_LABEL),
                       LangManager::Translate(InfoActionDialogController::CANCEL_LABEL), [self, closeEntityInfo] {
                           if (EntityInfoWindowController* info = EntityInfoWindowController::Instance();
                               info && closeEntityInfo)
                               info->CloseIfActive();
                           if (WindowMachineStateController* machine = WindowMachineStateController::Instance())
                               machine->CloseIfActive();
                           if (UIManager* hub = UIManager::Instance())
                               hub->ShowDefaultWindow(EMPLOYEE_SHOP_WINDOW, REPAIRER_TAB);
                           // Remembers which machine the hiring was for; the weak handle may have
                           // expired by the time it is read.
                           MachineManager::machineStateRepair = self;
                       });
}

// Finds the workshop by searching every machine list for this object. The workshop stays null if
// setWorkshop is false or no list holds the machine. shared_from_this() throws for a machine not
// owned by a shared_ptr; RepairMachine() and RestoreMachine() catch that.
void MachineState::AttachRepairer(const std::shared_ptr<ManState>& repairer, bool setWorkshop) {
    std::shared_ptr<::WorkshopState> workshop;
    if (const GameDataManager* gameData = GameDataManager::Instance(); gameData && setWorkshop) {
        for (const auto& held : gameData->workshopList)
            if (held && std::ranges::find(held->machinesInsideList, shared_from_this()) != held->machinesInsideList.end())
                workshop = held;
    }
    HRManager::AttachMan2Machine(repairer, nullptr, std::static_pointer_cast<MachineState>(shared_from_this()),
                                 workshop, false);
}

// Returns true only once a repairer is attached and the first step of work has been made. Each
// refusal tells the player why and leaves the machine as it was.
bool MachineState::RepairMachine(bool setWorkshop, std::string_view notEnoughRepairerMessage, bool countNotEnough,
                                 bool clearNotifCenterMessage, const std::shared_ptr<ManState>& repairer) {
    try {
        // isRepaired means that work is under way, not that it is finished. Repair and overhaul
        // share the flag, so either one blocks the other.
        if (isRepaired) {
            InfoActionDialogController::ShowMessageStatic(REPAIR_UNDER_WAY_LABEL);
            return false;
        }
        if (!isBroken) {
            InfoActionDialogController::ShowMessageStatic(REPAIR_NOT_BROKEN_LABEL);
            return false;
        }
        // A breakdown gets the highest level available, unless the caller's own choice may work.
        const std::shared_ptr<ManState> chosen = FindFreeRepairer(repairer, true);
        if (!chosen) {
            ShowNotEnoughRepairer(notEnoughRepairerMessage, countNotEnough,
                                  BotButtonsController::CountBrokenMachinesNotRepaired(), false);
            return false;
        }
        if (WindowMachineStateController* machine = WindowMachineStateController::Instance()) machine->CloseIfActive();
        AttachRepairer(chosen, setWorkshop);
        // The flag is not set in this method; reading it again after AttachRepairer() shows
        // whether the attachment took hold. Without this check a forecast and progress would be
        // recorded for a repair nobody is doing.
        if (!isRepaired) return false;
        RecalcRepairedDateTime();
        IncRepairTime(true);
        if (clearNotifCenterMessage)
            if (NotifCenterDataManager* centre = NotifCenterDataManager::Instance())
                centre->SetIsReadMachineRepairTime();
        return true;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MachineState.RepairMachine() | {0}", error.what()));
        return false;
    }
}

// Advances the repair by rate times the seconds since the last tick: 30 seconds at 2 units a
// second add 60. With incValue false nothing is added, but completion is still checked and the
// tick moves on, so that stretch of time is not credited later.
void MachineState::IncRepairTime(bool incValue) {
    try {
        const auto model = GetMachineDescription();
        if (!model) return;
        const engine::DateTime now = Singleton::CurrentDateTime();
        const double elapsed = (now - repairLastTick).TotalSeconds();
        if (repairValue < 0.0f) repairValue = 0.0f;
        if (incValue) {
            float inc = static_cast<float>(RepairRate() * elapsed);
            // The negated test catches zero, negative and NaN amounts alike, so each step makes at
            // least one unit of progress. The cap comes after it, so a maxRepair below 1 still
            // limits the step.
            if (!(inc > 0.0f)) inc = 1.0f;
            if (inc > model->maxRepair) inc = model->maxRepair;
            repairValue += inc;
            // The repairer earns as much experience as the units added. He must get it before
            // SetBrokeValue(false), which frees him from the machine.
            if (const auto man = CurrentRepairer()) man->AddExp(inc);
        }
        // Finishing also resets repairValue to 0, so the next breakdown starts from nothing.
        if (repairValue >= model->maxRepair) SetBrokeValue(false);
        repairLastTick = now;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MachineState.IncRepairTime() | {0}", error.what()));
    }
}

// With 50 of 200 units done it returns 25 if isPercent is set and 0.25 if not. A missing
// description or a maxRepair that is not positive gives 0 instead of a division by zero.
float MachineState::RepairProgressPercent(bool isPercent) {
    const auto model = MachineDescription();
    if (!model || !(model->maxRepair > 0.0f)) return 0.0f;
    const float part = repairValue / model->maxRepair;
    return isPercent ? part * 100.0f : part;
}

// Seconds left at the attached repairer's rate; 0 can mean finished, no repairer or no
// description.
std::int32_t MachineState::RepairCurrentTimeInt() {
    const auto model = MachineDescription();
    return model ? RemainingRepairSeconds(model->maxRepair - repairValue) : 0;
}

std::string MachineState::RepairCurrentTimeStr() {
    return UIManager::Int2TimeStrWithNoDays(RepairCurrentTimeInt(), true);
}

// Call it after the repairer is attached: without one the remaining time is 0 and the field
// becomes MinValue.
void MachineState::RecalcRepairedDateTime() {
    try {
        repairedDateTime = ForecastDateTime(RepairCurrentTimeInt());
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MacnineState.RecalcRepairedDateTime() | {0}", error.what()));
    }
}

// Runs the same steps as RepairMachine(), but only for a machine whose status is FullDegradation,
// and it measures the work by GetRestoreTime() instead of maxRepair.
bool MachineState::RestoreMachine(bool setWorkshop, std::string_view notEnoughRepairerMessage, bool countNotEnough,
                                  const std::shared_ptr<ManState>& repairer) {
    try {
        if (isRepaired) {
            InfoActionDialogController::ShowMessageStatic(RESTORE_UNDER_WAY_LABEL);
            return false;
        }
        if (status != Status::FullDegradation) {
            InfoActionDialogController::ShowMessageStatic(RESTORE_NOT_WORN_LABEL);
            return false;
        }
        // Level is not considered here: the first free repairer in the list will do if the
        // requested one may not work.
        const std::shared_ptr<ManState> chosen = FindFreeRepairer(repairer, false);
        if (!chosen) {
            ShowNotEnoughRepairer(notEnoughRepairerMessage, countNotEnough,
                                  BotButtonsController::CountFullDegradationMachinesNotRepaired(false), true);
            return false;
        }
        AttachRepairer(chosen, setWorkshop);
        if (!isRepaired) return false;
        // The overhaul is counted from this moment. With a stale tick the first step would credit
        // time before the repairer came; with a fresh one it normally adds the minimum of 1 unit.
        restoreLastTick = Singleton::CurrentDateTime();
        // The forecast goes before the first step. If that step already finished the overhaul,
        // progress would be back at 0 and a later forecast could describe a whole new one.
        RecalcRestoredDateTime();
        IncRestoreTime(true);
        return true;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MachineState.RestoreMachine() | {0}", error.what()));
        return false;
    }
}

// The factor is a percentage of the life time: 10 with a life time of 36000 gives 3600 units. As
// LifeTime() includes the durability improvement, a better machine also takes more work to
// overhaul.
float MachineState::GetRestoreTime() {
    const RemoteConfigManager* config = RemoteConfigManager::Instance();
    const float factor =
        config ? config->MaxRestoreMachineFactor() : RemoteConfigManager::InitialMaxRestoreMachineFactor();
    return std::trunc(factor * static_cast<float>(LifeTime()) / 100.0f);
}

// The overhaul's counterpart of IncRepairTime(): it adds rate times elapsed seconds and calls
// Overhaul() when the total is reached. With incValue false it only checks for completion and
// moves the tick.
void MachineState::IncRestoreTime(bool incValue) {
    try {
        const engine::DateTime now = Singleton::CurrentDateTime();
        // If the clock went back, the tick is pulled to the present so that elapsed time is not
        // negative.
        if (restoreLastTick > now) restoreLastTick = now;
        if (currentRestoreValue < 0.0f) currentRestoreValue = 0.0f;
        const double elapsed = (now - restoreLastTick).TotalSeconds();
        const float total = GetRestoreTime();
        if (incValue) {
            float inc = static_cast<float>(RepairRate() * elapsed);
            if (inc > total) inc = total;
            // Here the minimum is applied after the cap, so even a total of 0 yields a step of 1
            // and the overhaul finishes at once.
            if (!(inc > 0.0f)) inc = 1.0f;
            currentRestoreValue += inc;
            if (const auto man = CurrentRepairer()) man->AddExp(inc);
        }
        if (total <= currentRestoreValue) {
            Overhaul();
            restoredDateTime = engine::DateTime::MinValue();
        }
        restoreLastTick = now;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MachineState.IncRestoreTime() | {0}", error.what()));
    }
}

// Makes the machine as good as new. Wear and the breakdown count are cleared before
// CalcNewStatus(), which must find the machine unworn; the cleared count also lets
// BrokenEventQty() plan a full set of breakdowns again.
void MachineState::Overhaul() {
    try {
        degradation = 0.0f;
        currentRestoreValue = 0.0f;
        brokenEventCounter = 0;
        CalcNewStatus(true, false);
        if (SoundManager* sound = SoundManager::Instance(false)) sound->StopMachineSound();
        MachineImproveHelper::SetNeedInitCurrentWSTrue();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MachineState.Overhaul() | {0}", error.what()));
    }
}

// The total is worked out anew on each call, so a change of the factor or the durability level
// shifts the percentage without any work being done.
float MachineState::RestoreProgressPercent(bool isPercent) {
    const float total = GetRestoreTime();
    if (!(total > 0.0f)) return 0.0f;
    const float part = currentRestoreValue / total;
    return isPercent ? part * 100.0f : part;
}

// No repairer, or nothing left to do, gives 0.
std::int32_t MachineState::RestoreCurrentTimeInt() {
    return RemainingRepairSeconds(currentTimeForRestore - currentRestoreValue);
}

std::string MachineState::RestoreCurrentTimeStr() {
    return UIManager::Int2TimeStrWithNoDays(RestoreCurrentTimeInt(), true);
}

// Like RecalcRepairedDateTime(), it needs the repairer attached first, or the field becomes
// MinValue.
void MachineState::RecalcRestoredDateTime() {
    try {
        restoredDateTime = ForecastDateTime(RestoreCurrentTimeInt());
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MacnineState.RecalcRestoredDateTime() | {0}", error.what()));
    }
}
