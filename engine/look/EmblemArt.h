#pragma once
// Round badges carrying a white symbol, for the things a window tells apart by a picture (services, improvements,
// tabs), and the small factory-hall picture of a workshop in its wall colour.
#include <optional>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/render/Image.h"

namespace engine {

enum class EmblemSymbol { Bolt, Shield, Gear, Star, Coin, Cart, Bars, Cup, Calendar, Clock, Plus, Hammer, Arrow };

class EmblemArt {
public:
    static constexpr int Size = 96;

    static Image Emblem(EmblemSymbol symbol, Color badge);
    static Image Workshop(Color walls);

    static std::string_view SymbolText(EmblemSymbol symbol);
    static std::optional<EmblemSymbol> ParseSymbol(std::string_view text);
};

}  // namespace engine
