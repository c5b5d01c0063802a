/*
 * Maps the four slider directions onto one coordinate of a rectangle and a flag for running
 * against it.
 */
#include "engine/widgets/SliderAxis.h"

#include <algorithm>

namespace engine {

int SliderAxis::Axis() const {
    return direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft ? 0 : 1;
}

bool SliderAxis::Reversed() const {
    return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
}

float SliderAxis::Fraction(const Rect& rect, Vector2 localPoint) const {
    const float length = Length(rect);
    // Avoids dividing by an empty length; the result is 0 in either direction.
    if (length <= 0.0f) return 0.0f;
    // With a start of -50 and a length of 200, a point at 0 gives 50 / 200 = 0.25, or 0.75 when
    // reversed.
    const float fraction = std::clamp((Along(localPoint) - Start(rect)) / length, 0.0f, 1.0f);
    return Reversed() ? 1.0f - fraction : fraction;
}

}  // namespace engine
