/*
 * Runs the UI's share of a frame: it records the screen size, brings layout up to date, then
 * refreshes pointer state or draws. Both entry points go through RebuildLayout, which fits root
 * canvases before dirty layouts are rebuilt. Drawing is a tree walk whose visitor turns nodes and
 * clips into renderer calls. The screen size is shared static state, so it has to be set before
 * any layout work.
 */
#include "engine/ui/UiSystem.h"

#include <exception>
#include <string>

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Clipper.h"
#include "engine/ui/ColorMapRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IGraphicEffect.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiScreen.h"
#include "engine/ui/UiTreeWalk.h"

namespace engine {
namespace {

class DrawVisitor final : public UiVisitor {
public:
    explicit DrawVisitor(Renderer& renderer) : renderer_(renderer) {}

    void Visit(const UiNode& node) override {
        Graphic* graphic = node.graphic;
        // A clipper may hide its own graphic while its children still draw, since the walk goes on
        // below this node.
        if (!graphic || (node.clipper && node.clipper->HidesOwnGraphic())) return;
        const float alpha = node.alpha;
        if (alpha <= 0.0f) return;
        // Multiplies the inherited alpha into every colour drawn through it: a colour alpha of 0.8
        // under a group alpha of 0.5 comes out as 0.4. At full alpha the plain renderer is used
        // instead.
        ColorMapRenderer faded(renderer_, [alpha](Color color) {
            color.a *= alpha;
            return color;
        });
        Renderer& target = alpha < 1.0f ? static_cast<Renderer&>(faded) : renderer_;
        const UiDrawArea area = UiTreeWalk::AreaOf(node);
        // Effects go first so that they lie beneath the graphic; the flag spares other nodes the
        // component lookup.
        if (node.hasEffects)
            for (IGraphicEffect* effect : node.object.GetComponents<IGraphicEffect>())
                effect->DrawEffect(target, *graphic, area);
        graphic->Draw(target, area);
    }
    void PushClip(const Rect& clip) override { renderer_.PushClip(clip); }
    void PopClip() override { renderer_.PopClip(); }

private:
    Renderer& renderer_;
};

}  // namespace

void UiSystem::BeginFrame(PixelSize screenSize) {
    UiScreen::SetSize(screenSize);
    RebuildLayout();
    // Comes after the layout so that hover is worked out against this frame's rectangles.
    EventSystem::Current().Update();
}

void UiSystem::RebuildLayout() {
    // Copied: fitting a canvas may run handlers that switch canvases on or off.
    const std::vector<Canvas*> canvases = Canvas::ActiveCanvases();
    for (Canvas* canvas : canvases) {
        if (!canvas->IsRootCanvas()) continue;
        // The scaler is applied before FitToScreen, so the fit works with this frame's scale.
        if (CanvasScaler* scaler = canvas->GetComponent<CanvasScaler>(); scaler && scaler->IsActiveAndEnabled())
            scaler->Apply();
        canvas->FitToScreen();
    }
    LayoutRebuilder::RebuildDirty();
}

void UiSystem::Draw(Renderer& renderer) {
    // Taken from the renderer again, so layout and pixel mapping match the surface being drawn.
    UiScreen::SetSize(renderer.ScreenSize());
    RebuildLayout();
    DrawVisitor visitor(renderer);
    UiTreeWalk::Walk(visitor);
}

}  // namespace engine
