#pragma once
// A row of the match-3 level list: six level tiles; the slots the row leaves empty hide their tiles.
#include <array>

#include "engine/object/Handle.h"
#include "match3/meta/Match3LvlListItemDescription.h"
#include "ui/WindowTileIniter.h"
#include "windows/tiles/WindowTileIniterMatch3LvlTile.h"

class WindowTileIniterMatch3LvlList final : public WindowTileIniter {
public:
    std::shared_ptr<Match3LvlListItemDescription> match3LvlListItemDescription;
    std::array<engine::Handle<WindowTileIniterMatch3LvlTile>, Match3LvlListItemDescription::LVLS_IN_LINE> lvlTile;

    void Init() override;
};
