#pragma once
// A frame recorded as its draw commands and drawn onto an SdlRenderer when it ends, so that a software screen does
// not draw again what did not change. A frame whose commands equal the last drawn frame's draws nothing: the screen
// still shows it. The dimmed scene beneath a modal window (every command up to the last translucent fill over the
// whole screen, that fill included) is kept as pixels and copied back while its commands stay the same; where some
// of them change (a counter ticking under the window), only the area the changed ones cover, before and after, is
// drawn again. Any change of a command (text, tint, alpha, place, a command added or gone) or of the screen's size
// is a change, so the kept pixels are never stale. Where the target has no screen surface to keep (an accelerated
// renderer) every frame is drawn in full.
#include <optional>
#include <span>
#include <vector>

#include "engine/render/DrawCommand.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlRenderer.h"

namespace engine {

class FrameComposer final : public Renderer {
public:
    // `target` is not owned and must outlive the composer.
    explicit FrameComposer(SdlRenderer& target) : target_(target) {}

    PixelSize ScreenSize() const override { return target_.ScreenSize(); }

    // How the last frame was drawn.
    enum class Drawn {
        Unchanged,        // nothing changed since the frame before: nothing drawn
        Whole,            // every command drawn
        UnderlayKept,     // the dimmed scene copied back, the rest drawn
        UnderlayRepaired  // the dimmed scene copied back and drawn again where it changed, the rest drawn
    };
    // Draws the commands recorded since the last call onto the target.
    Drawn EndFrame();

protected:
    void DoClear(Color color) override { Record(ClearCommand{color}); }
    void DoFillRect(const Rect& rect, Color color) override { Record(FillRectCommand{rect, color}); }
    void DoDrawRect(const Rect& rect, Color color, float width) override {
        Record(DrawRectCommand{rect, color, width});
    }
    void DoDrawLine(Vector2 from, Vector2 to, Color color, float width) override {
        Record(LineCommand{from, to, color, width});
    }
    void DoFillPolygon(std::span<const Vector2> points, Color color) override {
        Record(FillPolygonCommand{{points.begin(), points.end()}, color});
    }
    void DoDrawPolygon(std::span<const Vector2> points, Color color, float width) override {
        Record(DrawPolygonCommand{{points.begin(), points.end()}, color, width});
    }
    void DoDrawSprite(std::string_view name, const Rect& destination, Color tint) override {
        Record(SpriteCommand{std::string(name), destination, tint});
    }
    void DoDrawSpriteMesh(std::string_view name, std::span<const SpriteVertex> triangles, Color tint,
                          SpriteShading shading) override {
        Record(SpriteMeshCommand{std::string(name), {triangles.begin(), triangles.end()}, tint, shading});
    }
    std::optional<PixelSize> DoSpriteSize(std::string_view name) override { return target_.SpriteSize(name); }
    void DoDrawText(std::string_view text, const Font& font, Color color, Vector2 position) override {
        Record(TextCommand{std::string(text), font, color, position});
    }
    Vector2 DoMeasureText(std::string_view text, const Font& font) override { return target_.MeasureText(text, font); }
    void DoSetClip(const std::optional<Rect>&) override {}

private:
    void Record(DrawOperation operation) { frame_.push_back({std::move(operation), Clip()}); }
    // Draws `commands` onto the target, each under its own clip within `limit` when there is one.
    void Replay(std::span<const DrawCommand> commands, const std::optional<Rect>& limit = std::nullopt);
    // The commands up to and including the last translucent fill over the whole screen; empty when there is none.
    std::span<const DrawCommand> Underlay() const;
    // The screen area that differs between the kept underlay and `underlay`, in whole pixels; nothing when the
    // change cannot be bounded or covers most of the screen.
    std::optional<Rect> ChangedArea(std::span<const DrawCommand> underlay);
    // Where a command can draw, with a margin for soft edges and rounding; nothing for the whole screen.
    std::optional<Rect> Bounds(const DrawCommand& command);
    // The underlay's pixels to and from the screen; false when the screen cannot be reached.
    bool RestoreUnderlay();
    void KeepUnderlay(std::span<const DrawCommand> underlay);

    SdlRenderer& target_;
    std::vector<DrawCommand> frame_;
    std::vector<DrawCommand> shown_;  // the last frame drawn
    std::optional<PixelSize> shownSize_;
    std::vector<DrawCommand> underlay_;  // the commands whose pixels are kept
    std::vector<Uint32> underlayPixels_;
    PixelSize underlaySize_;
};

}  // namespace engine
