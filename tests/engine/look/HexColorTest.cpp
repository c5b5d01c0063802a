/*
 * Checks that eight-digit hex text turns into float colour channels and back, and that Parse gives
 * nothing for any other text.
 */
#include "engine/look/HexColor.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(HexColorTest, ReadsEightDigitsWithOrWithoutHash) {
    const std::optional<Color> blue = HexColor::Parse("#3E99F1FF");
    ASSERT_TRUE(blue);
    EXPECT_FLOAT_EQ(blue->r, 0x3E / 255.0f);
    EXPECT_FLOAT_EQ(blue->g, 0x99 / 255.0f);
    EXPECT_FLOAT_EQ(blue->b, 0xF1 / 255.0f);
    EXPECT_FLOAT_EQ(blue->a, 1.0f);
    EXPECT_EQ(HexColor::Parse("3e99f1ff"), blue);
    EXPECT_FLOAT_EQ(HexColor::Parse("#00000080")->a, 128 / 255.0f);
}

TEST(HexColorTest, RejectsAnythingButEightHexDigits) {
    // "##3E99F1F" and "#-E99F1FF" still have eight characters after the first hash, so a length
    // check alone would let them through.
    for (const char* text : {"", "#", "#3E99F1", "#3E99F1FF00", "#3E99F1FG", "##3E99F1F", " #3E99F1FF", "#-E99F1FF"})
        EXPECT_FALSE(HexColor::Parse(text)) << '"' << text << '"';
}

TEST(HexColorTest, FormatsUpperCaseRoundedAndClamped) {
    EXPECT_EQ(HexColor::Format(*HexColor::Parse("#7ac343ff")), "#7AC343FF");
    // 0.5 * 255 is 127.5 and rounds to 80 hex; 1.5 and -0.2 are clamped to FF and 00.
    EXPECT_EQ(HexColor::Format({0.5f, 1.5f, -0.2f, 0.7f}), "#80FF00B3");
    // A pressed red (0.7 of each channel) lands between byte steps and must round, not truncate.
    const Color red = *HexColor::Parse("#F14444FF");
    // F1 is 241, and 0.7 of it is 168.7, which rounds to A9; truncating would give A8.
    EXPECT_EQ(HexColor::Format({red.r * 0.7f, red.g * 0.7f, red.b * 0.7f, red.a}), "#A93030FF");
}

}  // namespace
}  // namespace engine
