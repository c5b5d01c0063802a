/*
 * Hit-tests a point by carrying it into the object's local space, and lists colliders in
 * activation order while they are enabled.
 */
#include "engine/scene/Collider2D.h"

#include <algorithm>

#include "engine/object/GameObject.h"

namespace engine {

bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
    const Vector3 local = GetTransform().InverseTransformPoint({worldPoint.x, worldPoint.y, 0.0f});
    return ShapeContains(local.XY() - offset_);
}

void Collider2D::OnEnable() { active_.push_back(this); }

void Collider2D::OnDisable() { std::erase(active_, this); }

}  // namespace engine
