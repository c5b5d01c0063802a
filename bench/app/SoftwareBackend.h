#pragma once
// Frames drawn by SDL's software renderer into memory: no window, no display, the real drawing path. Every frame
// lasts the same fixed delta and an installed TestClock moves on by it, as in the headless loop, so the game sees
// the same time in every run; the system clock is put back on destruction.
#include <memory>
#include <vector>

#include "engine/app/Backend.h"
#include "engine/render/FrameComposer.h"
#include "engine/render/SoftwareTarget.h"
#include "engine/text/CachedFontMetrics.h"
#include "engine/text/RendererFontMetrics.h"
#include "engine/text/TextMetrics.h"
#include "engine/time/DateTime.h"
#include "engine/time/TestClock.h"

namespace joinery::bench {

class SoftwareBackend final : public engine::Backend {
public:
    static constexpr float FrameDelta = 1.0f / 60.0f;

    // `sprites` is not owned and must outlive the backend.
    SoftwareBackend(engine::PixelSize size, engine::SpriteSource* sprites, engine::DateTime utcStart);
    ~SoftwareBackend() override;
    SoftwareBackend(const SoftwareBackend&) = delete;
    SoftwareBackend& operator=(const SoftwareBackend&) = delete;

    void PollEvents(std::vector<engine::PlatformEvent>& /*events*/) override {}
    float NextFrameDelta() override;
    // The game's frames are composed, as in the game's window.
    engine::Renderer& BeginFrame() override { return frames_; }
    void Present() override {
        frames_.EndFrame();
        target_.Present();
    }

    // Draws straight onto the screen, as the frame measured against does.
    engine::Renderer& GetRenderer() { return target_.GetRenderer(); }

private:
    engine::SoftwareTarget target_;
    engine::FrameComposer frames_{target_.GetRenderer()};
    // Texts measure with the faces they are drawn in, as in the game's window.
    engine::RendererFontMetrics measured_{target_.GetRenderer()};
    engine::CachedFontMetrics metrics_{measured_};
    engine::TextMetrics::Binding metricsBinding_ = engine::TextMetrics::Use(metrics_);
    std::shared_ptr<engine::TestClock> clock_;
};

}  // namespace joinery::bench
