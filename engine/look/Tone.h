#pragma once
// Colour steps used to light and shade procedural art. Alpha is kept unless a function says otherwise.
#include "engine/math/Color.h"

namespace engine {

class Tone {
public:
    // `t` = 0 gives `a`, 1 gives `b`; alpha blends too.
    static constexpr Color Mix(Color a, Color b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    // Towards white by `amount` (0..1).
    static constexpr Color Lighter(Color c, float amount) { return Mix(c, {1, 1, 1, c.a}, amount); }
    // Red, green and blue times `factor`.
    static constexpr Color Scaled(Color c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }
    static constexpr Color WithAlpha(Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }
};

}  // namespace engine
