// The bottom bar's counters over the factory's state; the paid offers read them too.
#include <algorithm>

#include "core/save/GameDataManager.h"
#include "factory/MachineDescription.h"
#include "factory/MachineManager.h"
#include "factory/MachineState.h"
#include "personnel/HRManager.h"
#include "personnel/ManState.h"
#include "windows/hud/BotButtonsController.h"

namespace {

// Shared by the four machine counters: each supplies a rule, and null entries are dropped here so
// that the rules can take a reference.
template <typename Rule>
std::int32_t CountMachines(Rule rule) {
    const auto machines = MachineManager::GetMachineList();
    return static_cast<std::int32_t>(std::ranges::count_if(
        machines, [&](const std::shared_ptr<MachineState>& machine) { return machine && rule(*machine); }));
}

}  // namespace

std::int32_t BotButtonsController::CountBrokenMachines() {
    return CountMachines([](MachineState& machine) { return machine.IsBroken(); });
}

// A machine can be broken and report IsRepaired at the same time. It is left out here but still
// counted by CountBrokenMachines.
std::int32_t BotButtonsController::CountBrokenMachinesNotRepaired() {
    return CountMachines([](MachineState& machine) { return machine.IsBroken() && !machine.IsRepaired(); });
}

// With the flag false every fully worn machine counts, and the description is never fetched.
std::int32_t BotButtonsController::CountFullDegradationMachines(bool excludeGoldPrice) {
    return CountMachines([&](MachineState& machine) {
        if (!machine.IsFullDegradation()) return false;
        if (!excludeGoldPrice) return true;
        const std::shared_ptr<MachineDescription> model = machine.MachineDescription();
        // A machine without a description can't be shown to have a gold price, so it is counted.
        return !model || !model->IsGoldPrice();
    });
}

// Repaired machines are dropped whatever the flag says. With the flag true, special offers go too,
// while a machine without a description stays.
std::int32_t BotButtonsController::CountFullDegradationMachinesNotRepaired(bool excludeSpecOffer) {
    return CountMachines([excludeSpecOffer](MachineState& machine) {
        if (!machine.IsFullDegradation() || machine.IsRepaired()) return false;
        const std::shared_ptr<MachineDescription> model = machine.MachineDescription();
        return !excludeSpecOffer || !model || !model->isSpecOffer;
    });
}

// One debtor is enough and ends the search. With no staff the result is false, which disables the
// button.
bool BotButtonsController::PayAllSalaryButtonIsActive() {
    const auto staff = HRManager::GetEmpsList();
    return std::ranges::any_of(staff, [](const std::shared_ptr<ManState>& man) { return man->HasSalaryDebt(); });
}

