/*
 * Stores each draw call as a command together with the clip in force, and answers size questions
 * without a screen or fonts. The Do* steps run behind Renderer's argument checks, so commands that
 * could not show are not recorded. Text and points arrive as views of the caller's memory and are
 * copied, so the commands stay valid after the call.
 */
#include "engine/render/RecordingRenderer.h"

#include <string>

namespace engine {
namespace {

// Counts the bytes that start a code point: "é" is the two bytes C3 A9, of which only C3 counts,
// giving 1.
std::size_t CodePointCount(std::string_view text) {
    std::size_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;  // continuation bytes belong to the previous code point
    return count;
}

}  // namespace

void RecordingRenderer::DoClear(Color color) { Record(ClearCommand{color}); }

void RecordingRenderer::DoFillRect(const Rect& rect, Color color) { Record(FillRectCommand{rect, color}); }

void RecordingRenderer::DoDrawRect(const Rect& rect, Color color, float width) {
    Record(DrawRectCommand{rect, color, width});
}

void RecordingRenderer::DoDrawLine(Vector2 from, Vector2 to, Color color, float width) {
    Record(LineCommand{from, to, color, width});
}

void RecordingRenderer::DoFillPolygon(std::span<const Vector2> points, Color color) {
    Record(FillPolygonCommand{{points.begin(), points.end()}, color});
}

void RecordingRenderer::DoDrawPolygon(std::span<const Vector2> points, Color color, float width) {
    Record(DrawPolygonCommand{{points.begin(), points.end()}, color, width});
}

void RecordingRenderer::DoDrawSprite(std::string_view name, const Rect& destination, Color tint) {
    Record(SpriteCommand{std::string(name), destination, tint});
}

void RecordingRenderer::DoDrawSpriteMesh(std::string_view name, std::span<const SpriteVertex> triangles, Color tint,
                                         SpriteShading shading) {
    Record(SpriteMeshCommand{std::string(name), {triangles.begin(), triangles.end()}, tint, shading});
}

std::optional<PixelSize> RecordingRenderer::DoSpriteSize(std::string_view name) {
    // The map's transparent comparison lets a string_view be looked up without building a string.
    auto found = spriteSizes_.find(name);
    if (found == spriteSizes_.end()) {
        std::optional<PixelSize> size;
        if (sprites_)
            if (const std::optional<Image> image = sprites_->Find(name); image && image->IsValid()) size = image->size;
        // A missing or invalid sprite is remembered too, as an empty size, so the source is not
        // asked for that name again.
        found = spriteSizes_.emplace(std::string(name), size).first;
    }
    return found->second;
}

void RecordingRenderer::DoDrawText(std::string_view text, const Font& font, Color color, Vector2 position) {
    Record(TextCommand{std::string(text), font, color, position});
}

Vector2 RecordingRenderer::DoMeasureText(std::string_view text, const Font& font) {
    const float advance = font.size * (font.style == FontStyle::Bold ? 0.6f : 0.55f);
    // At size 20, "abc" measures 3 * 11 = 33 wide in a regular face and 3 * 12 = 36 in bold, and
    // is 24 high in both.
    return {advance * static_cast<float>(CodePointCount(text)), font.size * 1.2f};
}

}  // namespace engine
