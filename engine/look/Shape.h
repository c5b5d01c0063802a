#pragma once
// An area of the plane as a signed distance in pixels (negative inside, positive outside, zero on the outline), with
// the rectangle outside of which it is certainly outside. Distances need only be exact near the outline, which is all
// that anti-aliasing and soft edges read.
#include <functional>
#include <span>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace engine {

class Shape {
public:
    using Distance = std::function<float(Vector2)>;

    Shape(Rect bounds, Distance distance) : bounds_(bounds), distance_(std::move(distance)) {}

    static Shape Circle(Vector2 centre, float radius);
    // Distances are approximate away from round shapes, which is enough for soft shadows and outlines.
    static Shape Ellipse(Vector2 centre, Vector2 radii);
    static Shape Box(const Rect& rect) { return RoundedRect(rect, 0.0f); }
    static Shape RoundedRect(const Rect& rect, float radius);
    // Any simple polygon, convex or not; inside by the even-odd rule.
    static Shape Polygon(std::vector<Vector2> points);
    // A stroke from `from` to `to` with round ends.
    static Shape Segment(Vector2 from, Vector2 to, float width);

    // The points in either shape.
    static Shape Union(const Shape& a, const Shape& b);
    // The points in both shapes.
    static Shape Intersection(const Shape& a, const Shape& b);

    Shape Moved(Vector2 offset) const;
    // The outline pushed out by `amount` pixels (in, when negative).
    Shape Grown(float amount) const;
    // A band `width` pixels wide centred on the outline.
    Shape Outline(float width) const;

    const Rect& Bounds() const { return bounds_; }
    float DistanceAt(Vector2 point) const { return distance_(point); }

private:
    Rect bounds_;
    Distance distance_;
};

}  // namespace engine
