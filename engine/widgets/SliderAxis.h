#pragma once
// The direction a slider or scroll bar runs in, and how its value maps onto a rectangle of the UI.
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class SliderAxis {
public:
    explicit SliderAxis(SliderDirection direction) : direction_(direction) {}

    // 0 horizontal, 1 vertical.
    int Axis() const;
    bool Reversed() const;
    // The coordinate along the axis.
    float Along(Vector2 v) const { return Axis() == 0 ? v.x : v.y; }
    // Writes the coordinate along the axis.
    void SetAlong(Vector2& v, float value) const { (Axis() == 0 ? v.x : v.y) = value; }
    float Length(const Rect& rect) const { return Axis() == 0 ? rect.width : rect.height; }
    float Start(const Rect& rect) const { return Axis() == 0 ? rect.x : rect.y; }
    // How far along a local rectangle (y up) a local point lies, 0 at the value's minimum end; clamped to 0..1.
    float Fraction(const Rect& rect, Vector2 localPoint) const;

private:
    SliderDirection direction_;
};

}  // namespace engine
