/*
 * Filters draw calls before they reach a backend and keeps the clip stack. Each drawing method
 * tests its own arguments and ClippedAway, then hands over to the matching Do* step, so backends
 * need not repeat these tests. PushClip and PopClip change the stack first and then tell the
 * backend the clip now in force.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace engine {
namespace {

// Zero and negative sizes both count as no area, and so does NaN, since it fails the comparison.
bool HasArea(const Rect& rect) { return rect.width > 0.0f && rect.height > 0.0f; }

}  // namespace

// Testing the top entry is enough, because it already includes the clips below it.
bool Renderer::ClippedAway() const { return !clips_.empty() && !HasArea(clips_.back()); }

void Renderer::FillRect(const Rect& rect, Color color) {
    if (HasArea(rect) && !ClippedAway()) DoFillRect(rect, color);
}

void Renderer::DrawRect(const Rect& rect, Color color, float width) {
    if (HasArea(rect) && width > 0.0f && !ClippedAway()) DoDrawRect(rect, color, width);
}

void Renderer::DrawLine(Vector2 from, Vector2 to, Color color, float width) {
    // Length is not tested, so a line whose ends coincide still reaches the backend.
    if (width > 0.0f && !ClippedAway()) DoDrawLine(from, to, color, width);
}

void Renderer::FillPolygon(std::span<const Vector2> points, Color color) {
    if (points.size() >= 3 && !ClippedAway()) DoFillPolygon(points, color);
}

void Renderer::DrawPolygon(std::span<const Vector2> points, Color color, float width) {
    if (points.size() >= 3 && width > 0.0f && !ClippedAway()) DoDrawPolygon(points, color, width);
}

void Renderer::DrawSprite(std::string_view name, const Rect& destination, Color tint) {
    if (HasArea(destination) && !ClippedAway()) DoDrawSprite(name, destination, tint);
}

void Renderer::DrawSpriteMesh(std::string_view name, std::span<const SpriteVertex> triangles, Color tint,
                              SpriteShading shading) {
    // Rounds down to whole triangles: 8 vertices pass on 6, and 2 pass on none.
    const std::size_t whole = triangles.size() - triangles.size() % 3;
    if (whole > 0 && !ClippedAway()) DoDrawSpriteMesh(name, triangles.first(whole), tint, shading);
}

void Renderer::DrawText(std::string_view text, const Font& font, Color color, Vector2 position) {
    if (!text.empty() && font.size > 0.0f && !ClippedAway()) DoDrawText(text, font, color, position);
}

void Renderer::DrawText(std::string_view text, const Font& font, Color color, const Rect& box, TextAlign align) {
    if (text.empty() || font.size <= 0.0f || ClippedAway()) return;
    // Calls the Do* steps directly because the checks above already cover measuring and drawing.
    DoDrawText(text, font, color, AlignInBox(DoMeasureText(text, font), box, align));
}

Vector2 Renderer::MeasureText(std::string_view text, const Font& font) {
    // Empty text measures zero in height as well as width, so a layout that needs a line's height
    // must measure some text.
    if (text.empty() || font.size <= 0.0f) return {};
    return DoMeasureText(text, font);
}

void Renderer::PushClip(const Rect& rect) {
    // The first clip has nothing to intersect with, so negative sizes are raised to zero here;
    // such a clip then hides everything until it is popped.
    const Rect clip = clips_.empty() ? Rect{rect.x, rect.y, std::max(0.0f, rect.width), std::max(0.0f, rect.height)}
                                     : clips_.back().Intersect(rect);
    clips_.push_back(clip);
    DoSetClip(clips_.back());
}

void Renderer::PopClip() {
    if (clips_.empty()) {
        Log::Error("Renderer: PopClip without a matching PushClip");
        return;
    }
    clips_.pop_back();
    // Hands the backend the enclosing clip again, or no value once the stack is empty, which lifts
    // the limit.
    DoSetClip(Clip());
}

std::optional<Rect> Renderer::Clip() const {
    if (clips_.empty()) return std::nullopt;
    return clips_.back();
}

}  // namespace engine
