#pragma once
// One line of a leaderboard list: position, country flag, name (plain text), level (empty at 0) and value, framed
// in red when it is the player's own.
#include <array>

#include "engine/look/Theme.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "online/rating/RatingLineViews.h"
#include "ui/WindowTileIniter.h"

class WindowTileIniterRatingLine final : public WindowTileIniter {
public:
    static constexpr float RowHeight = 64.0f;

    RatingLineViews line;
    // Top, bottom, left, right.
    std::array<engine::Handle<engine::GameObject>, 4> redLineGO;

    // Registers the tile template of RatingItemDescription::TILE_TEMPLATE once.
    static void Register(const engine::Theme& theme);

    bool NeedCheckItemDescription() override { return false; }
    void Init() override;
};
