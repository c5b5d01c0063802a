// Numbers as text, percentages, URL escaping, colours from hex text and MD5 digests.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/Singleton.h"
#include "engine/log/CapturingSink.h"
#include "tests/support/GameTest.h"

namespace core::testing {
namespace {

// One value with its text without and with digit groups.
struct IntText {
    std::int32_t value;
    const char* plain;
    const char* grouped;
};

// The digit groups take "." while no language is loaded.
class IntTextTest : public joinery::testing::GameTest, public ::testing::WithParamInterface<IntText> {};

TEST_P(IntTextTest, GroupsDigitsByThreesOnlyWhenAsked) {
    EXPECT_EQ(Singleton::Int2Str(GetParam().value, false), GetParam().plain);
    EXPECT_EQ(Singleton::Int2Str(GetParam().value, true), GetParam().grouped);
}

// The minus sign does not count as a digit, so -123456 becomes -123.456 with no separator behind
// the sign. INT32_MIN is included because its positive counterpart does not fit in 32 bits.
INSTANTIATE_TEST_SUITE_P(Values, IntTextTest,
                         ::testing::Values(IntText{0, "0", "0"}, IntText{999, "999", "999"},
                                           IntText{1000, "1000", "1.000"}, IntText{1234567, "1234567", "1.234.567"},
                                           IntText{-1234, "-1234", "-1.234"}, IntText{-123456, "-123456", "-123.456"},
                                           IntText{INT32_MIN, "-2147483648", "-2.147.483.648"}));

struct RoundedText {
    double value;
    const char* text;
};

class RoundedTextTest : public ::testing::TestWithParam<RoundedText> {};

// One expected text serves both conversions. The tied values are exact in float too, so the cast
// does not push them off the half; 2.51 and -0.4 change slightly but lie far from one.
TEST_P(RoundedTextTest, FloatingValuesRoundHalvesToTheEvenWholeNumber) {
    EXPECT_EQ(Singleton::Double2StrInt(GetParam().value, false), GetParam().text);
    EXPECT_EQ(Singleton::Float2StrInt(static_cast<float>(GetParam().value), false), GetParam().text);
}

// 2.5 goes down to 2 and 3.5 up to 4, each to its even neighbour. -0.4 rounds to zero and has to
// be written without a minus sign.
INSTANTIATE_TEST_SUITE_P(Values, RoundedTextTest,
                         ::testing::Values(RoundedText{2.5, "2"}, RoundedText{3.5, "4"}, RoundedText{2.51, "3"},
                                           RoundedText{-2.5, "-2"}, RoundedText{-0.4, "0"}, RoundedText{0.5, "0"},
                                           RoundedText{1499.5, "1500"}));

class SingletonTextTest : public joinery::testing::GameTest {};

// The first value is beyond the 32-bit range, so a detour through an int would spoil it. 1e9f is
// exact in float and must not appear in exponent form.
TEST_F(SingletonTextTest, LargeDoublesAreWrittenInFullAndGrouped) {
    EXPECT_EQ(Singleton::Double2StrInt(12345678901.4, true), "12.345.678.901");
    EXPECT_EQ(Singleton::Float2StrInt(1e9f, true), "1.000.000.000");
}

// The number is already the percentage: 5 gives 5%, with no scaling by a hundred.
TEST_F(SingletonTextTest, PercentagesAreGroupedWholeNumbersWithASign) {
    EXPECT_EQ(Singleton::Int2PercentStr(5), "5%");
    EXPECT_EQ(Singleton::Int2PercentStr(12000), "12.000%");
}

// Each byte outside the unreserved set becomes a percent sign and two upper-case hex digits.
// Letters beyond ASCII are escaped by their UTF-8 bytes, so the three Cyrillic letters give six
// groups. A plus sign has to become %2B, as many readers of a query take a bare one for a blank.
TEST_F(SingletonTextTest, UrlEscapingKeepsOnlyUnreservedCharactersAndWritesBlanksAsPercent20) {
    EXPECT_EQ(Singleton::MyEscapeURL("Joinery support"), "Joinery%20support");
    EXPECT_EQ(Singleton::MyEscapeURL("a+b&c=d/e?f"), "a%2Bb%26c%3Dd%2Fe%3Ff");
    EXPECT_EQ(Singleton::MyEscapeURL("keep-_.~09AZaz"), "keep-_.~09AZaz");
    EXPECT_EQ(Singleton::MyEscapeURL("Цех"), "%D0%A6%D0%B5%D1%85");
    EXPECT_EQ(Singleton::MyEscapeURL(""), "");
}

struct HexColor {
    const char* text;
    engine::Color color;
};

class HexColorTest : public ::testing::TestWithParam<HexColor> {};

// The hash is removed first and 0x after it, so "#0x" is accepted as well. Four pairs of hex
// digits remain, and each is divided by 255.
TEST_P(HexColorTest, ReadsRedGreenBlueAlphaAfterAnOptionalHashAndThen0x) {
    // The fixture has no log of its own, so a sink is set up here before parsing to prove that
    // valid texts are read without a complaint.
    engine::CapturingSink log;
    const engine::Color color = Singleton::ParseHexStringColor(GetParam().text);
    EXPECT_FLOAT_EQ(color.r, GetParam().color.r);
    EXPECT_FLOAT_EQ(color.g, GetParam().color.g);
    EXPECT_FLOAT_EQ(color.b, GetParam().color.b);
    EXPECT_FLOAT_EQ(color.a, GetParam().color.a);
    EXPECT_TRUE(log.entries.empty());
}

// The alpha 80 is 128 in decimal and becomes 128 / 255, slightly more than one half. The first
// three texts differ only in prefix and letter case and have to give the same colour.
INSTANTIATE_TEST_SUITE_P(Texts, HexColorTest,
                         ::testing::Values(HexColor{"#FF000080", {1, 0, 0, 128 / 255.0f}},
                                           HexColor{"0xFF000080", {1, 0, 0, 128 / 255.0f}},
                                           HexColor{"#0xff000080", {1, 0, 0, 128 / 255.0f}},
                                           HexColor{"3E99F1FF", {0x3E / 255.0f, 0x99 / 255.0f, 0xF1 / 255.0f, 1}}));

TEST_F(SingletonTextTest, AColourTextOfAnotherLengthIsLoggedAndAShortOrNonHexOneThrows) {
    // Ten digits are two more than needed. The colour is still read from the first eight, which
    // makes C3 the green part, and the extra pair is ignored.
    const engine::Color longer = Singleton::ParseHexStringColor("#7AC343FF00");
    EXPECT_FLOAT_EQ(longer.g, 0xC3 / 255.0f);
    EXPECT_TRUE(log.Contains("7AC343FF00 is not a valid color string."));

    // A wrong length alone is only logged. Here the parsing goes on after the log line and throws
    // because digits are missing.
    EXPECT_THROW(Singleton::ParseHexStringColor("#FFF"), std::invalid_argument);
    EXPECT_TRUE(log.Contains("FFF is not a valid color string."));
    // The length is right this time, so it is the letters G that make the conversion throw.
    EXPECT_THROW(Singleton::ParseHexStringColor("#GG000080"), std::invalid_argument);
}

// The first two digests are the well-known ones of the empty text and of "abc", which fixes both
// the algorithm and the lower-case hex form.
TEST_F(SingletonTextTest, Md5IsOfTheUtf8BytesInLowerCase) {
    EXPECT_EQ(Singleton::GetMd5Hash(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Singleton::GetMd5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // The UTF-8 bytes of the letter, not a question mark standing in for it.
    EXPECT_NE(Singleton::GetMd5Hash("ж"), Singleton::GetMd5Hash("?"));
}

}  // namespace
}  // namespace core::testing
