#pragma once
// The base of everything the UI draws: a colour, whether it takes pointer events (raycastTarget), and a draw step
// the UI draw pass calls every frame in canvas and sibling order. Graphics keep no vertex caches, so there is
// nothing to mark dirty: a change shows on the next frame.
#include <array>
#include <optional>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/object/Component.h"

namespace engine {

class Canvas;
class RectTransform;
class Renderer;

// Where a graphic lands on screen this frame, worked out by the draw pass.
struct UiDrawArea {
    Rect screenRect;                       // the box around it, screen pixels (origin top-left, y down)
    std::array<Vector2, 4> screenCorners;  // bottom-left, top-left, top-right, bottom-right, for rotated graphics
    Vector2 scale{1.0f, 1.0f};             // screen pixels per local unit along its own x and y (canvas scale included)
    std::optional<Rect> clip;              // the masks above it, already pushed on the renderer
};

class Graphic : public Component {
public:
    // Adds a RectTransform to the object when it has none.
    Graphic();

    engine::Color Color() const { return color_; }
    void SetColor(engine::Color color) { color_ = color; }
    // Multiplies the colour when drawing: controls fade their graphic between states without touching its colour.
    engine::Color Tint() const { return tint_; }
    void SetTint(engine::Color tint) { tint_ = tint; }
    // The colour to draw with.
    engine::Color DrawColor() const { return color_ * tint_; }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    RectTransform& GetRectTransform() const { return rect_; }
    // The nearest canvas at or above the object; nullptr when it is not on a canvas.
    Canvas* GetCanvas() const;

    // Draws the graphic into its area. Sizes given in local units (a font size, an outline width) become pixels
    // through area.scale. Graphics may skip what lies outside area.clip.
    virtual void Draw(Renderer& renderer, const UiDrawArea& area) = 0;
    // Whether a screen point inside the rectangle hits; graphics with holes or transparent parts refine it.
    virtual bool IsRaycastLocationValid(Vector2 screenPoint) const;

private:
    RectTransform& rect_;
    engine::Color color_ = engine::Color::White();
    engine::Color tint_ = engine::Color::White();
    bool raycastTarget_ = true;
};

}  // namespace engine
