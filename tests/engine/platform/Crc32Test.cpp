/*
 * Compares Crc32::Of with known checksums of text and binary input.
 */
#include "engine/platform/Crc32.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

namespace engine {
namespace {

TEST(Crc32Test, MatchesTheStandardVectors) {
    const struct {
        // A view carries its own length, so the four NUL bytes count as four; a plain C string
        // would end at the first.
        std::string_view input;
        std::uint32_t crc;
    } cases[] = {
        {"", 0x00000000u},
        {"a", 0xE8B7BE43u},
        {"123456789", 0xCBF43926u},
        {"The quick brown fox jumps over the lazy dog", 0x414FA339u},
        {std::string_view("\0\0\0\0", 4), 0x2144DF1Cu},
    };
    for (const auto& c : cases) EXPECT_EQ(Crc32::Of(ToBytes(c.input)), c.crc) << c.input;
}

}  // namespace
}  // namespace engine
