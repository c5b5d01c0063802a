#include "engine/scene/PolygonCollider2D.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {
namespace {

// Within float error of the segment from a to b.
bool OnSegment(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const Vector2 ap = p - a;
    const float cross = ab.x * ap.y - ab.y * ap.x;
    const float length = ab.Magnitude();
    constexpr float Tolerance = 1e-5f;
    if (std::abs(cross) > Tolerance * std::max(length, 1.0f)) return false;
    const float along = ab.x * ap.x + ab.y * ap.y;
    return along >= -Tolerance && along <= ab.SqrMagnitude() + Tolerance;
}

}  // namespace

bool PolygonCollider2D::ShapeContains(Vector2 point) const {
    const std::size_t count = points_.size();
    if (count < 3) return false;
    bool inside = false;
    for (std::size_t i = 0, j = count - 1; i < count; j = i++) {
        const Vector2 a = points_[i];
        const Vector2 b = points_[j];
        if (OnSegment(point, a, b)) return true;
        // Count the edges a ray to the right of the point crosses.
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

}  // namespace engine
