/*
 * Wraps the generic item line as a warehouse row: the base stores and counts the cells, and the
 * methods here give its calls names that speak of machines.
 */
#pragma once
// One row of four cells in the machine warehouse window.
#include <cstdint>
#include <memory>
#include <string_view>

#include "factory/ItemLineDescription.h"
#include "factory/MachineStoreCellState.h"

// Stands outside the class because the base's template argument needs it before the class body
// begins; CELLS_IN_LINE repeats it for the class's users.
inline constexpr std::int32_t MachineStoreCellsInLine = 4;

class MachineStoreLineItemDescription final
    : public ItemLineDescription<MachineStoreCellState, MachineStoreCellsInLine> {
public:
    static constexpr std::string_view ITEM_NAME = "MachineStoreLine_";
    static constexpr std::int32_t CELLS_IN_LINE = MachineStoreCellsInLine;

    explicit MachineStoreLineItemDescription(std::int32_t lineNum) : ItemLineDescription(ITEM_NAME, lineNum) {}

    void SetMachineStoreCell(std::int32_t num, std::shared_ptr<MachineStoreCellState> value) {
        Set(num, std::move(value));
    }
    std::shared_ptr<MachineStoreCellState> GetMachineStoreCellState(std::int32_t num) const { return Get(num); }
    std::int32_t CountCell() const { return CountFilled(); }

    // The warehouse row tile, for every kind.
    engine::GameObject* GetTilePrefab(ItemPrefabType prefabType) override;
};
