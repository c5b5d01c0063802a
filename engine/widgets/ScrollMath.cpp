/*
 * Stateless arithmetic for scrolling content behind a view, worked out one axis at a time.
 * PadToView widens small content to the view, Overshoot measures how far a move would pull an edge
 * inside it, and NormalizedPosition and MoveToNormalized convert between offsets and a 0 to 1
 * position. RubberDelta and SmoothDamp shape the motion.
 */
#include "engine/widgets/ScrollMath.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Axis.h"

namespace engine {
namespace {

constexpr float Tolerance = 0.001f;

}  // namespace

ScrollBounds ScrollMath::PadToView(const ScrollBounds& content, const ScrollBounds& view, Vector2 contentPivot) {
    ScrollBounds padded = content;
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = Along(view.Size(), axis) - Along(content.Size(), axis);
        if (excess <= 0.0f) continue;
        // The pivot decides which side gets the padding: content 0 to 60 in a view of 100 becomes
        // 0 to 100 with pivot 0, -20 to 80 with 0.5 and -40 to 60 with 1.
        const float centre = (Along(content.min, axis) + Along(content.max, axis)) * 0.5f -
                             excess * (Along(contentPivot, axis) - 0.5f);
        const float half = Along(view.Size(), axis) * 0.5f;
        Along(padded.min, axis) = centre - half;
        Along(padded.max, axis) = centre + half;
    }
    return padded;
}

Vector2 ScrollMath::Overshoot(const ScrollBounds& content, const ScrollBounds& view, Vector2 delta, bool horizontal,
                              bool vertical) {
    Vector2 offset;
    const bool scrolls[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!scrolls[axis]) continue;
        // The result is the correction to add after delta. With view 0 to 100, content 0 to 300
        // and a delta of 20, the min edge would stand 20 inside, giving -20.
        const float minOffset = Along(view.min, axis) - (Along(content.min, axis) + Along(delta, axis));
        const float maxOffset = Along(view.max, axis) - (Along(content.max, axis) + Along(delta, axis));
        if (minOffset < -Tolerance)
            Along(offset, axis) = minOffset;
        else if (maxOffset > Tolerance)
            Along(offset, axis) = maxOffset;
    }
    return offset;
}

float ScrollMath::NormalizedPosition(const ScrollBounds& content, const ScrollBounds& view, int axis) {
    const float hidden = Along(content.Size(), axis) - Along(view.Size(), axis);
    if (hidden <= Tolerance) return Along(view.min, axis) > Along(content.min, axis) ? 1.0f : 0.0f;
    return (Along(view.min, axis) - Along(content.min, axis)) / hidden;
}

// Returns the shift to add to the content, not a position. With view 50 to 150 and content 0 to
// 300, value 1 gives 50 - 200 = -150; value is not clamped.
float ScrollMath::MoveToNormalized(const ScrollBounds& content, const ScrollBounds& view, int axis, float value) {
    const float hidden = Along(content.Size(), axis) - Along(view.Size(), axis);
    const float targetMin = Along(view.min, axis) - value * hidden;
    return targetMin - Along(content.min, axis);
}

float ScrollMath::RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // The pull eases off towards viewSize: with a view of 100, stretching by 100 moves about 35.5.
    const float eased = (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize;
    return std::copysign(eased, overStretching);
}

// A damped spring step whose decay approximates exp(-x). The caller keeps velocity between calls;
// a deltaTime of 0 changes nothing while current and target differ.
float ScrollMath::SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never past the target.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = 0.0f;
    }
    return output;
}

}  // namespace engine
