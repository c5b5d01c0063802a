#pragma once
// One row of four cells in the machine warehouse window. Rows are made afresh whenever the window fills and are
// never saved, so they stay out of the all-items catalogue.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "factory/ItemDescription.h"
#include "factory/MachineStoreCellState.h"

class MachineStoreLineItemDescription final : public ItemDescription {
public:
    static constexpr std::string_view ITEM_NAME = "MachineStoreLine_";
    static constexpr std::int32_t CELLS_IN_LINE = 4;

    // Row `lineNum`, counted from 1, with four empty slots.
    explicit MachineStoreLineItemDescription(std::int32_t lineNum);

    std::int32_t LineNum() const { return lineNum; }
    // Slots outside 0..3 are ignored.
    void SetMachineStoreCell(std::int32_t num, std::shared_ptr<MachineStoreCellState> value);
    // nullptr for an empty slot or one outside 0..3.
    std::shared_ptr<MachineStoreCellState> GetMachineStoreCellState(std::int32_t num) const;
    // The first empty slot, or 4 when all are filled; slots fill from the front, so it is the count.
    std::int32_t CountCell() const;

    // In slot order.
    std::string ResourcesPath() const override { return {}; }
    // A row is nothing to buy.
    bool BuyMethod(Currency currency) override;
    void AddShopTileButtonListeners(engine::UIButton& button, WindowTileIniter* shopTileIniter,
                                    Currency currency) override;
    void Add2AllItemRepository() override {}
    // The warehouse row tile, for every kind.
    engine::GameObject* GetTilePrefab(ItemPrefabType prefabType) override;

    std::int32_t lineNum = 0;
    std::array<std::shared_ptr<MachineStoreCellState>, CELLS_IN_LINE> machineStoreCellStates;
};
