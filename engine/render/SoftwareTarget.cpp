/*
 * Builds a chain of three objects: a surface in memory, an SDL software renderer drawing into it,
 * and the engine renderer on top. Each is made from the one before, so the order in which the
 * class declares the members must stay as it is.
 */
#include "engine/render/SoftwareTarget.h"

#include <stdexcept>
#include <string>

namespace engine {

SoftwareTarget::SoftwareTarget(PixelSize size, SpriteSource* sprites, FontLibrary fonts)
    : surface_(MakeSurface(size)),
      sdl_(MakeRenderer(surface_.get())),
      renderer_(sdl_.get(), sprites, std::move(fonts), surface_.get()) {}

void SoftwareTarget::Present() { SDL_RenderPresent(sdl_.get()); }

SurfacePtr SoftwareTarget::MakeSurface(PixelSize size) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SpriteTextures::ScreenFormat));
    // Thrown while the members are being built, so a half-made target never exists.
    if (!surface) throw std::runtime_error(std::string("SoftwareTarget: cannot make a surface: ") + SDL_GetError());
    return surface;
}

SdlRendererPtr SoftwareTarget::MakeRenderer(SDL_Surface* surface) {
    SdlRendererPtr renderer(SDL_CreateSoftwareRenderer(surface));
    if (!renderer) throw std::runtime_error(std::string("SoftwareTarget: cannot make a renderer: ") + SDL_GetError());
    return renderer;
}

}  // namespace engine
