#pragma once
// A wait for one fixed-update step: the game clock is cut into steps of FIXED_DELTA_TIME scaled seconds, and the
// wait ends on the first frame on which a new step has begun, so a routine waiting step by step moves at most once
// a frame and not at all while the time scale is 0.
#include <cstdint>

#include "engine/routine/Waits.h"
#include "engine/time/Time.h"

namespace engine {

inline constexpr double FIXED_DELTA_TIME = 0.02;

inline std::int64_t FixedStepCount() { return static_cast<std::int64_t>(Time::TimeSinceStart() / FIXED_DELTA_TIME); }

inline WaitUntil WaitForFixedUpdate() {
    const std::int64_t start = FixedStepCount();
    return WaitUntil([start] { return FixedStepCount() > start; });
}

}  // namespace engine
