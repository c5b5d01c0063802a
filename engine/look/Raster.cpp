/*
 * Paints shapes and masks onto a float canvas and turns the result into 8-bit pixels. Fill reads a
 * shape's signed distance, Coverage turns it into a cover from 0 to 1, and Blend lays the colour
 * over the pixel; Stamp reaches Blend with a cover taken from the mask's alpha. Both clip to the
 * canvas first, because Blend indexes without a check. Pixels stay premultiplied until ToImage
 * divides the alpha out, and the order of the paint calls decides what lies on top.
 */
#include "engine/look/Raster.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace engine {
namespace {

// Cover of a pixel whose centre lies `distance` from the outline, fading over `softness` pixels.
float Coverage(float distance, float softness) {
    // The fade is centred on the outline: with softness 1, a distance of -0.5 gives 1, 0 gives
    // 0.5, 0.25 gives about 0.16 and 0.5 gives 0. The cubic flattens both ends of the ramp.
    const float t = std::clamp(0.5f - distance / softness, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

std::uint8_t ToByte(float channel) {
    // Clamping first keeps the result within a byte; rounding takes 0.5 to 128, where a plain cast
    // would give 127.
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

// Pixels a side of the blocks that Fill reads one distance for before reading every pixel's.
constexpr int Block = 8;

}  // namespace

// Clear() is spelled out because a default Color has alpha 1, which would start the canvas opaque
// black.
Raster::Raster(PixelSize size)
    : size_(size),
      pixels_(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height), Color::Clear()) {}

void Raster::Fill(const Shape& shape, Color color, float softness) {
    Fill(shape, [color](Vector2) { return color; }, softness);
}

void Raster::Fill(const Shape& shape, const Shade& shade, float softness) {
    // Coverage divides by the softness, so zero must not reach it.
    softness = std::max(softness, 0.01f);
    const Rect& bounds = shape.Bounds();
    // The bounds are widened for the fade and cut to the canvas; a shape wholly off it leaves an
    // empty range, and no pixel is visited.
    const int x0 = std::max(0, static_cast<int>(std::floor(bounds.x - softness)));
    const int y0 = std::max(0, static_cast<int>(std::floor(bounds.y - softness)));
    const int x1 = std::min(size_.width, static_cast<int>(std::ceil(bounds.XMax() + softness)));
    const int y1 = std::min(size_.height, static_cast<int>(std::ceil(bounds.YMax() + softness)));
    // Distances change by at most the distance moved, so one reading at a block's middle tells whether the whole
    // block lies clear of the soft edge: wholly outside (skipped) or wholly inside (covered without more readings).
    const float reach = softness * 0.5f + (Block - 1) * std::numbers::sqrt2_v<float> * 0.5f;
    for (int by = y0; by < y1; by += Block) {
        for (int bx = x0; bx < x1; bx += Block) {
            const int ex = std::min(bx + Block, x1), ey = std::min(by + Block, y1);
            const Vector2 middle{(bx + ex) * 0.5f, (by + ey) * 0.5f};
            // In a full block the farthest pixel centre is 3.5 pixels from the middle on each
            // axis, about 4.95 in a straight line, so softness 1 makes the reach about 5.45.
            // Blocks cut short at the edge only bring centres closer.
            const float distance = shape.DistanceAt(middle);
            if (distance >= reach) continue;
            const bool inside = distance <= -reach;
            for (int y = by; y < ey; ++y) {
                for (int x = bx; x < ex; ++x) {
                    const Vector2 centre{x + 0.5f, y + 0.5f};
                    const float coverage = inside ? 1.0f : Coverage(shape.DistanceAt(centre), softness);
                    if (coverage > 0.0f) Blend(x, y, shade(centre), coverage);
                }
            }
        }
    }
}

void Raster::Stamp(const Image& mask, Vector2 topLeft, Color color) {
    const int left = static_cast<int>(std::lround(topLeft.x));
    const int top = static_cast<int>(std::lround(topLeft.y));
    for (int y = 0; y < mask.size.height; ++y) {
        for (int x = 0; x < mask.size.width; ++x) {
            const int tx = left + x, ty = top + y;
            // Clipping pixel by pixel lets a mask hang over any edge of the canvas.
            if (tx < 0 || ty < 0 || tx >= size_.width || ty >= size_.height) continue;
            const float coverage = mask.At(x, y).a / 255.0f;
            if (coverage > 0.0f) Blend(tx, ty, color, coverage);
        }
    }
}

void Raster::Blend(int x, int y, Color color, float coverage) {
    Color& pixel = pixels_[static_cast<std::size_t>(y * size_.width + x)];
    const float alpha = color.a * coverage;
    const float keep = 1.0f - alpha;
    // The incoming colour is straight, so it is multiplied by its alpha here, while the stored one
    // already is. Opaque white at half cover over a clear pixel stores 0.5 in all four channels; a
    // second time gives 0.75.
    pixel = {color.r * alpha + pixel.r * keep, color.g * alpha + pixel.g * keep, color.b * alpha + pixel.b * keep,
             alpha + pixel.a * keep};
}

Image Raster::ToImage() const {
    Image image{size_, std::vector<std::uint8_t>(pixels_.size() * 4)};
    const auto painted = [&](int x, int y) { return pixels_[static_cast<std::size_t>(y * size_.width + x)]; };
    for (int y = 0; y < size_.height; ++y) {
        for (int x = 0; x < size_.width; ++x) {
            Color straight = painted(x, y);
            // Dividing undoes the premultiplying: a stored red of 0.5 at alpha 0.5 becomes red 1
            // at alpha 0.5. Zero alpha has nothing to divide by and takes the other branch.
            if (straight.a > 0.0f) {
                straight = {straight.r / straight.a, straight.g / straight.a, straight.b / straight.a, straight.a};
            } else {
                // The average hue of the painted neighbours, at no opacity.
                Color sum = Color::Clear();
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= size_.width || ny >= size_.height) continue;
                        const Color n = painted(nx, ny);
                        sum = {sum.r + n.r, sum.g + n.g, sum.b + n.b, sum.a + n.a};
                    }
                }
                // Premultiplied sums over summed alpha weigh each neighbour by its opacity.
                // Neighbours are read from the canvas and not from the image being written, so the
                // borrowed hue spreads one pixel and no further.
                straight = sum.a > 0.0f ? Color{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, 0.0f} : Color::Clear();
            }
            std::uint8_t* out = &image.rgba[static_cast<std::size_t>(y * size_.width + x) * 4];
            out[0] = ToByte(straight.r);
            out[1] = ToByte(straight.g);
            out[2] = ToByte(straight.b);
            out[3] = ToByte(straight.a);
        }
    }
    return image;
}

}  // namespace engine
