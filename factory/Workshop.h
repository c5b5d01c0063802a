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

class MachineController;
class MachineDescription;
class MachineState;
class ManState;

class Workshop {
public:
    static constexpr std::int32_t LenXWorkshopDefault = 25;
    static constexpr std::int32_t LenYWorkshopDefault = 20;

    // The id names the workshop in the log only; it is not kept. The tile lists come from the current workshop's
    // machines.
    Workshop(const std::string& workshopId, std::int32_t lenX, std::int32_t lenY);

    std::int32_t GetLenX() const { return lenX; }
    std::int32_t GetLenY() const { return lenY; }

    // Both lists anew from the current workshop's machines, in list order; false (logged) on a failure, with what
    // was appended kept.
    bool RecalcWorkshopTiles();
    // Shows the current workshop's machines and staff; a failing one is logged and the next follows. A machine left
    // in the middle of a move goes back to its old tile.
    void Init();
    // The machine's scene object, bound to its state and placed on its tile; nullptr (logged) without a template.
    MachineController* SpawnMachine(std::shared_ptr<MachineDescription> machineDescription,
                                    std::shared_ptr<MachineState> machineState);
    // Shows the employee: a figure already walking keeps its object; a new one stands on its target, or walks to
    // it from the entrance when inSpawnPos.
    void SpawnMan(std::shared_ptr<ManState> manState, bool inSpawnPos);
    // The tile under the screen centre for the model, snapped to whole tiles.
    engine::Vector2 CalcSpawnPosMachine(const MachineDescription& machineDescription) const;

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
