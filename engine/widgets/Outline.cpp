/*
 * Draws the graphic again at four diagonal offsets through a recolouring renderer, scaling the
 * distance from canvas to screen units first.
 */
#include "engine/widgets/Outline.h"

#include "engine/ui/Graphic.h"
#include "engine/widgets/RecolorRenderer.h"

namespace engine {
namespace {

// The rectangle and the corners move together so that they still describe the same place.
UiDrawArea Moved(const UiDrawArea& area, Vector2 offset) {
    UiDrawArea moved = area;
    moved.screenRect.x += offset.x;
    moved.screenRect.y += offset.y;
    for (Vector2& corner : moved.screenCorners) corner = corner + offset;
    return moved;
}

}  // namespace

void Outline::DrawEffect(Renderer& renderer, Graphic& graphic, const UiDrawArea& area) {
    if (!IsActiveAndEnabled()) return;
    RecolorRenderer recolored(renderer, effectColor_, useGraphicAlpha_);
    const Vector2 step{effectDistance_.x * area.scale.x, effectDistance_.y * area.scale.y};
    // All four sign pairs are used, so flipping a sign in effectDistance changes only the drawing
    // order.
    for (const Vector2 sign : {Vector2{1, 1}, Vector2{1, -1}, Vector2{-1, 1}, Vector2{-1, -1}})
        graphic.Draw(recolored, Moved(area, {step.x * sign.x, step.y * sign.y}));
}

}  // namespace engine
