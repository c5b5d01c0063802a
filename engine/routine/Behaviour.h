#pragma once
// The base of game components that run routines. Routines stop when the component is destroyed or its object
// leaves the active hierarchy (they do not come back when it returns); disabling the component alone leaves them
// running.
#include "engine/object/Component.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

namespace engine {

class Behaviour : public Component {
public:
    // Runs the routine at once up to its first wait. On an object that is not active in a loaded scene nothing runs
    // (logged, empty handle).
    RoutineHandle StartCoroutine(Routine routine);
    // Only routines this component started; others are left alone.
    void StopCoroutine(RoutineHandle routine);
    void StopAllCoroutines();

protected:
    void OnHalted() final;
};

}  // namespace engine
