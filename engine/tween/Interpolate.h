#pragma once
// Straight-line blends between two values of the kinds tweens animate. t is not clamped: eases that overshoot
// carry the value past its ends.
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

inline float Interpolate(float from, float to, float t) { return from + (to - from) * t; }
inline Vector2 Interpolate(Vector2 from, Vector2 to, float t) { return from + (to - from) * t; }
inline Vector3 Interpolate(Vector3 from, Vector3 to, float t) { return from + (to - from) * t; }
inline Color Interpolate(Color from, Color to, float t) {
    return {Interpolate(from.r, to.r, t), Interpolate(from.g, to.g, t), Interpolate(from.b, to.b, t),
            Interpolate(from.a, to.a, t)};
}

}  // namespace engine
