/*
 * Draws the sprite by projecting its four world corners to screen pixels through the main camera.
 * Draw skips boxes that have no area or miss the screen, then DrawQuad picks the rectangle or
 * triangle path. The corner order set by WorldCorners carries through to DrawQuad, which reads the
 * array by index, so both must change together.
 */
#include "engine/scene/SpriteRenderer.h"

#include <algorithm>

#include "engine/math/Rect.h"
#include "engine/object/GameObject.h"
#include "engine/render/SpriteVertex.h"
#include "engine/scene/Camera2D.h"

namespace engine {
namespace {

// Takes minima and maxima, so mirrored or rotated corners still give a positive size.
Rect BoxAround(const std::array<Vector2, 4>& points) {
    float left = points[0].x, right = points[0].x, top = points[0].y, bottom = points[0].y;
    for (const Vector2 point : points) {
        left = std::min(left, point.x);
        right = std::max(right, point.x);
        top = std::min(top, point.y);
        bottom = std::max(bottom, point.y);
    }
    return {left, top, right - left, bottom - top};
}

// Strict comparisons: boxes that only share an edge don't overlap.
bool Overlaps(const Rect& a, const Rect& b) {
    return a.x < b.XMax() && b.x < a.XMax() && a.y < b.YMax() && b.y < a.YMax();
}

}  // namespace

std::array<Vector2, 4> SpriteRenderer::WorldCorners() const {
    // The pivot becomes the local origin: size (2, 4) with pivot (0.5, 0) spans x from -1 to 1 and
    // y from 0 to 4.
    const float left = -pivot_.x * size_.x;
    const float bottom = -pivot_.y * size_.y;
    const Transform& transform = GetTransform();
    const auto corner = [&transform](float x, float y) { return transform.TransformPoint({x, y, 0.0f}).XY(); };
    return {corner(left, bottom), corner(left + size_.x, bottom), corner(left + size_.x, bottom + size_.y),
            corner(left, bottom + size_.y)};
}

void SpriteRenderer::Draw(Renderer& renderer) {
    const Camera2D* camera = Camera2D::Main();
    if (!camera || sprite_.empty()) return;
    std::array<Vector2, 4> corners = WorldCorners();
    for (Vector2& corner : corners) corner = camera->WorldToScreenPoint({corner.x, corner.y, 0.0f});
    const Rect box = BoxAround(corners);
    const PixelSize target = renderer.ScreenSize();
    const Rect screen{0.0f, 0.0f, static_cast<float>(target.width), static_cast<float>(target.height)};
    if (box.width <= 0.0f || box.height <= 0.0f || !Overlaps(box, screen)) return;
    DrawQuad(renderer, corners);
}

// Upright and unmirrored sprites are plain rectangles; anything else goes as two textured triangles.
void SpriteRenderer::DrawQuad(Renderer& renderer, const std::array<Vector2, 4>& corners) const {
    const Vector2 bottomLeft = corners[0], bottomRight = corners[1], topRight = corners[2], topLeft = corners[3];
    // The last two tests reject mirrored and half-turned sprites, whose edges are still
    // axis-aligned. Screen y runs down, so the top has the smaller y.
    const bool upright = bottomLeft.y == bottomRight.y && topLeft.y == topRight.y && bottomLeft.x == topLeft.x &&
                         bottomRight.x == topRight.x && bottomLeft.x < bottomRight.x && topLeft.y < bottomLeft.y;
    if (upright) {
        renderer.DrawSprite(sprite_, {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y},
                            color_);
        return;
    }
    const SpriteVertex bl{bottomLeft, {0, 1}}, br{bottomRight, {1, 1}}, tr{topRight, {1, 0}}, tl{topLeft, {0, 0}};
    // Both triangles share the diagonal from top-left to bottom-right.
    const std::array<SpriteVertex, 6> triangles{tl, tr, br, tl, br, bl};
    renderer.DrawSpriteMesh(sprite_, triangles, color_);
}

}  // namespace engine
