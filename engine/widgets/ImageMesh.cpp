/*
 * Computes triangle lists for partly filled and nine-patch images, keeping no state between calls.
 * A straight fill is a rectangle; a radial one goes from ShapeOf through SweepOf to Pie, which
 * traces the outline from the centre along the square's border. Fan turns such an outline into
 * triangles. Sliced works apart from these: it finds four stops on each axis and joins them into
 * quads.
 */
#include "engine/widgets/ImageMesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine {
namespace {

// Multiplying by this turns degrees into radians, and dividing turns them back.
constexpr float Degrees = std::numbers::pi_v<float> / 180.0f;

struct Sweep {
    Vector2 center;
    float startDegrees;  // y down, so growing angles turn clockwise on screen
    float spanDegrees;   // signed: negative turns anticlockwise
};

// The angle range each radial fill covers, as [first, first + span] turning clockwise.
struct RadialShape {
    Vector2 center;
    float firstDegrees;
    float span;
};

// The tables follow the order of the origin enums, and an origin outside 0 to 3 is clamped. Since
// y points down, -90 is up: corner entry 0 sits bottom left and sweeps from straight up round to
// the right.
RadialShape ShapeOf(FillMethod method, int origin) {
    constexpr std::array<RadialShape, 4> corner{{
        {{0, 1}, -90, 90}, {{0, 0}, 0, 90}, {{1, 0}, 90, 90}, {{1, 1}, 180, 90}}};
    constexpr std::array<RadialShape, 4> edge{{
        {{0.5f, 1}, 180, 180}, {{0, 0.5f}, -90, 180}, {{0.5f, 0}, 0, 180}, {{1, 0.5f}, 90, 180}}};
    constexpr std::array<float, 4> centre{90, 0, -90, 180};
    const auto index = static_cast<std::size_t>(std::clamp(origin, 0, 3));
    if (method == FillMethod::Radial90) return corner[index];
    if (method == FillMethod::Radial180) return edge[index];
    return {{0.5f, 0.5f}, centre[index], 360};
}

Sweep SweepOf(FillMethod method, int origin, bool clockwise, float amount) {
    const RadialShape shape = ShapeOf(method, origin);
    const float angle = shape.span * amount;
    // A full circle starts and ends at its origin; the partial ones start at the near end of their range.
    if (method == FillMethod::Radial360) return {shape.center, shape.firstDegrees, clockwise ? angle : -angle};
    // Anticlockwise starts at the far end and runs back. For the bottom left corner at amount 0.5,
    // clockwise goes from -90 by 45 and anticlockwise from 0 by -45.
    return clockwise ? Sweep{shape.center, shape.firstDegrees, angle}
                     : Sweep{shape.center, shape.firstDegrees + shape.span, -angle};
}

// Where a ray from a point inside or on the square leaves it.
Vector2 ExitPoint(Vector2 from, float degrees) {
    const Vector2 direction{std::cos(degrees * Degrees), std::sin(degrees * Degrees)};
    float distance = std::numeric_limits<float>::max();
    const auto consider = [&distance](float d) {
        // The nearest side ahead wins. Sides behind the ray give negative distances, and a side
        // the point lies on gives about 0, which would end a ray from a corner where it began.
        if (d > 1e-6f) distance = std::min(distance, d);
    };
    if (direction.x != 0.0f) {
        consider((1.0f - from.x) / direction.x);
        consider(-from.x / direction.x);
    }
    if (direction.y != 0.0f) {
        consider((1.0f - from.y) / direction.y);
        consider(-from.y / direction.y);
    }
    return from + direction * distance;
}

// How far to turn from the start, in the direction of sign, to reach an angle. From 90 to 0 is 270
// clockwise and 90 anticlockwise; fmod keeps the sign of its input, hence the added 360.
float TurnFrom(float startDegrees, float degrees, float sign) {
    const float turn = std::fmod((degrees - startDegrees) * sign, 360.0f);
    return turn < 0.0f ? turn + 360.0f : turn;
}

// The outline runs centre, first ray's exit, corners passed, last ray's exit. Half a clockwise
// circle from the top gives (0.5, 0.5), (0.5, 0), (1, 0), (1, 1), (0.5, 1).
std::vector<Vector2> Pie(const Sweep& sweep) {
    const float sign = sweep.spanDegrees < 0.0f ? -1.0f : 1.0f;
    const float span = std::abs(sweep.spanDegrees);
    struct Corner {
        Vector2 point;
        float turn;
    };
    std::vector<Corner> corners;
    for (Vector2 corner : {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}}) {
        const Vector2 d = corner - sweep.center;
        // A corner that is itself the centre has no direction to measure.
        if (d.SqrMagnitude() < 1e-12f) continue;
        const float turn = TurnFrom(sweep.startDegrees, std::atan2(d.y, d.x) / Degrees, sign);
        // A corner lying on either end ray is left out, as ExitPoint already supplies that point.
        if (turn > 1e-4f && turn < span - 1e-4f) corners.push_back({corner, turn});
    }
    // The corners must follow the sweep, whatever its start and direction, or the outline would
    // cross itself.
    std::sort(corners.begin(), corners.end(), [](const Corner& a, const Corner& b) { return a.turn < b.turn; });

