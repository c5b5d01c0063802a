#pragma once
// The Renderer over an SDL_Renderer: rectangles, sprites and sprite meshes through SDL, lines and polygons through
// SDL2_gfx, text through SDL2_ttf with a cache of rendered lines. Works on any SDL_Renderer, including a software
// one drawing into a surface, so it needs no display.
//
// The SDL_Renderer is not owned and must outlive this object (its textures are destroyed here).
#include <set>
#include <string>

#include "engine/render/FontCache.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShownPictures.h"
#include "engine/render/SpriteTextures.h"
#include "engine/render/TextTextureCache.h"

namespace engine {

class SdlRenderer final : public Renderer {
public:
    // `sprites` is not owned and may be null. A software renderer made over a surface names it as `screen`, so that
    // pictures can be copied onto it directly.
    explicit SdlRenderer(SDL_Renderer* renderer, SpriteSource* sprites = nullptr, FontLibrary fonts = {},
                         SDL_Surface* screen = nullptr);

    PixelSize ScreenSize() const override;
    // What has been drawn so far (an empty image when the renderer cannot read back).
    Image ReadPixels() const;
    // The software screen's surface with everything queued drawn on it, for reading and writing its pixels; nullptr
    // for an accelerated renderer.
    SDL_Surface* DirectScreen() { return pictures_.DirectScreen(); }

protected:
    void DoClear(Color color) override;
    void DoFillRect(const Rect& rect, Color color) override;
    void DoDrawRect(const Rect& rect, Color color, float width) override;
    void DoDrawLine(Vector2 from, Vector2 to, Color color, float width) override;
    void DoFillPolygon(std::span<const Vector2> points, Color color) override;
    void DoDrawPolygon(std::span<const Vector2> points, Color color, float width) override;
    void DoDrawSprite(std::string_view name, const Rect& destination, Color tint) override;
    void DoDrawSpriteMesh(std::string_view name, std::span<const SpriteVertex> triangles, Color tint,
                          SpriteShading shading) override;
    std::optional<PixelSize> DoSpriteSize(std::string_view name) override;
    void DoDrawText(std::string_view text, const Font& font, Color color, Vector2 position) override;
    Vector2 DoMeasureText(std::string_view text, const Font& font) override;
    void DoSetClip(const std::optional<Rect>& clip) override;

private:
    void SetDrawColor(Color color);
    void DrawMissingSprite(const Rect& destination);
    const TextTexture* LineTexture(std::string_view text, const Font& font, SDL_Color colour);

    SDL_Renderer* renderer_;
    SpriteTextures sprites_;
    ShownPictures pictures_;  // declared after the sprites: pictures go first
    FontCache fonts_;
    TextTextureCache lines_;
    std::string lineKey_;  // reused, so a line drawn again allocates nothing
    std::set<std::string> failedLines_;  // logged once each
};

}  // namespace engine
