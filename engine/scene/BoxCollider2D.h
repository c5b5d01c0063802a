#pragma once
// A rectangular tap area centred on the collider's offset.
#include "engine/scene/Collider2D.h"

namespace engine {

class BoxCollider2D final : public Collider2D {
public:
    Vector2 Size() const { return size_; }
    // Negative extents are taken as their absolute values.
    void SetSize(Vector2 size);

protected:
    bool ShapeContains(Vector2 point) const override;

private:
    Vector2 size_{1.0f, 1.0f};
};

}  // namespace engine
