/*
 * Runs the base figure's update and then looks for a figure stranded at the grid's origin. Such a
 * figure is set beside a machine that names this man as its repairer, or removed when the workshop
 * offers none.
 */
#include "personnel/RepairerController.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "core/Singleton.h"
#include "core/utils/DebugQuor.h"
#include "factory/MachineState.h"
#include "factory/WorkshopState.h"
#include "personnel/ManState.h"

void RepairerController::Update() {
    ManController::Update();
    try {
        FindLostPlace();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("RepairerController.Update() | {0}", error.what()));
    }
}

// A man still on a path is left alone, since he may pass the origin while walking. The test uses
// the squared distance: an offset of (0.001, 0) gives 1e-6, above 1e-10, and counts as a real
// place.
void RepairerController::FindLostPlace() {
    const std::shared_ptr<::ManState> man = ManState();
    if (!man || !path.empty()) return;
    const engine::Vector2 pos = man->curIsoPos;
    if (pos.x * pos.x + pos.y * pos.y >= 1e-10f) return;
    bool placed = false;
    if (const std::shared_ptr<WorkshopState>& workshop = Singleton::Instance().workshopState;
        workshop && std::ranges::find(workshop->workersInsideList, man) != workshop->workersInsideList.end()) {
        for (const auto& machine : workshop->machinesInsideList) {
            if (!machine || machine->repairerId != man->SceneObjectId()) continue;
            // The loop runs on after a match, so with several machines the last one decides the
            // place.
            SetPositionIso(machine->GetEmplPos(ManType::Repairer));
            placed = true;
        }
    }
    if (placed) return;
    man->inTransit = false;
    DestroyFigure();
}
