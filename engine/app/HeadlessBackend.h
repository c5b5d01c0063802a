#pragma once
// Frames without a window, for tests and --headless runs: every frame lasts the same fixed delta, the installed
// TestClock moves on by that delta, and drawing goes to a RecordingRenderer that holds the latest frame.
#include <memory>
#include <vector>

#include "engine/app/Backend.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/time/DateTime.h"
#include "engine/time/TestClock.h"

namespace engine {

class HeadlessBackend final : public Backend {
public:
    static constexpr float DefaultFrameDelta = 1.0f / 60.0f;

    // Installs a TestClock starting at `utcStart` as the current clock; the system clock is put back on
    // destruction. Throws std::invalid_argument for a negative or non-finite delta.
    explicit HeadlessBackend(DateTime utcStart, float frameDelta = DefaultFrameDelta,
                             PixelSize screenSize = {1280, 720});
    ~HeadlessBackend() override;
    HeadlessBackend(const HeadlessBackend&) = delete;
    HeadlessBackend& operator=(const HeadlessBackend&) = delete;

    void PollEvents(std::vector<PlatformEvent>& events) override;
    float NextFrameDelta() override;
    // Starts a fresh recording.
    Renderer& BeginFrame() override;
    void Present() override { ++presentedFrames_; }

    // Delivered at the next frame, as if the platform had reported it.
    void Queue(PlatformEvent event) { queued_.push_back(std::move(event)); }

    float FrameDelta() const { return frameDelta_; }
    TestClock& Clock() { return *clock_; }
    // What the latest frame drew.
    const RecordingRenderer& Recording() const { return recording_; }
    int PresentedFrames() const { return presentedFrames_; }

private:
    float frameDelta_;
    std::shared_ptr<TestClock> clock_;
    RecordingRenderer recording_;
    std::vector<PlatformEvent> queued_;
    int presentedFrames_ = 0;
};

}  // namespace engine
