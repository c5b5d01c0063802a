#pragma once
// Placement of a game object relative to its parent: position, scale and a rotation about the z axis (the game is
// drawn in 2D, so no other rotation is needed). World values are worked out through the parents on every read.
#include "engine/math/Vector.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position) { localPosition_ = position; }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale) { localScale_ = scale; }
    // Degrees, counter-clockwise.
    float LocalRotationZ() const { return localRotationZ_; }
    void SetLocalRotationZ(float degrees) { localRotationZ_ = degrees; }

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    float RotationZ() const;
    void SetRotationZ(float degrees);
    // The product of the scales up the chain; exact unless a rotated parent has an uneven scale.
    Vector3 LossyScale() const;
    void SetLossyScale(Vector3 scale);

    Vector3 TransformPoint(Vector3 localPoint) const;
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;

private:
    const Transform* ParentTransform() const;
    Vector3 ToParentSpace(Vector3 point) const;
    Vector3 FromParentSpace(Vector3 point) const;

    GameObject& owner_;
    Vector3 localPosition_;
    Vector3 localScale_{1.0f, 1.0f, 1.0f};
    float localRotationZ_ = 0.0f;
};

}  // namespace engine