    std::vector<Vector2> outline{sweep.center, ExitPoint(sweep.center, sweep.startDegrees)};
    for (const Corner& corner : corners) outline.push_back(corner.point);
    outline.push_back(ExitPoint(sweep.center, sweep.startDegrees + sweep.spanDegrees));
    return outline;
}

// The stops of one axis of a sliced sprite: 0, the near frame, the far frame, 1.
std::array<float, 4> Stops(float nearWidth, float farWidth, float length) {
    if (length <= 0.0f) return {0, 0, 1, 1};
    const float frame = nearWidth + farWidth;
    // Frames of 30 and 10 in a length of 20 shrink by half, giving stops 0, 0.75, 0.75, 1 and a
    // middle without width.
    const float shrink = frame > length ? length / frame : 1.0f;
    return {0.0f, nearWidth * shrink / length, 1.0f - farWidth * shrink / length, 1.0f};
}

void AddQuad(std::vector<SpriteVertex>& triangles, Vector2 p0, Vector2 p1, Vector2 uv0, Vector2 uv1) {
    // Drops patches without area, such as those of a missing border or a squeezed-out middle.
    if (p1.x - p0.x <= 0.0f || p1.y - p0.y <= 0.0f) return;
    const SpriteVertex topLeft{p0, uv0}, topRight{{p1.x, p0.y}, {uv1.x, uv0.y}};
    const SpriteVertex bottomRight{p1, uv1}, bottomLeft{{p0.x, p1.y}, {uv0.x, uv1.y}};
    triangles.insert(triangles.end(), {topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft});
}

}  // namespace

std::vector<Vector2> ImageMesh::FillOutline(FillMethod method, int origin, bool clockwise, float amount) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0.0f) return {};
    // A full fill is the same square for every method, and a full circle's two end rays would
    // coincide.
    if (amount >= 1.0f) return {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    switch (method) {
        case FillMethod::Horizontal: {
            const float x0 = origin == static_cast<int>(OriginHorizontal::Right) ? 1.0f - amount : 0.0f;
            return {{x0, 0}, {x0 + amount, 0}, {x0 + amount, 1}, {x0, 1}};
        }
        case FillMethod::Vertical: {
            // As y points down, a quarter filled from the bottom spans 0.75 to 1.
            const float y0 = origin == static_cast<int>(OriginVertical::Top) ? 0.0f : 1.0f - amount;
            return {{0, y0}, {1, y0}, {1, y0 + amount}, {0, y0 + amount}};
        }
        default:
            return Pie(SweepOf(method, origin, clockwise, amount));
    }
}

std::vector<SpriteVertex> ImageMesh::Fan(std::span<const Vector2> outline) {
    std::vector<SpriteVertex> triangles;
    // Also keeps the unsigned subtraction below from wrapping round.
    if (outline.size() < 3) return triangles;
    triangles.reserve((outline.size() - 2) * 3);
    for (std::size_t i = 1; i + 1 < outline.size(); ++i)
        for (Vector2 p : {outline[0], outline[i], outline[i + 1]}) triangles.push_back({p, p});
    return triangles;
}

std::vector<SpriteVertex> ImageMesh::Sliced(Vector2 size, SliceBorder border, SliceBorder uvBorder) {
    const std::array<float, 4> xs = Stops(border.left, border.right, size.x);
    const std::array<float, 4> ys = Stops(border.top, border.bottom, size.y);
    // These are not shrunk along with the positions, so a squeezed frame still shows its whole
    // part of the sprite.
    const std::array<float, 4> us{0.0f, uvBorder.left, 1.0f - uvBorder.right, 1.0f};
    const std::array<float, 4> vs{0.0f, uvBorder.top, 1.0f - uvBorder.bottom, 1.0f};
    std::vector<SpriteVertex> triangles;
    triangles.reserve(9 * 6);
    for (std::size_t row = 0; row < 3; ++row)
        for (std::size_t column = 0; column < 3; ++column)
            AddQuad(triangles, {xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}, {us[column], vs[row]},
                    {us[column + 1], vs[row + 1]});
    return triangles;
}

}  // namespace engine
