#pragma once
// Font metrics as a Renderer measures them: SDL_ttf on screen, fixed advances when recording. Every call reaches
// the renderer; put a CachedFontMetrics in front for layout.
#include <string_view>

#include "engine/render/Renderer.h"
#include "engine/text/FontMetrics.h"

namespace engine {

class RendererFontMetrics final : public FontMetrics {
public:
    // The renderer is not owned and must outlive this object.
    explicit RendererFontMetrics(Renderer& renderer) : renderer_(renderer) {}

    float Width(std::string_view text, const Font& font) override { return renderer_.MeasureText(text, font).x; }
    float LineHeight(const Font& font) override;
    // The renderer tells only the line height; the faces the game ships put the baseline at about four fifths
    // of it.
    float Ascent(const Font& font) override { return LineHeight(font) * AscentShare; }

    static constexpr float AscentShare = 0.8f;

private:
    Renderer& renderer_;
};

}  // namespace engine
