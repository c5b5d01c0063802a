/*
 * Find hands out copies of images that a test puts into the map, and Solid makes such images from
 * one colour. Misses count as look-ups too, so a test can tell whether a renderer asks again for a
 * name it has already tried.
 */
#pragma once
// Sprites for renderer tests: solid pictures served by name, counting look-ups.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Image.h"
#include "engine/render/SpriteSource.h"

namespace engine {

class MapSprites final : public SpriteSource {
public:
    std::optional<Image> Find(std::string_view name) override {
        ++lookups;
        const auto found = images.find(std::string(name));
        if (found == images.end()) return std::nullopt;
        return found->second;
    }
    std::map<std::string, Image> images;
    int lookups = 0;
};

inline Image Solid(PixelSize size, Pixel p) {
    // Four bytes a pixel: 12 by 7 takes 336.
    Image image{size, std::vector<std::uint8_t>(static_cast<std::size_t>(size.width) * size.height * 4)};
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        image.rgba[i] = p.r;
        image.rgba[i + 1] = p.g;
        image.rgba[i + 2] = p.b;
        image.rgba[i + 3] = p.a;
    }
    return image;
}

}  // namespace engine
