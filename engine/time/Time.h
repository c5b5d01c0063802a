#pragma once
// Frame time: what the frame loop reports once per frame. It is separate from Clock; the loop feeds both (the
// headless loop advances its TestClock by the same delta).
#include <cstdint>

namespace engine {

class Time {
public:
    // Called once per frame, before anything reads the frame's time. Throws std::invalid_argument for a negative or
    // non-finite delta.
    static void BeginFrame(float unscaledDelta);

    // Seconds of the current frame, times TimeScale().
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float TimeScale();
    // 0 pauses scaled time. Throws std::invalid_argument for a negative or non-finite scale.
    static void SetTimeScale(float scale);
    // Sums of the deltas of every frame begun so far.
    static double TimeSinceStart();
    static double UnscaledTimeSinceStart();
    static std::int64_t FrameCount();

    // Back to the state before the first frame, time scale 1.
    static void Reset();
};

}  // namespace engine
