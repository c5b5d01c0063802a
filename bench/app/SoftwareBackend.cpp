/*
 * Ties the installed test clock to the backend's life and steps it per frame.
 */
#include "bench/app/SoftwareBackend.h"

#include "engine/time/Clock.h"

namespace joinery::bench {

SoftwareBackend::SoftwareBackend(engine::PixelSize size, engine::SpriteSource* sprites, engine::DateTime utcStart)
    : target_(size, sprites), clock_(std::make_shared<engine::TestClock>(utcStart)) {
    engine::Clock::Install(clock_);
}

SoftwareBackend::~SoftwareBackend() { engine::Clock::Install(nullptr); }

float SoftwareBackend::NextFrameDelta() {
    // Sixty calls move the clock on by about one second.
    clock_->AdvanceSeconds(FrameDelta);
    return FrameDelta;
}

}  // namespace joinery::bench
