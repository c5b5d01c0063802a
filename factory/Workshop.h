#pragma once
// The live map of the shown workshop: the tiles machine bodies block for staff and the tiles machines reserve
// against other machines, and the routes of walking staff over it. One exists at a time, in Singleton.workshop.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "factory/PathFinder.h"
#include "factory/WorkshopTileState.h"

class Workshop {
public:
    static constexpr std::int32_t LenXWorkshopDefault = 25;
    static constexpr std::int32_t LenYWorkshopDefault = 20;

    // The id names the workshop in the log only; it is not kept.
    Workshop(const std::string& workshopId, std::int32_t lenX, std::int32_t lenY);

    std::int32_t GetLenX() const { return lenX; }
    std::int32_t GetLenY() const { return lenY; }

    // A route over the tiles not under a machine body, from begin to end inclusive; empty when there is none.
    std::vector<engine::Vector2> GetPath(engine::Vector2 begin, engine::Vector2 end);

    // Removes the machine's entries from both lists.
    void RemoveMachineTiles(const std::string& machineId);

    PathFinder pathFinder;
    std::int32_t lenX = LenXWorkshopDefault;
    std::int32_t lenY = LenYWorkshopDefault;
    std::vector<std::shared_ptr<WorkshopTileState>> unwalkableTilesList;
    std::vector<std::shared_ptr<WorkshopTileState>> busyTilesList;
};
