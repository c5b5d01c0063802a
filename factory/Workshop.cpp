/*
 * Keeps the tile lists of the current workshop's machines and answers route requests from them.
 * RecalcWorkshopTiles rebuilds both lists from the machines, and RemoveMachineTiles takes one
 * machine out without a rebuild. GetPath loads the unwalkable list into the path finder before
 * searching, so a route reflects the lists as they stand at the call.
 */
#include "factory/Workshop.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "core/Singleton.h"
#include "core/utils/DebugQuor.h"
#include "factory/MachineDescription.h"
#include "factory/WorkshopState.h"

// The sizes are read back from the path finder's grid, which works because pathFinder is declared
// before lenX and lenY and so is built first. A grid that did not take the requested size shows up
// as a difference and is logged.
Workshop::Workshop(const std::string& workshopId, std::int32_t sizeX, std::int32_t sizeY)
    : pathFinder(sizeX, sizeY), lenX(pathFinder.grid.GetNumCols()), lenY(pathFinder.grid.GetNumRows()) {
    if (lenX != sizeX || lenY != sizeY)
        DebugQuor::LogError(fmt::format("Workshop | workshop {0} of {1} x {2} is refused", workshopId, sizeX, sizeY));
    RecalcWorkshopTiles();
}

bool Workshop::RecalcWorkshopTiles() {
    try {
        unwalkableTilesList.clear();
        busyTilesList.clear();
        const auto& workshopState = Singleton::Instance().workshopState;
        // Having no current workshop counts as success and leaves both lists empty.
        if (!workshopState) return true;
        for (const auto& machine : workshopState->machinesInsideList) {
            if (!machine) continue;
            machine->CopyTilePos2SaveList(busyTilesList, machine->CalcBusyTiles());
            machine->CopyTilePos2SaveList(unwalkableTilesList, machine->CalcUnwalkableTilesList());
        }
        return true;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("Workshop.RestoreWorkshopTiles() error: {0}", error.what()));
        return false;
    }
}

engine::Vector2 Workshop::CalcSpawnPosMachine(const MachineDescription& machineDescription) const {
    const auto zero = machineDescription.zeroTilePos;
    const auto offset = machineDescription.offsetInParent;
    const auto center = Singleton::Instance().isoWorld.GetIsoScreenCenter({zero.x, zero.y, 0.0f},
                                                                          {offset.x, offset.y, 0.0f}, true);
    return {center.x, center.y};
}

std::vector<engine::Vector2> Workshop::GetPath(engine::Vector2 begin, engine::Vector2 end) {
    try {
        // Set again for every search, since the list may have changed since the last one.
        pathFinder.SetMap(unwalkableTilesList);
        return pathFinder.GetPath(begin, end);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("Workshop.GetPath() error: {0}", error.what()));
        return {};
    }
}

void Workshop::RemoveMachineTiles(const std::string& machineId) {
    const auto ofMachine = [&](const std::shared_ptr<WorkshopTileState>& tile) {
        // Empty entries are dropped as well; testing for them first keeps the comparison from
        // dereferencing null.
        return !tile || tile->machineId == machineId;
    };
    std::erase_if(unwalkableTilesList, ofMachine);
    std::erase_if(busyTilesList, ofMachine);
}
