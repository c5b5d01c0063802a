// Which of the machines a product needs the player has, for the machine selection and the buy-all flow.
#include "core/Singleton.h"
#include "economy/OrderDescription.h"
#include "factory/MachineDescription.h"
#include "factory/MachineManager.h"
#include "factory/MachineState.h"
#include "factory/WorkshopState.h"

namespace {

// Machines are matched by typeOfMachine, not by description object, and each must also pass
// IsAivailable4Order(). Without a workshop state the list is empty, so callers see a count of 0.
std::vector<std::shared_ptr<MachineState>> AvailableOfModel(const MachineDescription& machineDescription) {
    std::vector<std::shared_ptr<MachineState>> list;
    const auto& workshopState = Singleton::Instance().workshopState;
    if (!workshopState) return list;
    for (const auto& machine : workshopState->machinesInsideList)
        if (machine && machine->typeOfMachine == machineDescription.typeOfMachine && machine->IsAivailable4Order())
            list.push_back(machine);
    return list;
}

}  // namespace

std::int32_t OrderDescription::CountMachinesAvailable(const MachineDescription& machineDescription) const {
    return static_cast<std::int32_t>(AvailableOfModel(machineDescription).size());
}

// Appends the matches model by model, in the order of machineList. The needed quantity plays no
// part: with 2 needed and 5 available, all 5 are returned.
std::vector<std::shared_ptr<MachineState>> OrderDescription::GetAvailableMachines() const {
    std::vector<std::shared_ptr<MachineState>> list;
    for (const auto& [model, qty] : machineList) {
        if (!model) continue;
        const auto ofModel = AvailableOfModel(*model);
        list.insert(list.end(), ofModel.begin(), ofModel.end());
    }
    return list;
}

// Each entry needs at least its qty of available machines: 3 needed and 2 available fails. An
// empty machineList passes, an entry without a model fails.
bool OrderDescription::MachinesIsAivailable() const {
    for (const auto& [model, qty] : machineList)
        if (!model || CountMachinesAvailable(*model) < qty) return false;
    return true;
}

// Looser than MachinesIsAivailable(): only the type is asked about, so neither qty nor a machine's
// readiness for an order counts.
bool OrderDescription::HasMachines() const {
    for (const auto& [model, qty] : machineList)
        if (!model || !MachineManager::HasMachine(model->typeOfMachine)) return false;
    return true;
}
