/*
 * Judges whether a machine's body fits on a floor and searches for the first spot where it does.
 * FirstFreeAnchor walks the anchors and has IsFreePlace judge the body tiles that belong to each,
 * so both go by the same limits. Nothing is kept between calls: floor size and reserved tiles come
 * from the caller.
 */
#include "factory/MachinePlacement.h"

#include <algorithm>

#include "factory/MachineDescription.h"
#include "factory/MachineState.h"

bool MachinePlacement::IsFreePlace(const std::vector<engine::Vector2>& bodyTiles, std::int32_t lenX,
                                   std::int32_t lenY, const TileList& busyTiles, std::string_view ownMachineId) {
    // Without this test a model with no body tiles would fit everywhere, since all_of is true for
    // an empty list.
    if (bodyTiles.empty()) return false;
    return std::ranges::all_of(bodyTiles, [&](engine::Vector2 tile) {
        // On a floor of 10 x 8 the columns 1 to 8 and the rows 1 to 7 pass.
        const bool onFloor = tile.x >= 1.0f && tile.x < static_cast<float>(lenX - 1) && tile.y >= 1.0f &&
                             tile.y < static_cast<float>(lenY);
        // Positions are compared exactly, so both sides must hold whole tile coordinates.
        return onFloor && std::ranges::none_of(busyTiles, [&](const std::shared_ptr<WorkshopTileState>& busy) {
                   return busy && (ownMachineId.empty() || busy->machineId != ownMachineId) && busy->curIsoPos == tile;
               });
    });
}

std::optional<engine::Vector2> MachinePlacement::FirstFreeAnchor(const MachineDescription& machineDescription,
                                                                 std::int32_t lenX, std::int32_t lenY,
                                                                 const TileList& busyTiles) {
    for (std::int32_t y = lenY; y >= 1; --y) {
        for (std::int32_t x = lenX - 1; x >= 1; --x) {
            const engine::Vector2 anchor{static_cast<float>(x), static_cast<float>(y)};
            // The limits apply to the body and not to the anchor, which is why the search may
            // begin in row lenY. The empty id makes all reserved tiles count, as a new machine has
            // none of its own.
            if (IsFreePlace(MachineState::UnwalkableTilesOf(anchor, machineDescription), lenX, lenY, busyTiles, {}))
                return anchor;
        }
    }
    return std::nullopt;
}
