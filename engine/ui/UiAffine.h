#pragma once
// A 2D affine map (scale, rotation, translation) between UI spaces: world = M * local.
#include <optional>

#include "engine/math/Vector.h"

namespace engine {

class UiAffine {
public:
    UiAffine() = default;
    // The map a Transform applies into its parent: scale, then rotate counter-clockwise, then translate.
    static UiAffine FromPlacement(Vector2 position, Vector2 scale, float rotationDegrees);

    Vector2 Apply(Vector2 point) const {
        return {a_ * point.x + c_ * point.y + tx_, b_ * point.x + d_ * point.y + ty_};
    }
    // No rotation: boxes map to boxes.
    bool IsAxisAligned() const { return b_ == 0.0f && c_ == 0.0f; }
    // Nothing when the map is flattened (a zero scale).
    std::optional<UiAffine> Inverse() const;
    // This map after `inner`: (this * inner)(p) = this(inner(p)).
    UiAffine operator*(const UiAffine& inner) const;

private:
    UiAffine(float a, float b, float c, float d, float tx, float ty) : a_(a), b_(b), c_(c), d_(d), tx_(tx), ty_(ty) {}

    float a_ = 1.0f, b_ = 0.0f, c_ = 0.0f, d_ = 1.0f, tx_ = 0.0f, ty_ = 0.0f;
};

}  // namespace engine
