#include "factory/Workshop.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "core/utils/DebugQuor.h"

Workshop::Workshop(const std::string& workshopId, std::int32_t sizeX, std::int32_t sizeY)
    : pathFinder(sizeX, sizeY), lenX(pathFinder.grid.GetNumCols()), lenY(pathFinder.grid.GetNumRows()) {
    if (lenX != sizeX || lenY != sizeY)
        DebugQuor::LogError(fmt::format("Workshop | workshop {0} of {1} x {2} is refused", workshopId, sizeX, sizeY));
    // UNWIRED: WorkshopState.machinesInsideList (RecalcWorkshopTiles fills both lists from the machines)
}

std::vector<engine::Vector2> Workshop::GetPath(engine::Vector2 begin, engine::Vector2 end) {
    try {
        pathFinder.SetMap(unwalkableTilesList);
        return pathFinder.GetPath(begin, end);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("Workshop.GetPath() error: {0}", error.what()));
        return {};
    }
}

void Workshop::RemoveMachineTiles(const std::string& machineId) {
    const auto ofMachine = [&](const std::shared_ptr<WorkshopTileState>& tile) {
        return !tile || tile->machineId == machineId;
    };
    std::erase_if(unwalkableTilesList, ofMachine);
    std::erase_if(busyTilesList, ofMachine);
}
