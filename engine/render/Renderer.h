#pragma once
// What the game's views draw with. Coordinates are screen pixels, origin top-left, y down.
//
// Public calls check their arguments and keep the clip stack; backends implement the protected Do* steps and
// receive only draws that can show something.
// Text is one line of UTF-8 at a time; wrapping and rich text belong to the UI built on top.
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/render/Font.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteVertex.h"
#include "engine/render/TextAlign.h"

namespace engine {

class Renderer {
public:
    virtual ~Renderer() = default;

    virtual PixelSize ScreenSize() const = 0;

    // Fills the whole target, ignoring the clip.
    void Clear(Color color) { DoClear(color); }
    void FillRect(const Rect& rect, Color color);
    // The outline lies inside `rect`, `width` pixels thick.
    void DrawRect(const Rect& rect, Color color, float width = 1.0f);
    void DrawLine(Vector2 from, Vector2 to, Color color, float width = 1.0f);
    // Any simple polygon, convex or not; fewer than three points draw nothing.
    void FillPolygon(std::span<const Vector2> points, Color color);
    // The closed outline through the points.
    void DrawPolygon(std::span<const Vector2> points, Color color, float width = 1.0f);
    // The sprite stretched over `destination`, its colours multiplied by `tint`.
    void DrawSprite(std::string_view name, const Rect& destination, Color tint = Color::White());
    // Triangles of a sprite, every three vertices one (a trailing incomplete one is ignored), tinted.
    void DrawSpriteMesh(std::string_view name, std::span<const SpriteVertex> triangles, Color tint = Color::White(),
                        SpriteShading shading = SpriteShading::Normal);
    // The sprite's size in pixels, or nothing when the renderer has no such sprite.
    std::optional<PixelSize> SpriteSize(std::string_view name) { return DoSpriteSize(name); }

    // `position` is the top-left corner of the line box (MeasureText gives its size).
    void DrawText(std::string_view text, const Font& font, Color color, Vector2 position);
    // Aligned in `box`; not clipped to it (push a clip for that).
    void DrawText(std::string_view text, const Font& font, Color color, const Rect& box, TextAlign align = {});
    // Width of the line and the font's line height, in pixels.
    Vector2 MeasureText(std::string_view text, const Font& font);

    // Drawing is limited to the intersection of every pushed rectangle.
    void PushClip(const Rect& rect);
    // Popping more than was pushed is logged and ignored.
    void PopClip();
    // The clip in force, or nothing when no clip is pushed.
    std::optional<Rect> Clip() const;

protected:
    virtual void DoClear(Color color) = 0;
    virtual void DoFillRect(const Rect& rect, Color color) = 0;
    virtual void DoDrawRect(const Rect& rect, Color color, float width) = 0;
    virtual void DoDrawLine(Vector2 from, Vector2 to, Color color, float width) = 0;
    virtual void DoFillPolygon(std::span<const Vector2> points, Color color) = 0;
    virtual void DoDrawPolygon(std::span<const Vector2> points, Color color, float width) = 0;
    virtual void DoDrawSprite(std::string_view name, const Rect& destination, Color tint) = 0;
    virtual void DoDrawSpriteMesh(std::string_view name, std::span<const SpriteVertex> triangles, Color tint,
                                  SpriteShading shading) = 0;
    virtual std::optional<PixelSize> DoSpriteSize(std::string_view name) = 0;
    virtual void DoDrawText(std::string_view text, const Font& font, Color color, Vector2 position) = 0;
    virtual Vector2 DoMeasureText(std::string_view text, const Font& font) = 0;
    // Called whenever the clip in force changes.
    virtual void DoSetClip(const std::optional<Rect>& clip) = 0;

private:
    // A clip without area hides everything, so backends never see such draws.
    bool ClippedAway() const;

    std::vector<Rect> clips_;  // each entry already intersected with the one below
};

}  // namespace engine
