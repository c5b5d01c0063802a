#pragma once
// Rendered lines of text kept as textures in their colour (the alpha is applied as a modulation, so a fading line
// keeps its texture), keyed by text, family, style, pixel size and colour. Holds at most `capacity` lines and
// drops the least recently used one first; the default holds every line of a busy screen (HUD, lists, windows)
// with room to spare, so a frame does not re-render what the last one drew.
#include <cstddef>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/RecentlyUsed.h"
#include "engine/render/SdlHandles.h"

namespace engine {

struct TextTexture {
    TexturePtr texture;
    PixelSize size;
};

class TextTextureCache {
public:
    static constexpr std::size_t DefaultCapacity = 2048;

    explicit TextTextureCache(std::size_t capacity = DefaultCapacity) : lines_(capacity) {}

    // The line stored under `key`, now the most recently used; nullptr when absent.
    const TextTexture* Find(const std::string& key) { return lines_.Find(key); }
    const TextTexture& Store(const std::string& key, TextTexture line) { return lines_.Store(key, std::move(line)); }
    std::size_t Size() const { return lines_.Size(); }

private:
    RecentlyUsed<TextTexture> lines_;
};

}  // namespace engine
