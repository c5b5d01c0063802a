// WindowMachineStateController's state line: one text per machine status, coloured only for the list's tile.
#include <string>

#include "core/lang/DurationExtensions.h"
#include "core/lang/LangManager.h"
#include "core/utils/TextFormat.h"
#include "economy/OrderActiveState.h"
#include "factory/MachineState.h"
#include "personnel/ManState.h"
#include "windows/UIManager.h"
#include "windows/machine/WindowMachineStateController.h"

namespace {

using Window = WindowMachineStateController;

// Picks a machine's state line by its current status and, where a countdown runs, adds the time
// left. Colour goes through one helper that passes the withColor flag on to
// UIManager::BuildTextColor, so the status branches don't test it themselves. Broken and worn-out
// machines share the under-repair wording once a repairer is at work. The window's working line
// and the idle line carry no colour, whatever the flag says.
std::string Colored(std::string_view text, std::string_view color, bool withColor) {
    return UIManager::BuildTextColor(text, color, withColor);
}

// A repairer at work: the tile's orange label and the time, the window's own words before it.
std::string UnderRepair(const std::string& timeLeft, bool isWindowTile, bool withColor) {
    // On the tile the colour covers the label alone and the time follows it plain; in the window
    // label and time are coloured together.
    if (isWindowTile)
        return Colored(LangManager::Translate(Window::REPAIR_TILE_LABEL), Window::STATUS_COLOR_ORANGE, withColor) +
               timeLeft;
    return Colored(TextFormat::Format("{0} {1}", LangManager::Translate(Window::REPAIR_WINDOW_LABEL), timeLeft),
                   Window::STATUS_COLOR_ORANGE, withColor);
}

bool HasDebt(const std::shared_ptr<ManState>& man) { return man && man->salaryDebt > 0.0f; }

}  // namespace

std::string WindowMachineStateController::GetMachineStateTxt(::MachineState& machine, bool isWindowTile,
                                                            bool withColor) {
    switch (machine.CurStatus()) {
        case MachineStatus::Work: {
            // When no order is found the time stays empty: the tile still gets its label and line
            // break, the window its label and colon.
            const std::shared_ptr<OrderActiveState> order = OrderActiveState::Find(machine.OrderId());
            const std::string timeLeft = order ? order->TimeLeftStrWithNoDays() : std::string();
            const std::string label = LangManager::Translate(WORK_LABEL);
            if (isWindowTile) return Colored(label, STATUS_COLOR_GREEN, withColor) + "\n" + timeLeft;
            return TextFormat::Format("{0}: {1}", label, timeLeft);
        }
        case MachineStatus::Broke:
            if (machine.IsRepaired()) return UnderRepair(machine.RepairCurrentTimeStr(), isWindowTile, withColor);
            return Colored(LangManager::Translate(BROKEN_LABEL), STATUS_COLOR_RED, withColor);
        case MachineStatus::FullDegradation:
            if (machine.IsRepaired()) return UnderRepair(machine.RestoreCurrentTimeStr(), isWindowTile, withColor);
            return Colored(LangManager::Translate(WORN_OUT_LABEL), STATUS_COLOR_RED, withColor);
        case MachineStatus::FullStore:
            return Colored(DurationExtensions::ToDescription(MachineStatus::FullStore), STATUS_COLOR_RED, withColor);
        default:
            // Debt is tested only here, so any status with its own case hides it. One indebted
            // employee is enough, and an empty post counts as free of debt.
            if (HasDebt(machine.GetEmplState(ManType::Worker)) || HasDebt(machine.GetEmplState(ManType::Engineer)))
                return Colored(LangManager::Translate(SALARY_DEBT_LABEL), STATUS_COLOR_RED, withColor);
            return LangManager::Translate(IDLE_LABEL);
    }
}
