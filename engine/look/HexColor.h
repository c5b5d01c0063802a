#pragma once
// Colours written as text: "#RRGGBBAA", eight hexadecimal digits of red, green, blue and alpha (the '#' optional).
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace engine {

class HexColor {
public:
    // Nothing when the text is not eight hexadecimal digits after an optional '#'.
    static std::optional<Color> Parse(std::string_view text);
    // "#RRGGBBAA" in upper case, each channel clamped to 0..1 and rounded to the nearest step.
    static std::string Format(Color color);
};

}  // namespace engine
