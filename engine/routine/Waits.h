#pragma once
// What a routine can wait for with co_await. A wait is first checked on the frame after the one it began in, so
// every wait lasts at least one frame.
#include <functional>
#include <utility>

namespace engine {

// Resume on the next frame.
struct NextFrame {};

// Scaled time: stretched by the time scale, endless while it is 0.
struct WaitForSeconds {
    explicit WaitForSeconds(float seconds) : seconds(seconds) {}
    float seconds;
};

// Unscaled time: what the frame loop measured, whatever the time scale.
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float seconds) : seconds(seconds) {}
    float seconds;
};

// Resume on the first frame on which the condition holds. A condition that throws ends the routine (logged).
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> condition) : condition(std::move(condition)) {}
    std::function<bool()> condition;
};

// A routine's current wait, as the scheduler checks it.
struct Wait {
    enum class Kind { NextFrame, ScaledSeconds, UnscaledSeconds, Condition };

    Kind kind = Kind::NextFrame;
    double remainingSeconds = 0.0;
    std::function<bool()> condition;
};

}  // namespace engine
