/*
 * Builds shapes as a bounding rectangle paired with a function that gives the signed distance at a
 * point. The primitives capture their measurements by value, and the combining methods copy the
 * functions of the shapes they are given, so a result does not depend on how long its inputs live.
 * A combined shape calls its parts' functions at every reading, so the cost grows with nesting.
 * The bounds must cover the whole inside, since Raster::Fill looks no further than these plus the
 * softness.
 */
#include "engine/look/Shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

Rect Grow(const Rect& rect, float amount) {
    return {rect.x - amount, rect.y - amount, rect.width + 2 * amount, rect.height + 2 * amount};
}

// Zero-sized rectangles count as points here, which is how Polygon and Segment gather their
// bounds.
Rect Hull(const Rect& a, const Rect& b) {
    const float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.XMax(), b.XMax()) - x, std::max(a.YMax(), b.YMax()) - y};
}

float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }

float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float length = ab.SqrMagnitude();
    // The clamp holds the nearest point between the ends: from (0,0) to (10,0), the point (13,4)
    // gives 1.3, held to 1, and so a distance of 5. A segment of no length is measured as its
    // start point, without dividing by zero.
    const float t = length > 0 ? std::clamp(Dot(p - a, ab) / length, 0.0f, 1.0f) : 0.0f;
    return (p - (a + ab * t)).Magnitude();
}

}  // namespace

Shape Shape::Circle(Vector2 centre, float radius) {
    return {{centre.x - radius, centre.y - radius, 2 * radius, 2 * radius},
            [centre, radius](Vector2 p) { return (p - centre).Magnitude() - radius; }};
}

Shape Shape::Ellipse(Vector2 centre, Vector2 radii) {
    const float smaller = std::min(radii.x, radii.y);
    return {{centre.x - radii.x, centre.y - radii.y, 2 * radii.x, 2 * radii.y}, [centre, radii, smaller](Vector2 p) {
                const Vector2 unit{(p.x - centre.x) / radii.x, (p.y - centre.y) / radii.y};
                // Scaling by the smaller radius keeps the value from changing faster than the
                // point moves, which the block test in Raster::Fill relies on. With radii 20 and
                // 10, a point 2 pixels beyond the long end reads 1.
                return (unit.Magnitude() - 1.0f) * smaller;
            }};
}

Shape Shape::RoundedRect(const Rect& rect, float radius) {
    radius = std::clamp(radius, 0.0f, std::min(rect.width, rect.height) * 0.5f);
    const Vector2 centre = rect.Center();
    // The rectangle is shrunk by the radius and the radius taken off the distance at the end. For
    // 20 by 10 with radius 2, half is (8, 3); a point 1 pixel right of the edge has qx 3 and qy
    // -3, giving 3 - 2 = 1.
    const Vector2 half{rect.width * 0.5f - radius, rect.height * 0.5f - radius};
    return {rect, [centre, half, radius](Vector2 p) {
                const float qx = std::abs(p.x - centre.x) - half.x;
                const float qy = std::abs(p.y - centre.y) - half.y;
                const float outside = Vector2{std::max(qx, 0.0f), std::max(qy, 0.0f)}.Magnitude();
                return outside + std::min(std::max(qx, qy), 0.0f) - radius;
            }};
}

Shape Shape::Polygon(std::vector<Vector2> points) {
    Rect bounds;
    if (!points.empty()) {
        // Starting from the first point keeps the origin out of the bounds.
        bounds = {points.front().x, points.front().y, 0, 0};
        for (Vector2 p : points) bounds = Hull(bounds, {p.x, p.y, 0, 0});
    }
    return {bounds, [points = std::move(points)](Vector2 p) {
                // Fewer than three points enclose nothing, so everywhere reads as far outside.
                if (points.size() < 3) return std::numeric_limits<float>::max();
                float nearest = std::numeric_limits<float>::max();
                bool inside = false;
                for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                    const Vector2 a = points[i], b = points[j];
                    nearest = std::min(nearest, DistanceToSegment(p, a, b));
                    // Counts the edges crossed by a ray going right from the point. The first test
                    // passes only when the ends lie on different sides of its height, so a level
                    // edge never reaches the division.
                    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
                        inside = !inside;
                }
                return inside ? -nearest : nearest;
            }};
}

Shape Shape::Segment(Vector2 from, Vector2 to, float width) {
    const float half = width * 0.5f;
    const Rect bounds = Grow(Hull({from.x, from.y, 0, 0}, {to.x, to.y, 0, 0}), half);
    return {bounds, [from, to, half](Vector2 p) { return DistanceToSegment(p, from, to) - half; }};
}

Shape Shape::Union(const Shape& a, const Shape& b) {
    return {Hull(a.bounds_, b.bounds_), [a, b](Vector2 p) { return std::min(a.DistanceAt(p), b.DistanceAt(p)); }};
}

Shape Shape::Intersection(const Shape& a, const Shape& b) {
    // Where the rectangles do not overlap, the bounds come out with no width or height.
    return {a.bounds_.Intersect(b.bounds_),
            [a, b](Vector2 p) { return std::max(a.DistanceAt(p), b.DistanceAt(p)); }};
}

Shape Shape::Moved(Vector2 offset) const {
    const Rect bounds{bounds_.x + offset.x, bounds_.y + offset.y, bounds_.width, bounds_.height};
    // Moving the shape one way is the same as reading it the other way: a circle at (0,0) moved by
    // (5,0) is read at its centre for the point (5,0).
    return {bounds, [distance = distance_, offset](Vector2 p) { return distance(p - offset); }};
}

Shape Shape::Grown(float amount) const {
    // A negative amount leaves the bounds as they were, larger than needed but still covering the
    // shape.
    return {Grow(bounds_, std::max(amount, 0.0f)),
            [distance = distance_, amount](Vector2 p) { return distance(p) - amount; }};
}

Shape Shape::Outline(float width) const {
    const float half = width * 0.5f;
    // Dropping the sign measures from the outline on both sides: with width 4, a distance of 1 or
    // -1 gives -1, inside the band, and -5 gives 3, outside it.
    return {Grow(bounds_, half), [distance = distance_, half](Vector2 p) { return std::abs(distance(p)) - half; }};
}

}  // namespace engine
