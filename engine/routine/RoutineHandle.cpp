/*
 * Asks the scheduler, because a handle holds only an id.
 */
#include "engine/routine/RoutineHandle.h"

#include "engine/routine/RoutineScheduler.h"

namespace engine {

bool RoutineHandle::IsDone() const { return RoutineScheduler::IsDone(*this); }

}  // namespace engine
