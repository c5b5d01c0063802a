/*
 * Keeps a warehouse cell's machine record, type and item id in step. Construct and SetEmpty both
 * go through InitFromMachineState, which puts an empty record in place of a null one. Loading
 * fills the fields without that method, so OnDeserialized checks them afterwards.
 */
#include "factory/MachineStoreCellState.h"

#include <fmt/format.h>

#include <utility>

#include "core/utils/DebugQuor.h"

std::shared_ptr<MachineStoreCellState> MachineStoreCellState::Construct(std::shared_ptr<MachineState> machine) {
    auto cell = Create<MachineStoreCellState>(machine ? machine->ItemId() : std::string("None"));
    cell->InitFromMachineState(std::move(machine));
    return cell;
}

void MachineStoreCellState::InitFromMachineState(std::shared_ptr<MachineState> machine) {
    if (!machine) machine = MachineState::ConstructNone();
    typeOfMachine = machine->typeOfMachine;
    if (itemId != machine->ItemId()) {
        itemId = machine->ItemId();
        // The description held so far belongs to the old id and would show the previous machine's
        // model; an unchanged id keeps it.
        itemDescription.reset();
    }
    // Moved last, because the type and the id above are read through this pointer.
    machineState = std::move(machine);
}

std::shared_ptr<MachineDescription> MachineStoreCellState::MachineDescription() {
    // Also nullptr when the model found is not a machine description.
    return std::dynamic_pointer_cast<::MachineDescription>(GetItemDescription());
}

std::shared_ptr<ItemDescription> MachineStoreCellState::GetItemDescription() {
    if (IsBlank())
        return std::make_shared<::MachineDescription>(::MachineDescription::KindOfMachine::None,
                                                      ::MachineDescription::TypeOfMachine::None);
    auto model = ItemDescription();
    if (!model)
        DebugQuor::LogError(fmt::format("MachineStoreCellState.GetItemDescription() | no model {0} in the catalogue",
                                        itemId));
    return model;
}

engine::GameObject* MachineStoreCellState::GetTilePrefab(ItemPrefabType prefabType) {
    (void)prefabType;
    return nullptr;
}

void MachineStoreCellState::OnDeserialized() {
    StoreCellState::OnDeserialized();
    if (!machineState) {
        DebugQuor::LogWarning("MachineStoreCellState.machineState: a cell without a record; read as empty");
        SetEmpty();
    } else if (machineState->typeOfMachine != typeOfMachine) {
        DebugQuor::LogWarning(fmt::format("MachineStoreCellState.typeOfMachine: {0} beside a record of {1}; the "
                                          "record's is kept",
                                          static_cast<std::int32_t>(typeOfMachine),
                                          static_cast<std::int32_t>(machineState->typeOfMachine)));
        // Only the type is taken from the record here; this branch leaves itemId as it was loaded.
        typeOfMachine = machineState->typeOfMachine;
    }
}
