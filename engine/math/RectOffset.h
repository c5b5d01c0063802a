#pragma once
// Widths cut off the four edges of a rectangle: a layout group's padding, the screen's safe-area insets.
namespace engine {

struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
    friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

}  // namespace engine
