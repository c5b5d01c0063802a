#pragma once
// A row of the warehouse tab: four cells, the first of the first row being the buy-cells button.
#include <array>
#include <cstdint>
#include <memory>

#include "engine/object/Handle.h"
#include "factory/MachineStoreLineItemDescription.h"
#include "ui/WindowTileIniter.h"
#include "windows/tiles/WindowTileIniterMachineStoreListCell.h"

class WindowTileIniterMachineStoreList final : public WindowTileIniter {
public:
    static constexpr std::int32_t CELL_PER_TILE = MachineStoreLineItemDescription::CELLS_IN_LINE;

    std::array<engine::Handle<WindowTileIniterMachineStoreListCell>, CELL_PER_TILE> cell;

    // The row tile initialised last: the list builds its rows in order, so this is the bottom row.
    static WindowTileIniterMachineStoreList* LastLine() { return lastLine_.Get(); }
    static void ResetStatics() { lastLine_ = {}; }

    std::shared_ptr<MachineStoreLineItemDescription> Line() const {
        return std::dynamic_pointer_cast<MachineStoreLineItemDescription>(itemDescription);
    }
    void Init() override;
    // Cell n (1 to 4) again from its slot.
    void InitCell(std::int32_t n);

private:
    static inline engine::Handle<WindowTileIniterMachineStoreList> lastLine_;
};
