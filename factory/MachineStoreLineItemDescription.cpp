#include "factory/MachineStoreLineItemDescription.h"

#include <utility>

#include "core/Singleton.h"

MachineStoreLineItemDescription::MachineStoreLineItemDescription(std::int32_t num)
    : ItemDescription(std::string(ITEM_NAME) + Singleton::Int2Str(num, false)), lineNum(num) {}

void MachineStoreLineItemDescription::SetMachineStoreCell(std::int32_t num,
                                                          std::shared_ptr<MachineStoreCellState> value) {
    if (num < 0 || num >= CELLS_IN_LINE) return;
    machineStoreCellStates[static_cast<std::size_t>(num)] = std::move(value);
}

std::shared_ptr<MachineStoreCellState> MachineStoreLineItemDescription::GetMachineStoreCellState(
    std::int32_t num) const {
    if (num < 0 || num >= CELLS_IN_LINE) return nullptr;
    return machineStoreCellStates[static_cast<std::size_t>(num)];
}

std::int32_t MachineStoreLineItemDescription::CountCell() const {
    for (std::int32_t num = 0; num < CELLS_IN_LINE; ++num)
        if (!machineStoreCellStates[static_cast<std::size_t>(num)]) return num;
    return CELLS_IN_LINE;
}

bool MachineStoreLineItemDescription::BuyMethod(Currency currency) {
    (void)currency;
    return true;
}

void MachineStoreLineItemDescription::AddShopTileButtonListeners(engine::UIButton& button,
                                                                 WindowTileIniter* shopTileIniter, Currency currency) {
    (void)button;
    (void)shopTileIniter;
    (void)currency;
}

engine::GameObject* MachineStoreLineItemDescription::GetTilePrefab(ItemPrefabType prefabType) {
    (void)prefabType;
    // UNWIRED: UIManager.prefabWindowTileMachineStoreLine (the warehouse row tile, for every kind)
    return nullptr;
}
