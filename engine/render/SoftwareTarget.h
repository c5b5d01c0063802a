#pragma once
// An SdlRenderer drawing with SDL's software renderer into pixels in memory: no window, no display. For
// benchmarks and tools that need the real drawing path without SDL in their own code.
#include "engine/render/SdlHandles.h"
#include "engine/render/SdlRenderer.h"

namespace engine {

class SoftwareTarget {
public:
    // Throws std::runtime_error when SDL cannot make the surface or the renderer. `sprites` is not owned and may be
    // null.
    explicit SoftwareTarget(PixelSize size, SpriteSource* sprites = nullptr, FontLibrary fonts = {});

    SdlRenderer& GetRenderer() { return renderer_; }
    Image ReadPixels() const { return renderer_.ReadPixels(); }
    // Ends the frame as a window would: SDL draws what it queued.
    void Present();

private:
    static SurfacePtr MakeSurface(PixelSize size);
    static SdlRendererPtr MakeRenderer(SDL_Surface* surface);

    SurfacePtr surface_;
    SdlRendererPtr sdl_;
    SdlRenderer renderer_;  // last: its textures go before the SDL renderer
};

}  // namespace engine
