/*
 * Initialising a row records it as the current bottom row, then hands each cell its slot; without
 * a line the cells get null and hide.
 */
#include "windows/tiles/WindowTileIniterMachineStoreList.h"

void WindowTileIniterMachineStoreList::Init() {
    lastLine_ = engine::Handle(this);
    WindowTileIniter::Init();
    for (std::int32_t n = 1; n <= CELL_PER_TILE; ++n) InitCell(n);
}

void WindowTileIniterMachineStoreList::InitCell(std::int32_t n) {
    if (n < 1 || n > CELL_PER_TILE) return;
    WindowTileIniterMachineStoreListCell* view = cell[static_cast<std::size_t>(n - 1)].Get();
    if (!view) return;
    const auto line = Line();
    view->InitView(line ? line->GetMachineStoreCellState(n - 1) : nullptr, this, n == 1 && line && line->LineNum() == 1);
}
