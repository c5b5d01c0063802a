#pragma once
// The machine warehouse in rows of four cells: the enlarger's empty cell first, then the saved cells in their
// (re-sorted) order.
#include <memory>
#include <vector>

#include "factory/MachineStoreLineItemDescription.h"
#include "ui/lists/WindowTileListScroll.h"

class WindowTileListScrollMachineStoreLine final : public WindowTileListScroll {
public:
    // No rows without a saved game.
    static std::vector<std::shared_ptr<MachineStoreLineItemDescription>> GetMachineStoreLineList();
    // Rows of the enlarger's cell and then the given ones.
    static std::vector<std::shared_ptr<MachineStoreLineItemDescription>> LinesOf(
        std::shared_ptr<MachineStoreCellState> enlargerCell, const std::vector<std::shared_ptr<MachineStoreCellState>>& cells);
    void SortList() override;
};
