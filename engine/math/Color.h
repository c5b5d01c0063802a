/*
 * Holds a colour and its basic arithmetic; results are not clamped, so channels can leave the 0 to
 * 1 range.
 */
#pragma once
// RGBA colour with float channels from 0 to 1.
namespace engine {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // A default Color is therefore opaque black, unlike Clear().
    float a = 1.0f;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    // Alpha is scaled too, unlike in Tone::Scaled.
    friend constexpr Color operator*(Color c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
    friend constexpr Color operator*(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
    friend constexpr bool operator==(Color, Color) = default;
};

}  // namespace engine
