#pragma once
// Pictures of what the factory makes, from a small set of wooden shapes painted in a wood's colour: a player tells
// planks from pallets by the picture alone, as the product cards carry no name.
#include <optional>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/render/Image.h"

namespace engine {

enum class GoodsShape {
    Planks, Pallet, Beam, Sticks, Panel, Frame, Door, Shelf, Crate, Bowl, Cabinet, Parquet, Chair, Table, Bed, House,
    Log, Boat, Stairs, Lamp
};

class GoodsArt {
public:
    static constexpr int Size = 96;

    // `number`, an alpha mask (rendered text), is set small on a light plate in the lower-right corner.
    static Image Goods(GoodsShape shape, Color wood, const Image* number = nullptr);

    static std::string_view ShapeText(GoodsShape shape);
    static std::optional<GoodsShape> ParseShape(std::string_view text);
};

}  // namespace engine
