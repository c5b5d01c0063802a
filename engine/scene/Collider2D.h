#pragma once
// The base of the tap areas of scene objects. A collider's shape lies in its object's local space, moved by its
// offset, and follows the object's position, rotation and scale. Only colliders that are active and enabled are hit.
#include <vector>

#include "engine/math/Vector.h"
#include "engine/object/Component.h"

namespace engine {

class Collider2D : public Component {
public:
    Vector2 Offset() const { return offset_; }
    void SetOffset(Vector2 offset) { offset_ = offset; }

    // Whether the world point lies inside the shape as the object is placed now (edges count as inside).
    bool OverlapPoint(Vector2 worldPoint) const;

    // Every collider that is active and enabled, in the order they became so.
    static const std::vector<Collider2D*>& ActiveColliders() { return active_; }

protected:
    // `point` is relative to the offset, in the object's local space.
    virtual bool ShapeContains(Vector2 point) const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    Vector2 offset_;

    static inline std::vector<Collider2D*> active_;
};

}  // namespace engine
