#pragma once
// Corners of textured triangles, for sprites that are rotated, partly filled or drawn in slices.
#include "engine/math/Vector.h"

namespace engine {

struct SpriteVertex {
    Vector2 position;  // screen pixels
    Vector2 uv;        // point of the sprite shown there: 0..1 across it, origin top-left

    friend bool operator==(SpriteVertex, SpriteVertex) = default;
};

// How a sprite's own colours are taken before the tint multiplies them.
enum class SpriteShading { Normal, Grayscale };

}  // namespace engine
