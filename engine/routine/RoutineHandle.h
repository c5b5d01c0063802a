#pragma once
// Names a started routine, to stop it or to wait for it (co_await handle waits until it is done).
#include <cstdint>

namespace engine {

class RoutineHandle {
public:
    RoutineHandle() = default;

    // True once the routine ended, failed or was stopped, and for an empty handle.
    bool IsDone() const;

    friend bool operator==(RoutineHandle, RoutineHandle) = default;

private:
    friend class RoutineScheduler;

    explicit RoutineHandle(std::uint64_t id) : id_(id) {}

    std::uint64_t id_ = 0;
};

}  // namespace engine
