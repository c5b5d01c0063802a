/*
 * Gives a rectangle's edges, centre, overlap and point test, all worked out from its corner and
 * size.
 */
#pragma once
// Axis-aligned rectangle: x and y are the minimum corner.
#include <algorithm>

#include "engine/math/Vector.h"

namespace engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // The far edges are left out, so rectangles side by side never both claim a point.
    bool Contains(Vector2 p) const { return p.x >= x && p.x < XMax() && p.y >= y && p.y < YMax(); }

    Rect Intersect(const Rect& o) const {
        float nx = std::max(x, o.x), ny = std::max(y, o.y);
        float mx = std::min(XMax(), o.XMax()), my = std::min(YMax(), o.YMax());
        // Rectangles that do not meet give a size of zero, never a negative one.
        return {nx, ny, std::max(0.0f, mx - nx), std::max(0.0f, my - ny)};
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
