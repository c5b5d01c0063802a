/*
 * Tests points against a box centred on the origin, with its edges counted as inside.
 */
#include "engine/scene/BoxCollider2D.h"

#include <cmath>

namespace engine {

void BoxCollider2D::SetSize(Vector2 size) { size_ = {std::abs(size.x), std::abs(size.y)}; }

bool BoxCollider2D::ShapeContains(Vector2 point) const {
    return std::abs(point.x) <= size_.x * 0.5f && std::abs(point.y) <= size_.y * 0.5f;
}

}  // namespace engine
