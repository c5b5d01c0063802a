/*
 * Makes identifiers from sixteen bytes, drawn either from the system's entropy or from Random's id
 * stream. Both sources pass through Version4Hex, and Hyphenated then splits the digits for the
 * UUID forms.
 */
#include "core/utils/Guid.h"

#include "core/utils/Random.h"

#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <random>

namespace {

constexpr std::size_t GuidBytes = 16;
// Where the hyphens go in the 32 hex digits, from the back so earlier positions stay put.
constexpr std::array<std::size_t, 4> HyphenPositions{20, 16, 12, 8};

using GuidBits = std::array<std::uint8_t, GuidBytes>;

GuidBits EntropyBits() {
    std::random_device entropy;
    std::uniform_int_distribution<int> byte(0, 255);
    GuidBits bytes{};
    for (std::uint8_t& value : bytes) value = static_cast<std::uint8_t>(byte(entropy));
    return bytes;
}

// Two 64-bit draws fill the bytes, lowest byte first, so a seed gives the same id whatever the
// byte order of the machine.
GuidBits RecordBits() {
    GuidBits bytes{};
    for (std::size_t half = 0; half < 2; ++half) {
        const std::uint64_t bits = Random::IdBits();
        for (std::size_t i = 0; i < 8; ++i) bytes[half * 8 + i] = static_cast<std::uint8_t>(bits >> (8 * i));
    }
    return bytes;
}

// The array comes by value, so the fixed bits are set in a copy. A byte 6 of AB becomes 4B and a
// byte 8 of FF becomes BF.
std::string Version4Hex(GuidBits bytes) {
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    std::string hex;
    for (std::uint8_t value : bytes) hex += fmt::format("{:02x}", value);
    return hex;
}

std::string Hyphenated(std::string text) {
    for (std::size_t position : HyphenPositions) text.insert(position, 1, '-');
    return text;
}

}  // namespace

std::string Guid::NewGuid() { return Hyphenated(Version4Hex(EntropyBits())); }

std::string Guid::NewHex() { return Version4Hex(EntropyBits()); }

std::string Guid::NewRecordGuid() { return Hyphenated(Version4Hex(RecordBits())); }
