#pragma once
// The arithmetic of a scroll view, in the viewport's local space (y up): bounds of the view and the content, how
// far the content sticks out, normalised positions, and the springs of elastic movement.
#include "engine/math/Vector.h"

namespace engine {

struct ScrollBounds {
    Vector2 min;
    Vector2 max;

    Vector2 Size() const { return max - min; }
    friend bool operator==(const ScrollBounds&, const ScrollBounds&) = default;
};

class ScrollMath {
public:
    // Content smaller than the view is treated as filling it, placed by the content's pivot, so it never has
    // room to move.
    static ScrollBounds PadToView(const ScrollBounds& content, const ScrollBounds& view, Vector2 contentPivot);
    // The move that brings content moved by `delta` back inside the view, per axis that scrolls; zero when it is
    // inside.
    static Vector2 Overshoot(const ScrollBounds& content, const ScrollBounds& view, Vector2 delta, bool horizontal,
                             bool vertical);
    // 0 when the content's minimum edge (left, bottom) is at the view's, 1 at the other end.
    static float NormalizedPosition(const ScrollBounds& content, const ScrollBounds& view, int axis);
    // The move of the content along the axis that puts it at normalised position `value`.
    static float MoveToNormalized(const ScrollBounds& content, const ScrollBounds& view, int axis, float value);
    // How far content dragged `overStretching` beyond the edge actually goes: less and less the further it is.
    static float RubberDelta(float overStretching, float viewSize);
    // A critically damped spring from `current` towards `target`; `velocity` is carried between calls.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
};

}  // namespace engine
