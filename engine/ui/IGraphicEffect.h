#pragma once
// Implemented by components that draw something of their object's graphic before the graphic itself, such as
// an outline. The draw pass calls every one on the object, in component order; each decides whether it runs.
namespace engine {

class Graphic;
class Renderer;
struct UiDrawArea;

class IGraphicEffect {
public:
    virtual ~IGraphicEffect() = default;
    virtual void DrawEffect(Renderer& renderer, Graphic& graphic, const UiDrawArea& area) = 0;
};

}  // namespace engine
