/*
 * Draws a sprite or a flat colour into a rectangle that may be rotated or scaled. Draw drops
 * invisible images, then picks a path by type. Shapes are described in a unit square and placed on
 * screen through Corners, while plain upright rectangles go straight to the renderer's rectangle
 * calls. Sliced images and sprite outlines end in DrawMesh, which also applies the grayscale
 * shading.
 */
#include "engine/widgets/UiImage.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// The rectangle's corners on screen; maps the unit square onto it, rotation and scale included.
struct UiImage::Corners {
    Vector2 topLeft, topRight, bottomLeft;
    Rect bounds;

    explicit Corners(const UiDrawArea& area)
        : topLeft(area.screenCorners[1]), topRight(area.screenCorners[2]), bottomLeft(area.screenCorners[0]),
          bounds(area.screenRect) {}

    Vector2 Map(Vector2 unit) const {
        // Unit y runs down from the top edge. With corners at (100, 50), (300, 50) and (100, 150),
        // the unit point (0.5, 0.25) lands on (200, 75).
        return topLeft + (topRight - topLeft) * unit.x + (bottomLeft - topLeft) * unit.y;
    }
    // Unrotated: the bounds are the rectangle itself.
    bool AxisAligned() const {
        constexpr float tolerance = 1e-3f;
        // The last two comparisons also reject mirrored or collapsed rectangles, which then take
        // the mapped path.
        return std::abs(topRight.y - topLeft.y) < tolerance && std::abs(bottomLeft.x - topLeft.x) < tolerance &&
               topRight.x > topLeft.x && bottomLeft.y > topLeft.y;
    }
};

void UiImage::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void UiImage::Draw(Renderer& renderer, const UiDrawArea& area) {
    const engine::Color color = DrawColor();
    if (color.a <= 0.0f) return;
    if (area.clip) {
        const Rect visible = area.clip->Intersect(area.screenRect);
        if (visible.width <= 0.0f || visible.height <= 0.0f) return;
    }
    const Corners corners(area);
    switch (type_) {
        case Type::Simple:
            DrawWhole(renderer, corners, color);
            break;
        case Type::Sliced:
            DrawSliced(renderer, corners, color);
            break;
        case Type::Filled:
            DrawOutline(renderer, corners,
                        ImageMesh::FillOutline(fillMethod_, fillOrigin_, fillClockwise_, fillAmount_), color);
            break;
    }
}

void UiImage::DrawWhole(Renderer& renderer, const Corners& corners, engine::Color color) {
    // The rectangle calls below take neither corners nor a shading mode, so a rotated image or a
    // grayscale sprite is drawn as a full-square outline instead.
    if (!corners.AxisAligned() || (grayscale_ && !sprite_.empty())) {
        DrawOutline(renderer, corners, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, color);
    } else if (sprite_.empty()) {
        renderer.FillRect(corners.bounds, color);
    } else {
        renderer.DrawSprite(sprite_, corners.bounds, color);
    }
}

void UiImage::DrawOutline(Renderer& renderer, const Corners& corners, const std::vector<Vector2>& outline,
                        engine::Color color) {
    // An empty outline draws nothing.
    if (outline.empty()) return;
    if (!sprite_.empty()) {
        DrawMesh(renderer, corners, ImageMesh::Fan(outline), color);
        return;
    }
    std::vector<Vector2> points;
    points.reserve(outline.size());
    for (Vector2 unit : outline) points.push_back(corners.Map(unit));
    renderer.FillPolygon(points, color);
}

void UiImage::DrawSliced(Renderer& renderer, const Corners& corners, engine::Color color) {
    const std::optional<PixelSize> spriteSize = sprite_.empty() ? std::nullopt : renderer.SpriteSize(sprite_);
    // Without a border or a usable sprite size there is nothing to slice, and the size check also
    // protects the divisions below.
    if (border_.IsZero() || !spriteSize || spriteSize->width <= 0 || spriteSize->height <= 0) {
        DrawWhole(renderer, corners, color);
        return;
    }
    const Vector2 size = GetRectTransform().Size();
    const auto w = static_cast<float>(spriteSize->width), h = static_cast<float>(spriteSize->height);
    // The border becomes fractions of the sprite: 12 pixels on the left of a 48 pixel wide sprite
    // give 0.25. The mesh gets the rectangle's own size, not its screen size, so the frame scales
    // with the UI.
    const SliceBorder uv{border_.left / w, border_.top / h, border_.right / w, border_.bottom / h};
    DrawMesh(renderer, corners, ImageMesh::Sliced(size, border_, uv), color);
}

void UiImage::DrawMesh(Renderer& renderer, const Corners& corners, std::vector<SpriteVertex> triangles,
                     engine::Color color) {
    // Unrotated pieces meet on whole pixels: a shared edge at a fraction of a pixel leaves a seam of background
    // between a sliced panel's pieces when they are scaled to the screen.
    const bool snap = corners.AxisAligned();
    for (SpriteVertex& vertex : triangles) {
        vertex.position = corners.Map(vertex.position);
        // Pieces sharing an edge at 100.4 both round it to 100. Rotated images keep their
        // fractions, as rounding would bend their slanted edges.
        if (snap) vertex.position = {std::round(vertex.position.x), std::round(vertex.position.y)};
    }
    renderer.DrawSpriteMesh(sprite_, triangles, color,
                            grayscale_ ? SpriteShading::Grayscale : SpriteShading::Normal);
}

}  // namespace engine
