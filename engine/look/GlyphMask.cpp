/*
 * Renders a line of text with SDL_ttf and keeps only its coverage: white pixels whose alpha is the
 * glyphs' own, cropped to the box that holds ink. Render gives nothing when there is no text, font
 * or ink, or when SDL fails.
 */
#include "engine/look/GlyphMask.h"

#include <algorithm>
#include <string>

#include "engine/log/Log.h"
#include "engine/render/SdlHandles.h"

namespace engine {
namespace {

struct InkBox {
    int left, top, right, bottom;  // right and bottom exclusive
    bool IsEmpty() const { return right <= left || bottom <= top; }
};

// The surface is RGBA32: red, green, blue and alpha bytes in memory order.
std::uint8_t AlphaAt(const SDL_Surface& surface, int x, int y) {
    // Rows lie pitch bytes apart, which can be more than w * 4.
    return static_cast<const std::uint8_t*>(surface.pixels)[y * surface.pitch + x * 4 + 3];
}

InkBox FindInk(const SDL_Surface& surface) {
    // Starts inside out, so a surface without ink stays empty. A single inked pixel at (5, 7)
    // gives left 5, top 7, right 6, bottom 8.
    InkBox box{surface.w, surface.h, 0, 0};
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (AlphaAt(surface, x, y) == 0) continue;
            box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                   std::max(box.bottom, y + 1)};
        }
    }
    return box;
}

}  // namespace

std::optional<Image> GlyphMask::Render(std::string_view text, const Font& font) {
    if (text.empty()) return std::nullopt;
    TTF_Font* face = fonts_.Get(font);
    if (!face) return std::nullopt;
    // SDL_ttf needs a terminated string, which a string_view does not promise.
    const std::string line(text);
    SurfacePtr rendered(TTF_RenderUTF8_Blended(face, line.c_str(), SDL_Color{255, 255, 255, 255}));
    if (!rendered) {
        Log::Error("Glyphs: cannot render \"" + line + "\": " + TTF_GetError());
        return std::nullopt;
    }
    SurfacePtr surface(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface || SDL_LockSurface(surface.get()) != 0) {
        Log::Error(std::string("Glyphs: cannot read the pixels of \"") + line + "\": " + SDL_GetError());
        return std::nullopt;
    }
    const InkBox ink = FindInk(*surface);
    std::optional<Image> mask;
    // Text of spaces alone has no ink, so it gives nothing and logs no error.
    if (!ink.IsEmpty()) {
        mask = Image{{ink.right - ink.left, ink.bottom - ink.top}, {}};
        mask->rgba.reserve(static_cast<std::size_t>(mask->size.width * mask->size.height) * 4);
        for (int y = ink.top; y < ink.bottom; ++y) {
            for (int x = ink.left; x < ink.right; ++x) {
                mask->rgba.insert(mask->rgba.end(), {255, 255, 255, AlphaAt(*surface, x, y)});
            }
        }
    }
    // The early returns all come before a successful lock, so none of them skips this.
    SDL_UnlockSurface(surface.get());
    return mask;
}

}  // namespace engine
