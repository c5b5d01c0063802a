#pragma once
// Square icons of the currencies and of experience, and the white check and close marks that controls tint.
#include "engine/look/SpriteName.h"
#include "engine/render/Image.h"

namespace engine {

class IconArt {
public:
    static constexpr int MinSize = 8;
    static constexpr int MaxSize = 512;

    // `size` pixels square (clamped to MinSize..MaxSize), drawn to the same design at every size.
    static Image Icon(IconKind icon, int size);
};

}  // namespace engine
