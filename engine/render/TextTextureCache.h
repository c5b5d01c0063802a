#pragma once
// Rendered lines of text kept as white textures (the draw colour is applied as a colour modulation, so one
// texture serves every colour), keyed by text, family, style and pixel size. Holds at most `capacity` lines and
// drops the least recently used one first.
#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>

#include "engine/render/Image.h"
#include "engine/render/SdlHandles.h"

namespace engine {

struct TextTexture {
    TexturePtr texture;
    PixelSize size;
};

class TextTextureCache {
public:
    explicit TextTextureCache(std::size_t capacity = 512) : capacity_(capacity) {}

    // The line stored under `key`, now the most recently used; nullptr when absent.
    const TextTexture* Find(const std::string& key);
    const TextTexture& Store(const std::string& key, TextTexture line);
    std::size_t Size() const { return entries_.size(); }

private:
    using Entry = std::pair<std::string, TextTexture>;

    std::size_t capacity_;
    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

}  // namespace engine
