#pragma once
// An outline around the object's graphic (a text, an image): the graphic's shape drawn four times behind it,
// moved diagonally by effectDistance (canvas units) and in effectColor, whose alpha is multiplied by the
// graphic's own where useGraphicAlpha is set.
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/ui/IGraphicEffect.h"

namespace engine {

class Outline final : public Component, public IGraphicEffect {
public:
    Color EffectColor() const { return effectColor_; }
    void SetEffectColor(Color color) { effectColor_ = color; }
    Vector2 EffectDistance() const { return effectDistance_; }
    void SetEffectDistance(Vector2 distance) { effectDistance_ = distance; }
    bool UseGraphicAlpha() const { return useGraphicAlpha_; }
    void SetUseGraphicAlpha(bool use) { useGraphicAlpha_ = use; }

    void DrawEffect(Renderer& renderer, Graphic& graphic, const UiDrawArea& area) override;

private:
    Color effectColor_{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 effectDistance_{1.0f, -1.0f};
    bool useGraphicAlpha_ = true;
};

}  // namespace engine
