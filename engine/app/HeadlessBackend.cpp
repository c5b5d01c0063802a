/*
 * Feeds the frame loop from a queue and a fixed time step, keeping the installed test clock level
 * with the frame time.
 */
#include "engine/app/HeadlessBackend.h"

#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

float CheckedDelta(float delta) {
    // The finite check is needed for NaN, which passes the comparison with 0. The delta is the
    // first member initialised, so a bad one throws before the clock is installed.
    if (!std::isfinite(delta) || delta < 0.0f) throw std::invalid_argument("HeadlessBackend: bad frame delta");
    return delta;
}

}  // namespace

HeadlessBackend::HeadlessBackend(DateTime utcStart, float frameDelta, PixelSize screenSize)
    : frameDelta_(CheckedDelta(frameDelta)),
      clock_(std::make_shared<TestClock>(utcStart)),
      recording_(screenSize) {
    engine::Clock::Install(clock_);
}

HeadlessBackend::~HeadlessBackend() { engine::Clock::Install(nullptr); }

void HeadlessBackend::PollEvents(std::vector<PlatformEvent>& events) {
    events.insert(events.end(), std::make_move_iterator(queued_.begin()), std::make_move_iterator(queued_.end()));
    queued_.clear();
}

float HeadlessBackend::NextFrameDelta() {
    clock_->AdvanceSeconds(frameDelta_);
    return frameDelta_;
}

Renderer& HeadlessBackend::BeginFrame() {
    // Leaves only the current frame's commands in the recording.
    recording_.ClearCommands();
    return recording_;
}

}  // namespace engine
