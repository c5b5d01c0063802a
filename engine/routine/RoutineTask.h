#pragma once
// One started routine as the scheduler keeps it: its owner, its frames and what it waits for.
#include <coroutine>
#include <cstdint>

#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Waits.h"

namespace engine {

struct RoutineTask {
    std::uint64_t id = 0;
    Handle<Component> owner;
    Routine root;
    // The innermost frame of a nested routine: the one that waits and is resumed.
    std::coroutine_handle<> waiting;
    Wait wait;
    std::uint64_t waitFrame = 0;
    bool running = false;
    // Ran to its end, failed or was stopped; its frames are freed as soon as it is not running.
    bool finished = false;
};

}  // namespace engine
