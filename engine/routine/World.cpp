#include "engine/routine/World.h"

#include "engine/object/Lifecycle.h"
#include "engine/object/ObjectWorld.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/time/Time.h"

namespace engine {

void StepWorld() {
    RoutineScheduler::BeginFrame();
    Lifecycle::RunStarts();
    Lifecycle::RunUpdates();
    RoutineScheduler::ResumeDue();
    Lifecycle::RunLateUpdates();
    ObjectWorld::EndFrame();
}

void ResetWorld() {
    RoutineScheduler::Reset();
    ObjectWorld::Reset();
    // Destroy hooks may have started routines on objects that went later in the same reset.
    RoutineScheduler::Reset();
    Time::Reset();
}

}  // namespace engine
