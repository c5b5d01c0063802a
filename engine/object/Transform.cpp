/*
 * Converts points, angles and scales between an object's own space, its parent's and the world's
 * by recursing up the parent chain. Nothing is cached, so a change to an ancestor shows in the
 * next read. The world setters store only a local value, worked out against the ancestors as they
 * stand at that moment, so the object moves along when a parent changes later.
 */
#include "engine/object/Transform.h"

#include <cmath>
#include <numbers>

#include "engine/object/GameObject.h"

namespace engine {
namespace {

Vector3 RotateZ(Vector3 point, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {point.x * cosine - point.y * sine, point.x * sine + point.y * cosine, point.z};
}

// A zero scale flattens the axis; mapping back onto it gives 0 rather than infinity.
float DivideOrZero(float value, float divisor) { return divisor == 0.0f ? 0.0f : value / divisor; }

Vector3 Multiply(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
Vector3 Divide(Vector3 a, Vector3 b) {
    return {DivideOrZero(a.x, b.x), DivideOrZero(a.y, b.y), DivideOrZero(a.z, b.z)};
}

}  // namespace

const Transform* Transform::ParentTransform() const {
    const GameObject* parent = owner_.Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

// Scale, then rotation, then offset: with scale 2, rotation 90 and position (10, 0, 0), the point
// (3, 0, 0) becomes (6, 0, 0), then (0, 6, 0), then (10, 6, 0).
Vector3 Transform::ToParentSpace(Vector3 point) const {
    return localPosition_ + RotateZ(Multiply(point, localScale_), localRotationZ_);
}

// Undoes ToParentSpace step by step in the opposite order, so a change to one needs its mirror in
// the other.
Vector3 Transform::FromParentSpace(Vector3 point) const {
    return Divide(RotateZ(point - localPosition_, -localRotationZ_), localScale_);
}

Vector3 Transform::TransformPoint(Vector3 localPoint) const {
    const Vector3 inParent = ToParentSpace(localPoint);
    const Transform* parent = ParentTransform();
    return parent ? parent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
    const Transform* parent = ParentTransform();
    // The outermost ancestor is undone first, the reverse of TransformPoint.
    return FromParentSpace(parent ? parent->InverseTransformPoint(worldPoint) : worldPoint);
}

Vector3 Transform::Position() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 position) {
    const Transform* parent = ParentTransform();
    localPosition_ = parent ? parent->InverseTransformPoint(position) : position;
}

float Transform::RotationZ() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->RotationZ() + localRotationZ_ : localRotationZ_;
}

void Transform::SetRotationZ(float degrees) {
    const Transform* parent = ParentTransform();
    // Angles add up the chain without wrapping: under a parent at 90, asking for 30 stores -60.
    localRotationZ_ = parent ? degrees - parent->RotationZ() : degrees;
}

Vector3 Transform::LossyScale() const {
    const Transform* parent = ParentTransform();
    return parent ? Multiply(parent->LossyScale(), localScale_) : localScale_;
}

void Transform::SetLossyScale(Vector3 scale) {
    const Transform* parent = ParentTransform();
    localScale_ = parent ? Divide(scale, parent->LossyScale()) : scale;
}

}  // namespace engine
