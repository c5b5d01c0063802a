#pragma once
// Where a line of text sits inside a box.
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace engine {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextAlign {
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;

    static constexpr TextAlign Centered() { return {HorizontalAlign::Center, VerticalAlign::Middle}; }
    friend bool operator==(TextAlign, TextAlign) = default;
};

// Top-left corner of a block of `size` aligned in `box`; a block larger than the box overflows it evenly
// (centred) or on the far side (left, top), never shrinks.
Vector2 AlignInBox(Vector2 size, const Rect& box, TextAlign align);

}  // namespace engine
