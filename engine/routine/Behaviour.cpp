/*
 * Passes each call to the scheduler with this component as the owner, by which routines are later
 * matched for stopping.
 */
#include "engine/routine/Behaviour.h"

#include <utility>

#include "engine/routine/RoutineScheduler.h"

namespace engine {

RoutineHandle Behaviour::StartCoroutine(Routine routine) { return RoutineScheduler::Start(*this, std::move(routine)); }

void Behaviour::StopCoroutine(RoutineHandle routine) { RoutineScheduler::Stop(routine, *this); }

void Behaviour::StopAllCoroutines() { RoutineScheduler::StopAll(*this); }

void Behaviour::OnHalted() { StopAllCoroutines(); }

}  // namespace engine
