/*
 * Builds, inverts and composes maps stored as the images of the x axis (a, b) and the y axis (c,
 * d) plus a translation.
 */
#include "engine/ui/UiAffine.h"

#include <cmath>
#include <numbers>

namespace engine {

UiAffine UiAffine::FromPlacement(Vector2 position, Vector2 scale, float rotationDegrees) {
    const float radians = rotationDegrees * std::numbers::pi_v<float> / 180.0f;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    // Scale (2, 3) turned by 90 degrees gives axes of about (0, 2) and (-3, 0).
    return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, position.x, position.y};
}

std::optional<UiAffine> UiAffine::Inverse() const {
    const float determinant = a_ * d_ - b_ * c_;
    // The test is for exactly zero, so a tiny scale still inverts, to large factors.
    if (determinant == 0.0f || !std::isfinite(determinant)) return std::nullopt;
    const float a = d_ / determinant;
    const float b = -b_ / determinant;
    const float c = -c_ / determinant;
    const float d = a_ / determinant;
    return UiAffine(a, b, c, d, -(a * tx_ + c * ty_), -(b * tx_ + d * ty_));
}

UiAffine UiAffine::operator*(const UiAffine& inner) const {
    return {a_ * inner.a_ + c_ * inner.b_, b_ * inner.a_ + d_ * inner.b_, a_ * inner.c_ + c_ * inner.d_,
            b_ * inner.c_ + d_ * inner.d_, a_ * inner.tx_ + c_ * inner.ty_ + tx_,
            b_ * inner.tx_ + d_ * inner.ty_ + ty_};
}

}  // namespace engine
