/*
 * Maps linear progress to a curve: Eased clamps its input, then picks a formula by the enum value.
 * The quadratic and cubic shapes are written out in the switch, while longer ones sit in helpers
 * that count on t being clamped already. No state is kept between calls.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
// One full sine wave per 3 units of the argument, which is 0.3 of t once t is multiplied by 10.
constexpr float kElasticPeriod = 2.0f * std::numbers::pi_v<float> / 3.0f;
constexpr float kElasticInOutPeriod = 2.0f * std::numbers::pi_v<float> / 4.5f;

float Squared(float v) { return v * v; }
float Cubed(float v) { return v * v * v; }

float InElastic(float t) {
    // The ends are returned directly because the formula misses 0: at t = 0 it gives about
    // -0.0005.
    if (t <= 0.0f || t >= 1.0f) return t;
    return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * kElasticPeriod);
}

float OutElastic(float t) {
    if (t <= 0.0f || t >= 1.0f) return t;
    return std::exp2(-10.0f * t) * std::sin((10.0f * t - 0.75f) * kElasticPeriod) + 1.0f;
}

float InOutElastic(float t) {
    if (t <= 0.0f || t >= 1.0f) return t;
    const float wave = std::sin((20.0f * t - 11.125f) * kElasticInOutPeriod);
    // The halves meet at t = 0.5: wave is -1 there, so both sides give 0.5 and there is no jump.
    return t < 0.5f ? -std::exp2(20.0f * t - 10.0f) * wave / 2.0f : std::exp2(-20.0f * t + 10.0f) * wave / 2.0f + 1.0f;
}

float InOutBack(float t) {
    // At t = 0.25 this is about -0.1, the dip below the start.
    if (t < 0.5f) return Squared(2.0f * t) * ((kBackInOut + 1.0f) * 2.0f * t - kBackInOut) / 2.0f;
    return (Squared(2.0f * t - 2.0f) * ((kBackInOut + 1.0f) * (2.0f * t - 2.0f) + kBackInOut) + 2.0f) / 2.0f;
}

}  // namespace

float Eased(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return Squared(t);
        case Ease::OutQuad: return 1.0f - Squared(1.0f - t);
        case Ease::InOutQuad: return t < 0.5f ? 2.0f * Squared(t) : 1.0f - Squared(-2.0f * t + 2.0f) / 2.0f;
        case Ease::InCubic: return Cubed(t);
        case Ease::OutCubic: return 1.0f - Cubed(1.0f - t);
        case Ease::InOutCubic: return t < 0.5f ? 4.0f * Cubed(t) : 1.0f - Cubed(-2.0f * t + 2.0f) / 2.0f;
        case Ease::InBack: return (kBack + 1.0f) * Cubed(t) - kBack * Squared(t);
        case Ease::OutBack: return 1.0f + (kBack + 1.0f) * Cubed(t - 1.0f) + kBack * Squared(t - 1.0f);
        case Ease::InOutBack: return InOutBack(t);
        case Ease::InElastic: return InElastic(t);
        case Ease::OutElastic: return OutElastic(t);
        case Ease::InOutElastic: return InOutElastic(t);
    }
    // A value cast from outside the enum behaves as linear.
    return t;
}

}  // namespace engine
