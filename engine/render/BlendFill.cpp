#include "engine/render/BlendFill.h"

#include <cstddef>
#include <cstdint>

namespace engine {
namespace {

constexpr unsigned Mul(unsigned a, unsigned b) { return a * b / 255; }

// Two channels of a pixel, one in each 16-bit half of a word.
constexpr std::uint32_t Halves = 0x00FF00FFu;

// Each byte of `pixel` times `rest` / 255, by adds and shifts alone, two channels at a time in the halves of a word:
// a product of two bytes and its rounding stay under 65536, so no half carries into the other.
inline std::uint32_t ScaleChannels(std::uint32_t pixel, std::uint32_t rest) {
    const auto scale = [rest](std::uint32_t two) {
        const std::uint32_t n = two * rest;
        return ((n + ((n >> 8) & Halves) + 0x00010001u) >> 8) & Halves;
    };
    return scale(pixel & Halves) | (scale((pixel >> 8) & Halves) << 8);
}

}  // namespace

bool BlendFill(SDL_Surface& surface, SDL_Rect rect, SDL_Color color) {
    const Uint32 format = surface.format->format;
    if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888) return false;
    SDL_Rect clip, area;
    SDL_GetClipRect(&surface, &clip);
    if (!SDL_IntersectRect(&rect, &clip, &area)) return true;
    if (SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) != 0) return false;
    const std::uint32_t rest = 255u - color.a;
    // The colour premultiplied as the screen's word holds it: alpha, red, green, blue from the top byte down. No
    // channel of the sum passes 255, so adding words adds channels.
    const std::uint32_t added = (std::uint32_t{color.a} << 24) | (Mul(color.r, color.a) << 16) |
                                (Mul(color.g, color.a) << 8) | Mul(color.b, color.a);
    // Plain locals: the pixels are bytes, which the compiler must otherwise assume may overlap anything.
    const int left = area.x, top = area.y, width = area.w, height = area.h, pitch = surface.pitch;
    auto* const pixels = static_cast<std::uint8_t*>(surface.pixels);
    for (int y = top; y < top + height; ++y) {
        // The surface's rows hold whole 32-bit pixels, aligned as SDL allocates them.
        auto* __restrict row =
            reinterpret_cast<std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) * pitch) + left;
        for (int x = 0; x < width; ++x) row[x] = ScaleChannels(row[x], rest) + added;
    }
    if (SDL_MUSTLOCK(&surface)) SDL_UnlockSurface(&surface);
    return true;
}

}  // namespace engine
