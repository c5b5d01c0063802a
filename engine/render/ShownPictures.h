#pragma once
// Sprites as a software renderer shows them, painted once at their size on screen. SDL's software renderer
// resamples a scaled sprite on every copy and rasterises every textured triangle pixel by pixel, so a panel
// stretched over a window costs the window's pixels in filtering each frame; painted once by SDL itself into a
// picture of the shown size, each frame only blends that picture. The pictures are kept by what was painted
// (sprite, colour, size, the mesh's triangles) under a budget of bytes, the least recently shown dropped first, and
// painted only when asked for a second time, so that what animates is not painted anew every frame. The
// tint's colour is painted in, so that SDL blends a picture on its fast path; its alpha stays a modulation, so a
// fade keeps its picture.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/RecentlyUsed.h"
#include "engine/render/SdlHandles.h"
#include "engine/render/SpriteVertex.h"

namespace engine {

class ShownPictures {
public:
    // Eight screens of 1920x1080 (each picture is kept twice, as a texture and as runs): the panels and windows a
    // busy frame shows, with room to spare.
    static constexpr std::size_t DefaultBudgetBytes = std::size_t{8} * 1920 * 1080 * 4;

    // Only a software renderer that can draw into textures gains from pictures; otherwise `Usable` is false.
    // `screen` is the surface a software renderer made over a surface draws into; a window's renderer draws into
    // the window's surface, found without it.
    explicit ShownPictures(SDL_Renderer* renderer, SDL_Surface* screen = nullptr,
                           std::size_t budgetBytes = DefaultBudgetBytes);

    bool Usable() const { return usable_; }

    struct Picture {
        TexturePtr texture;
        // The same pixels, run-length encoded by SDL on their first copy to the screen: transparent runs skipped,
        // opaque runs copied. Null where there is no screen surface to copy to.
        SurfacePtr runs;
        PixelSize size;
    };

    // The sprite `name`'s `texture` in the colour of `tint` stretched over `size` pixels, as a copy onto the screen
    // would resample it; nullptr when it is asked for the first time or cannot be made.
    const Picture* Stretched(std::string_view name, SDL_Texture* texture, PixelSize size, SDL_Color tint);
    // `triangles` (screen positions, colours ignored) textured with the sprite's `texture` in the colour of `tint`,
    // painted into their box, whose corner on screen goes to `corner`; nullptr when it is asked for the first time,
    // cannot be made or the triangles reach left of or above the screen. The box starts on whole pixels so that the triangles fall on
    // the picture's pixels as they would on the screen's.
    const Picture* Mesh(std::string_view name, SpriteShading shading, SDL_Texture* texture,
                        std::span<const SDL_Vertex> triangles, SDL_Color tint, SDL_Point& corner);
    // Copies the picture unscaled with its corner at `corner` and the tint's `alpha`.
    void Show(const Picture& picture, SDL_Point corner, Uint8 alpha);

    // The screen's surface, with what the renderer queued drawn and the renderer's clip on it, for drawing straight
    // onto it; nullptr where there is none or the renderer draws into a texture.
    SDL_Surface* DirectScreen();

    std::size_t Count() const { return pictures_.Size(); }

private:
    struct Weigh {
        std::size_t operator()(const Picture& picture) const;
    };

    // The picture under `key_`, painted by `paint` into a cleared, transparent target of `size` when absent.
    template <class Paint>
    const Picture* Find(PixelSize size, const Paint& paint);
    // Starts `key_` with the kind of picture, the sprite and the colour painted in.
    void KeyOf(char kind, std::string_view name, SDL_Color tint);
    SDL_Surface* Screen() const;
    bool CopyRuns(const Picture& picture, SDL_Point corner, Uint8 alpha);

    SDL_Renderer* renderer_;
    SDL_Surface* screen_;
    bool usable_ = false;
    // Reused, so a hit allocates nothing.
    std::string key_;
    std::vector<SDL_Vertex> moved_;
    // Pictures asked for once and not yet painted: several screens' worth of sprites and panels.
    static constexpr std::size_t SeenCapacity = 4096;
    RecentlyUsed<bool> seen_;
    RecentlyUsed<Picture, Weigh> pictures_;
};

}  // namespace engine
