#include "engine/render/BlendFill.h"

#include <cstddef>
#include <cstdint>

namespace engine {
namespace {

constexpr unsigned Mul(unsigned a, unsigned b) { return a * b / 255; }

// a * b / 255 for bytes by adds and shifts alone, so that a row of bytes goes through vector registers.
constexpr std::uint8_t MulBytes(unsigned a, unsigned b) {
    const unsigned n = a * b;
    return static_cast<std::uint8_t>((n + (n >> 8) + 1) >> 8);
}

}  // namespace

bool BlendFill(SDL_Surface& surface, SDL_Rect rect, SDL_Color color) {
    const Uint32 format = surface.format->format;
    if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888) return false;
    SDL_Rect clip, area;
    SDL_GetClipRect(&surface, &clip);
    if (!SDL_IntersectRect(&rect, &clip, &area)) return true;
    if (SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) != 0) return false;
    const unsigned rest = 255u - color.a;
    // The bytes of a pixel in memory: blue, green, red, alpha.
    const std::uint8_t blue = static_cast<std::uint8_t>(Mul(color.b, color.a));
    const std::uint8_t green = static_cast<std::uint8_t>(Mul(color.g, color.a));
    const std::uint8_t red = static_cast<std::uint8_t>(Mul(color.r, color.a));
    const std::uint8_t alpha = color.a;
    // Plain locals: the pixels are bytes, which the compiler must otherwise assume may overlap anything.
    const int left = area.x, top = area.y, width = area.w, height = area.h, pitch = surface.pitch;
    auto* const pixels = static_cast<std::uint8_t*>(surface.pixels);
    for (int y = top; y < top + height; ++y) {
        std::uint8_t* __restrict row = pixels + static_cast<std::ptrdiff_t>(y) * pitch + left * 4;
        for (int x = 0; x < width; ++x) {
            row[x * 4] = static_cast<std::uint8_t>(MulBytes(rest, row[x * 4]) + blue);
            row[x * 4 + 1] = static_cast<std::uint8_t>(MulBytes(rest, row[x * 4 + 1]) + green);
            row[x * 4 + 2] = static_cast<std::uint8_t>(MulBytes(rest, row[x * 4 + 2]) + red);
            row[x * 4 + 3] = static_cast<std::uint8_t>(MulBytes(rest, row[x * 4 + 3]) + alpha);
        }
    }
    if (SDL_MUSTLOCK(&surface)) SDL_UnlockSurface(&surface);
    return true;
}

}  // namespace engine
