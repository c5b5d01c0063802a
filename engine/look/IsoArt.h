#pragma once
// The isometric pieces of a workshop: floor tiles, walls and machine boxes, in the 2:1 projection where a tile is a
// diamond TileWidth by TileHeight pixels.
#include <optional>

#include "engine/look/SpriteName.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Image.h"

namespace engine {

class IsoArt {
public:
    static constexpr int TileWidth = 128;
    static constexpr int TileHeight = 64;
    static constexpr int WallHeight = 96;
    // Empty pixels around a box, so its soft contact shadow is not cut off.
    static constexpr int BoxPad = 8;

    // The diamond fills the whole image, so tiles laid on the grid meet edge to edge.
    static Image Tile(Color color);
    // Half a tile wide: the wall's foot runs along the tile's upper-left (or upper-right) edge and its lowest point
    // is at the bottom of the image.
    static Image Wall(Color color, WallSide side);
    // A box standing on its footprint, the sides shaded as if lit from the upper left. The footprint's diamond lies
    // in the bottom of the image, BoxPad pixels in from the left, right and bottom; the glyph mask, when given, is
    // shown upright on a plate over the top.
    static Image Box(Color color, Footprint footprint, const std::optional<Image>& glyph);
    static int BoxHeight(Footprint footprint);
    static PixelSize BoxSize(Footprint footprint);
    // The pixel of a box image, from its top-left corner, where the footprint's back (topmost) corner lies: the point
    // to stand on the grid corner of the box's first tile.
    static Vector2 BoxAnchor(Footprint footprint);
};

}  // namespace engine
