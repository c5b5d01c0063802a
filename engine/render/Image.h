#pragma once
// Pixels in memory: rows from the top, four bytes per pixel in the order red, green, blue, alpha.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct PixelSize {
    int width = 0;
    int height = 0;

    friend bool operator==(PixelSize, PixelSize) = default;
};

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    friend bool operator==(Pixel, Pixel) = default;
};

struct Image {
    PixelSize size;
    std::vector<std::uint8_t> rgba;  // size.width * size.height * 4 bytes

    bool IsValid() const {
        return size.width > 0 && size.height > 0 &&
               rgba.size() == static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * 4;
    }
    // The caller keeps x and y inside the image.
    Pixel At(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(size.width) + x) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
    }
};

}  // namespace engine
