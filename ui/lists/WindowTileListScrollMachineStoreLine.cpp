/*
 * Rebuilds the warehouse rows on each SortList: the saved cells follow the enlarger's cell in one
 * sequence, which is cut into rows and wrapped in new line items.
 */
#include "ui/lists/WindowTileListScrollMachineStoreLine.h"

#include <cstddef>
#include <utility>

#include "core/save/GameDataManager.h"
#include "factory/EnlargerDescription.h"

std::vector<std::shared_ptr<MachineStoreLineItemDescription>>
WindowTileListScrollMachineStoreLine::GetMachineStoreLineList() {
    const GameDataManager* gameData = GameDataManager::Instance();
    if (!gameData) return {};
    return LinesOf(EnlargerDescriptionMachine::EmptyStoreCellState(), gameData->machineStoreList);
}

std::vector<std::shared_ptr<MachineStoreLineItemDescription>> WindowTileListScrollMachineStoreLine::LinesOf(
    std::shared_ptr<MachineStoreCellState> enlargerCell, const std::vector<std::shared_ptr<MachineStoreCellState>>& cells) {
    // The enlarger's cell goes in even when there are no saved cells, so at least one row results;
    // four saved cells make five entries and two rows.
    std::vector<std::shared_ptr<MachineStoreCellState>> all{std::move(enlargerCell)};
    all.insert(all.end(), cells.begin(), cells.end());
    std::vector<std::shared_ptr<MachineStoreLineItemDescription>> lines;
    const auto rows = RowsOf(all, MachineStoreLineItemDescription::CELLS_IN_LINE);
    for (std::size_t n = 0; n < rows.size(); ++n) {
        auto line = ItemDescription::Create<MachineStoreLineItemDescription>(static_cast<std::int32_t>(n + 1));
        // Slots past the last cell are set too, with a null pointer.
        for (std::size_t slot = 0; slot < rows[n].size(); ++slot)
            line->SetMachineStoreCell(static_cast<std::int32_t>(slot), rows[n][slot]);
        lines.push_back(std::move(line));
    }
    return lines;
}

void WindowTileListScrollMachineStoreLine::SortList() {
    // The re-sort comes first because the rows copy the saved order as it stands.
    if (GameDataManager* gameData = GameDataManager::Instance()) gameData->ResortMachineStoreList();
    InitFromList(GetMachineStoreLineList());
}
