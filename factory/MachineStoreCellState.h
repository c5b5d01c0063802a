#pragma once
// One cell of the machine warehouse (GameDataManager.machineStoreList): a stored machine's whole record, or an
// empty record and the type None. A stored machine keeps its wear, levels and pending profit and does not work.
#include <memory>
#include <string_view>

#include "factory/MachineDescription.h"
#include "factory/MachineState.h"
#include "factory/StoreCellState.h"

class MachineStoreCellState final : public StoreCellState {
public:
    static constexpr std::string_view SCENEOBJECTID_PREFIX = "MachineStoreCell_";

    // The reader's blank record; the game makes cells through Construct.
    MachineStoreCellState() = default;

    // A new cell holding the machine (an empty record makes an empty cell).
    static std::shared_ptr<MachineStoreCellState> Construct(std::shared_ptr<MachineState> machine);
    // Puts the machine into this cell.
    void InitFromMachineState(std::shared_ptr<MachineState> machine);
    // Holds a fresh empty record again.
    void SetEmpty() { InitFromMachineState(MachineState::ConstructNone()); }

    bool IsBlank() const { return typeOfMachine == ::MachineDescription::TypeOfMachine::None; }
    std::shared_ptr<::MachineDescription> MachineDescription();

    // In slot order.
    std::string_view SceneObjectIdPrefix() const override { return SCENEOBJECTID_PREFIX; }
    // The stored model (nullptr, logged, when the catalogue lacks it); for an empty cell a placeholder model of type
    // None made for the asking, which stays out of the all-items catalogue.
    std::shared_ptr<::ItemDescription> GetItemDescription() override;
    // The warehouse window draws rows, not cells.
    engine::GameObject* GetTilePrefab(ItemPrefabType prefabType) override;

    // A cell without a record, or whose type disagrees with its record, is mended, logged.
    void OnDeserialized() override;

    ::MachineDescription::TypeOfMachine typeOfMachine = ::MachineDescription::TypeOfMachine::None;
    std::shared_ptr<MachineState> machineState;

    static constexpr auto Fields = SAVED_TABLE(MachineStoreCellState, StoreCellState,
        SAVED_FIELD(MachineStoreCellState, typeOfMachine),
        SAVED_FIELD(MachineStoreCellState, machineState));
};
