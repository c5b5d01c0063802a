#include "engine/platform/Base64.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Base64Test, MatchesTheStandardVectors) {
    const struct {
        const char* plain;
        const char* encoded;
    } cases[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Base64::Encode(ToBytes(c.plain)), c.encoded);
        EXPECT_EQ(ToText(Base64::Decode(c.encoded)), c.plain) << c.encoded;
    }
}

TEST(Base64Test, UsesTheStandardAlphabetForHighBits) {
    const Bytes bytes = {0xfb, 0xff, 0xbf};
    EXPECT_EQ(Base64::Encode(bytes), "+/+/");
    EXPECT_EQ(Base64::Decode("+/+/"), bytes);
}

TEST(Base64Test, RoundTripsLargeBinaryOnOneLine) {
    // Large enough to pass through the encoder in several slices, and not a multiple of three.
    Bytes bytes(250'001);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
    const std::string text = Base64::Encode(bytes);
    EXPECT_EQ(text.size(), (bytes.size() + 2) / 3 * 4);
    EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
    EXPECT_EQ(Base64::Decode(text), bytes);
}

TEST(Base64Test, RejectsTextThatIsNotPaddedStandardBase64) {
    const char* cases[] = {
        "Zg",        // unpadded
        "Zg=",       // short group
        "Z===",      // too much padding
        "====",      // padding only
        "Zg=a",      // padding inside a group
        "Zm=v",      // padding inside a group
        "Zg==Zm8=",  // padding before the end
        "Zm-v",      // URL-safe alphabet
        "Zm_v",      // URL-safe alphabet
        "Zm9v\n",    // newline
        "Zm 9",      // space
    };
    for (const char* text : cases) EXPECT_THROW(Base64::Decode(text), Base64Error) << text;
}

}  // namespace
}  // namespace engine
