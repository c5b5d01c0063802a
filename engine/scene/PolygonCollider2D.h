#pragma once
// A tap area bounded by one closed path, such as the diamond of an isometric tile. The path may be concave; where it
// crosses itself the even-odd rule decides. Fewer than three points hit nothing.
#include <utility>
#include <vector>

#include "engine/scene/Collider2D.h"

namespace engine {

class PolygonCollider2D final : public Collider2D {
public:
    const std::vector<Vector2>& Points() const { return points_; }
    void SetPoints(std::vector<Vector2> points) { points_ = std::move(points); }

protected:
    bool ShapeContains(Vector2 point) const override;

private:
    std::vector<Vector2> points_;
};

}  // namespace engine
