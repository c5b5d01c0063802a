/*
 * Checks the MD5 digest of known inputs in its three forms: lower-case hex, upper-case hex and raw
 * bytes.
 */
#include "engine/platform/Md5.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(Md5Test, MatchesTheStandardVectors) {
    const struct {
        const char* input;
        const char* digest;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& c : cases) EXPECT_EQ(Md5::HexLower(std::string_view(c.input)), c.digest) << c.input;
}

TEST(Md5Test, WritesUpperCaseOnRequest) {
    // The same digest as for "abc" above, with only the letters changed.
    EXPECT_EQ(Md5::HexUpper(std::string_view("abc")), "900150983CD24FB0D6963F7D28E17F72");
}

TEST(Md5Test, DigestsEveryByteIncludingNul) {
    // The length of 3 is needed: built from the literal alone, the string would stop at the NUL
    // and equal "a".
    const std::string withNul("a\0b", 3);
    EXPECT_NE(Md5::HexLower(std::string_view(withNul)), Md5::HexLower(std::string_view("a")));
    EXPECT_EQ(Md5::HexLower(std::string_view(withNul)), Md5::HexLower(ToBytes(withNul)));

    const Md5Digest digest = Md5::Digest(std::string_view("abc"));
    // The first and last bytes match the first and last hex pairs, 90 and 72, which fixes the byte
    // order of the raw digest.
    EXPECT_EQ(digest[0], 0x90);
    EXPECT_EQ(digest[15], 0x72);
}

}  // namespace
}  // namespace engine
