#pragma once
// The colour of a workshop: its walls, its list icon. Asset packages and the workshop record both name it, so it
// stands in a file of its own; WorkshopState names it again as WorkshopState::WSColor.
#include <array>
#include <cstdint>
#include <string_view>

#include "core/utils/EnumDisplayTxt.h"

enum class WSColor : std::int32_t { Blue = 0, Green = 1, Red = 2, Orange = 3 };

inline constexpr std::array<EnumEntry<WSColor>, 4> WSColorEntries{{
    {WSColor::Blue, "Blue", std::nullopt},
    {WSColor::Green, "Green", std::nullopt},
    {WSColor::Red, "Red", std::nullopt},
    {WSColor::Orange, "Orange", std::nullopt},
}};
constexpr const auto& EnumEntries(WSColor) { return WSColorEntries; }

// The colour's own name, as picture names write it; "" for a value outside the four.
constexpr std::string_view WSColorName(WSColor color) {
    for (const auto& entry : WSColorEntries)
        if (entry.value == color) return entry.name;
    return {};
}
