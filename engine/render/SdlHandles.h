/*
 * Frees SDL textures, surfaces, renderers, windows and fonts through unique_ptr aliases that share
 * one stateless deleter, whose overloads pick the matching SDL call by pointer type.
 */
#pragma once
// Owning handles for SDL objects.
#include <memory>

#include <SDL.h>
#include <SDL_ttf.h>

namespace engine {

// unique_ptr skips the deleter for null, so a failed SDL creation can be wrapped directly and
// tested afterwards.
struct SdlDeleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

using TexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;
using SdlRendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using WindowPtr = std::unique_ptr<SDL_Window, SdlDeleter>;
using TtfFontPtr = std::unique_ptr<TTF_Font, SdlDeleter>;

}  // namespace engine
