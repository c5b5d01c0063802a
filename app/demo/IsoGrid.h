#pragma once
// The workshop floor's grid in world units: a tile is a diamond two units wide and one high, one unit standing for
// IsoArt::TileHeight sprite pixels, so at the camera's fitted size the procedural art shows pixel for pixel.
#include "engine/look/IsoArt.h"
#include "engine/math/Vector.h"
#include "engine/render/Image.h"

namespace joinery::demo {

class IsoGrid {
public:
    static constexpr float PixelsPerUnit = engine::IsoArt::TileHeight;

    // The world point of grid corner (u, v): u runs down to the right, v down to the left, (0, 0) the back corner.
    static engine::Vector2 ToWorld(float u, float v) { return {u - v, -(u + v) * 0.5f}; }
    // A sprite's size in world units.
    static engine::Vector2 WorldSize(engine::PixelSize pixels) {
        return {static_cast<float>(pixels.width) / PixelsPerUnit, static_cast<float>(pixels.height) / PixelsPerUnit};
    }
};

}  // namespace joinery::demo
