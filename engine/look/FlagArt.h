#pragma once
// Small made-up flags, one distinct picture for each design number 1 to Designs: one of eight simple layouts
// (stripes either way, a disc, a cross, a diagonal, a canton, a hoist triangle, a diamond) in three colours of a
// seven-colour palette, so that no two numbers share a picture. They stand for no real flag.
#include <optional>
#include <string>

#include "engine/render/Image.h"

namespace engine {

class FlagArt {
public:
    static constexpr int Width = 60;
    static constexpr int Height = 40;
    static constexpr int Designs = 159;

    // Nothing outside 1 to Designs.
    static std::optional<Image> Flag(int design);
    // The sprite name the procedural sprites paint: "flag:<design>".
    static std::string SpriteName(int design) { return "flag:" + std::to_string(design); }
};

}  // namespace engine
