#include "core/utils/Guid.h"

#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <random>

namespace {

constexpr std::size_t GuidBytes = 16;
// Where the hyphens go in the 32 hex digits, from the back so earlier positions stay put.
constexpr std::array<std::size_t, 4> HyphenPositions{20, 16, 12, 8};

std::string RandomVersion4Hex() {
    std::random_device entropy;
    std::uniform_int_distribution<int> byte(0, 255);
    std::array<std::uint8_t, GuidBytes> bytes{};
    for (std::uint8_t& value : bytes) value = static_cast<std::uint8_t>(byte(entropy));
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    std::string hex;
    for (std::uint8_t value : bytes) hex += fmt::format("{:02x}", value);
    return hex;
}

}  // namespace

std::string Guid::NewGuid() {
    std::string text = RandomVersion4Hex();
    for (std::size_t position : HyphenPositions) text.insert(position, 1, '-');
    return text;
}

std::string Guid::NewHex() { return RandomVersion4Hex(); }
