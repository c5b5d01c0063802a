#pragma once
// Draws through another renderer with every colour passed through a function first: how a whole subtree or an
// effect is drawn faded or recoloured, whatever its graphics draw.
#include <functional>
#include <utility>

#include "engine/render/Renderer.h"

namespace engine {

class ColorMapRenderer : public Renderer {
public:
    using Map = std::function<Color(Color)>;

    // The target must outlive this object; clips pushed here are popped from it at the latest on destruction.
    ColorMapRenderer(Renderer& target, Map map) : target_(target), map_(std::move(map)) {}
    ~ColorMapRenderer() override;
    ColorMapRenderer(const ColorMapRenderer&) = delete;
    ColorMapRenderer& operator=(const ColorMapRenderer&) = delete;

    PixelSize ScreenSize() const override { return target_.ScreenSize(); }

protected:
    void DoClear(Color color) override { target_.Clear(map_(color)); }
    void DoFillRect(const Rect& rect, Color color) override { target_.FillRect(rect, map_(color)); }
    void DoDrawRect(const Rect& rect, Color color, float width) override { target_.DrawRect(rect, map_(color), width); }
    void DoDrawLine(Vector2 from, Vector2 to, Color color, float width) override {
        target_.DrawLine(from, to, map_(color), width);
    }
    void DoFillPolygon(std::span<const Vector2> points, Color color) override {
        target_.FillPolygon(points, map_(color));
    }
    void DoDrawPolygon(std::span<const Vector2> points, Color color, float width) override {
        target_.DrawPolygon(points, map_(color), width);
    }
    void DoDrawSprite(std::string_view name, const Rect& destination, Color tint) override {
        target_.DrawSprite(name, destination, map_(tint));
    }
    void DoDrawSpriteMesh(std::string_view name, std::span<const SpriteVertex> triangles, Color tint,
                          SpriteShading shading) override {
        target_.DrawSpriteMesh(name, triangles, map_(tint), shading);
    }
    void DoDrawText(std::string_view text, const Font& font, Color color, Vector2 position) override {
        target_.DrawText(text, font, map_(color), position);
    }
    Vector2 DoMeasureText(std::string_view text, const Font& font) override { return target_.MeasureText(text, font); }
    std::optional<PixelSize> DoSpriteSize(std::string_view name) override { return target_.SpriteSize(name); }
    void DoSetClip(const std::optional<Rect>& clip) override;

private:
    Renderer& target_;
    Map map_;
    bool clipPushed_ = false;  // one clip of ours sits on the target's stack
};

}  // namespace engine
