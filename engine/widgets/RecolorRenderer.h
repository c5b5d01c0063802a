#pragma once
// Draws through another renderer with every colour replaced by one colour, optionally keeping each draw's own
// alpha: how effects repeat a graphic's shape (an outline around a text or a sprite) whatever the graphic is.
#include "engine/ui/ColorMapRenderer.h"

namespace engine {

class RecolorRenderer final : public ColorMapRenderer {
public:
    // The target must outlive this object; clips pushed here are popped from it at the latest on destruction.
    RecolorRenderer(Renderer& target, Color color, bool keepAlpha)
        : ColorMapRenderer(target, [color, keepAlpha](Color drawn) {
              Color result = color;
              if (keepAlpha) result.a *= drawn.a;
              return result;
          }) {}
};

}  // namespace engine
