#pragma once
// Where renderers get the pixels of a sprite by name (an atlas, a folder of files, pictures made in code).
#include <optional>
#include <string_view>

#include "engine/render/Image.h"

namespace engine {

class SpriteSource {
public:
    virtual ~SpriteSource() = default;
    // The sprite's pixels, or nothing when the source has no sprite of that name.
    virtual std::optional<Image> Find(std::string_view name) = 0;
};

}  // namespace engine
