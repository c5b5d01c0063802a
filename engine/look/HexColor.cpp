/*
 * Converts between a colour's four float channels and eight hexadecimal digits, with Digit reading
 * single characters and Byte turning a channel into 0..255.
 */
#include "engine/look/HexColor.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace engine {
namespace {

std::optional<int> Digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

int Byte(float channel) { return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

std::optional<Color> HexColor::Parse(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    // Checked before the loop, which reads positions 0 to 7 without further tests.
    if (text.size() != 8) return std::nullopt;
    std::array<float, 4> channels{};
    for (std::size_t i = 0; i < channels.size(); ++i) {
        const std::optional<int> high = Digit(text[i * 2]);
        const std::optional<int> low = Digit(text[i * 2 + 1]);
        if (!high || !low) return std::nullopt;
        // "80" becomes 128 / 255, about 0.502, which Format turns back into "80".
        channels[i] = static_cast<float>(*high * 16 + *low) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string HexColor::Format(Color color) {
    // Exactly '#', eight digits and the terminating zero; the clamp in Byte keeps each channel to
    // two digits.
    std::array<char, 10> text{};
    std::snprintf(text.data(), text.size(), "#%02X%02X%02X%02X", Byte(color.r), Byte(color.g), Byte(color.b),
                  Byte(color.a));
    return text.data();
}

}  // namespace engine
