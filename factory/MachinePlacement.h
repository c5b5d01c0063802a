#pragma once
// Where a machine may stand on a workshop floor of lenX x lenY tiles: every tile of its body in columns 1 to
// lenX - 2 and rows 1 to lenY - 1 (the walls and the entrance row stay clear), and none on a tile that another
// machine reserves.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "factory/WorkshopTileState.h"

class MachineDescription;

class MachinePlacement {
public:
    using TileList = std::vector<std::shared_ptr<WorkshopTileState>>;

    // The reserved tiles of the machine named ownMachineId do not count against it.
    static bool IsFreePlace(const std::vector<engine::Vector2>& bodyTiles, std::int32_t lenX, std::int32_t lenY,
                            const TileList& busyTiles, std::string_view ownMachineId);
    // The first free anchor for the model, rows from lenY down to 1, in each row columns from lenX - 1 down to 1;
    // nothing when the floor has no room.
    static std::optional<engine::Vector2> FirstFreeAnchor(const MachineDescription& machineDescription,
                                                          std::int32_t lenX, std::int32_t lenY,
                                                          const TileList& busyTiles);
};
