#pragma once
// Where content sits inside a box: three rows (upper, middle, lower) of three columns (left, center, right).
// Used for a layout group's child alignment and a text's alignment.
namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// 0 left, 0.5 center, 1 right.
constexpr float HorizontalFraction(TextAnchor anchor) {
    return static_cast<float>(static_cast<int>(anchor) % 3) * 0.5f;
}
// 0 upper, 0.5 middle, 1 lower: measured downwards from the top.
constexpr float VerticalFraction(TextAnchor anchor) { return static_cast<float>(static_cast<int>(anchor) / 3) * 0.5f; }

}  // namespace engine
