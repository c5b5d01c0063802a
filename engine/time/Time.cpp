/*
 * Holds one process-wide frame record that BeginFrame updates and the getters read. Scaled and
 * unscaled time run side by side, so pausing the first leaves the second moving.
 */
#include "engine/time/Time.h"

#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

struct FrameTime {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    double timeSinceStart = 0.0;
    double unscaledTimeSinceStart = 0.0;
    std::int64_t frameCount = 0;
};

FrameTime frame;

void CheckNonNegative(float value, const char* what) {
    if (!std::isfinite(value) || value < 0.0f) throw std::invalid_argument(what);
}

}  // namespace

void Time::BeginFrame(float unscaledDelta) {
    // Checked before any write, so a rejected delta leaves the record as it was.
    CheckNonNegative(unscaledDelta, "Frame delta must be finite and not negative");
    frame.unscaledDeltaTime = unscaledDelta;
    // The scale is applied here once; a SetTimeScale during a frame affects DeltaTime from the
    // next BeginFrame on. Delta 0.5 at scale 2 gives 1.
    frame.deltaTime = unscaledDelta * frame.timeScale;
    frame.unscaledTimeSinceStart += unscaledDelta;
    frame.timeSinceStart += frame.deltaTime;
    ++frame.frameCount;
}

float Time::DeltaTime() { return frame.deltaTime; }
float Time::UnscaledDeltaTime() { return frame.unscaledDeltaTime; }
float Time::TimeScale() { return frame.timeScale; }

void Time::SetTimeScale(float scale) {
    CheckNonNegative(scale, "Time scale must be finite and not negative");
    frame.timeScale = scale;
}

double Time::TimeSinceStart() { return frame.timeSinceStart; }
double Time::UnscaledTimeSinceStart() { return frame.unscaledTimeSinceStart; }
std::int64_t Time::FrameCount() { return frame.frameCount; }

void Time::Reset() { frame = FrameTime{}; }

}  // namespace engine
