/*
 * Each present tile gets a handle back to this row and the level of its slot, counted from 0; a
 * description of another type gives the tiles null, so they hide.
 */
#include "windows/tiles/WindowTileIniterMatch3LvlList.h"

void WindowTileIniterMatch3LvlList::Init() {
    WindowTileIniter::Init();
    match3LvlListItemDescription = std::dynamic_pointer_cast<Match3LvlListItemDescription>(itemDescription);
    for (std::size_t slot = 0; slot < lvlTile.size(); ++slot) {
        WindowTileIniterMatch3LvlTile* tile = lvlTile[slot].Get();
        if (!tile) continue;
        tile->windowTileIniterMatch3LvlList = engine::Handle(this);
        tile->InitWiew(match3LvlListItemDescription
                           ? match3LvlListItemDescription->GetMatch3LvlInfo(static_cast<std::int32_t>(slot))
                           : nullptr);
    }
}
