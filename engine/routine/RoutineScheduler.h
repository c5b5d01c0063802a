#pragma once
// Runs every started routine: resumes those whose wait is over once a frame, after Update, in the order they were
// started.
#include <cstddef>
#include <cstdint>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

namespace engine {

class Component;
struct RoutineTask;

class RoutineScheduler {
public:
    // Runs the routine at once up to its first wait. An owner that is not active in a loaded scene cannot start
    // routines (logged, empty handle).
    static RoutineHandle Start(Component& owner, Routine routine);
    // Only the owner's own routines; others are left alone.
    static void Stop(RoutineHandle handle, const Component& owner);
    static void StopAll(const Component& owner);
    static bool IsDone(RoutineHandle handle);
    static std::size_t RunningCount();

    static void BeginFrame();
    static void ResumeDue();
    // Frees every routine.
    static void Reset();

private:
    static RoutineTask* Find(std::uint64_t id);
    static bool IsDue(RoutineTask& task);
    static void Resume(RoutineTask& task);
    static void Finish(RoutineTask& task);
    static void DropFinished();
};

}  // namespace engine
