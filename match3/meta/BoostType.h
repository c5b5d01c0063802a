#pragma once
// The boosters; their numbers key the saved stock.
#include <cstdint>

enum class BoostType : std::int32_t {
    ExtraMoves = 0,
    Packages = 1,
    Stripes = 2,
    ExtraTime = 3,
    Bomb = 4,
    Colorful_bomb = 5,
    Hand = 6,
    Random_color = 7,
    None = 8,
};
