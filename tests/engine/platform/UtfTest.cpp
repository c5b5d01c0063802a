/*
 * Checks conversion between UTF-8, UTF-16 and code points, with most weight on malformed input.
 * Valid text must survive both ways unchanged, while bad sequences become U+FFFD in a fixed number
 * that decoding, counting and sanitizing agree on. Input goes in as escaped bytes, so the tests do
 * not depend on the encoding of the source.
 */
#include "engine/platform/Utf.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(UtfTest, ConvertsCyrillicAndSurrogatePairsBothWays) {
    // The three lengths differ: "a", U+1F600 and "b" take 6 bytes, 4 UTF-16 units and 3 code
    // points. For the pair, 0x1F600 - 0x10000 = 0xF600, whose upper bits give 0xD800 + 0x3D and
    // lower ten bits 0xDC00 + 0x200. The literal is split before "b", which would otherwise be
    // read as another hex digit.
    const struct {
        const char* utf8;
        std::u16string utf16;
        std::size_t codePoints;
    } cases[] = {
        {"", u"", 0},
        {"plank", u"plank", 5},
        {"\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82", {0x041F, 0x0440, 0x0438, 0x0432, 0x0435, 0x0442}, 6},
        {"\xE2\x82\xAC", {0x20AC}, 1},
        {"a\xF0\x9F\x98\x80" "b", {u'a', 0xD83D, 0xDE00, u'b'}, 3},
        {"\xF4\x8F\xBF\xBF", {0xDBFF, 0xDFFF}, 1},  // the last code point
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf::Utf8ToUtf16(c.utf8), c.utf16) << c.utf8;
        EXPECT_EQ(Utf::Utf16ToUtf8(c.utf16), c.utf8) << c.utf8;
        EXPECT_EQ(Utf::CountCodePoints(c.utf8), c.codePoints) << c.utf8;
        EXPECT_TRUE(Utf::IsValidUtf8(c.utf8)) << c.utf8;
    }
}

TEST(UtfTest, ReplacesEachMaximalInvalidSubpartOnce) {
    constexpr char32_t R = Utf::Replacement;
    // Bytes that start a valid sequence are replaced together, so E2 82 before "b" gives one R. E0
    // cannot be followed by 80, so in E0 80 AF each byte stands alone and gives three.
    const struct {
        const char* name;
        std::string_view utf8;
        std::u32string codePoints;
    } cases[] = {
        {"lone continuation", "\x80", {R}},
        {"impossible byte", "a\xFF" "b", {U'a', R, U'b'}},
        {"overlong slash", "\xC0\xAF", {R, R}},
        {"overlong three-byte", "\xE0\x80\xAF", {R, R, R}},
        {"surrogate", "\xED\xA0\x80", {R, R, R}},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", {R, R, R, R}},
        {"truncated three-byte", "a\xE2\x82" "b", {U'a', R, U'b'}},
        {"truncated four-byte at end", "\xF0\x9F\x98", {R}},
        {"lead followed by lead", "\xC3\xC3\xA9", {R, 0xE9}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf::ToCodePoints(c.utf8), c.codePoints) << c.name;
        EXPECT_EQ(Utf::CountCodePoints(c.utf8), c.codePoints.size()) << c.name;
        EXPECT_FALSE(Utf::IsValidUtf8(c.utf8)) << c.name;
        // Built from the same expected code points, so Sanitize must place its replacements
        // exactly where decoding does.
        std::string expected;
        for (char32_t cp : c.codePoints) Utf::AppendUtf8(expected, cp);
        EXPECT_EQ(Utf::Sanitize(c.utf8), expected) << c.name;
        EXPECT_TRUE(Utf::IsValidUtf8(Utf::Sanitize(c.utf8))) << c.name;
    }
}

TEST(UtfTest, DecodesOneCodePointAtATime) {
    const std::string_view text = "a\xD0\x9F\xF0\x9F\x98\x80";
    // Passed by reference and moved past each character read: 1, 2 and 4 bytes take it to 1, 3 and
    // 7.
    std::size_t offset = 0;
    EXPECT_EQ(Utf::DecodeNext(text, offset), U'a');
    EXPECT_EQ(offset, 1u);
    EXPECT_EQ(Utf::DecodeNext(text, offset), U'\u041F');
    EXPECT_EQ(offset, 3u);
    EXPECT_EQ(Utf::DecodeNext(text, offset), U'\U0001F600');
    EXPECT_EQ(offset, text.size());
}

TEST(UtfTest, TakesAnEncodedReplacementCharacterAsValid) {
    // U+FFFD may be real input, so finding it in decoded text does not prove that the source was
    // malformed.
    EXPECT_TRUE(Utf::IsValidUtf8("\xEF\xBF\xBD"));
    EXPECT_EQ(Utf::Sanitize("\xEF\xBF\xBD"), "\xEF\xBF\xBD");
}

TEST(UtfTest, ReplacesUnpairedSurrogatesAndOutOfRangeValues) {
    const std::string replacement = "\xEF\xBF\xBD";
    EXPECT_EQ(Utf::Utf16ToUtf8(std::u16string{0xD83D}), replacement);
    EXPECT_EQ(Utf::Utf16ToUtf8(std::u16string{0xDE00, u'a'}), replacement + "a");
    // The high surrogate without a partner must not swallow the "a" after it.
    EXPECT_EQ(Utf::Utf16ToUtf8(std::u16string{0xD83D, u'a', 0xDE00}), replacement + "a" + replacement);
    EXPECT_EQ(Utf::Utf8ToUtf16("\xED\xA0\x80"), (std::u16string{0xFFFD, 0xFFFD, 0xFFFD}));

    std::string out;
    // One past the last code point, 0x10FFFF; the next call passes the first surrogate. Neither
    // can be encoded, so each appends the three bytes of U+FFFD.
    Utf::AppendUtf8(out, 0x110000);
    Utf::AppendUtf8(out, 0xD800);
    EXPECT_EQ(out, replacement + replacement);
}

TEST(UtfTest, WritesAsciiWithOneQuestionMarkPerUtf16Unit) {
    EXPECT_EQ(Utf::ToAscii("Player 42"), "Player 42");
    EXPECT_EQ(Utf::ToAscii("\xD0\x9F\xD1\x80\xD0\xB8 1"), "??? 1");
    // U+1F600 is a surrogate pair in UTF-16, hence two question marks for one character.
    EXPECT_EQ(Utf::ToAscii("a\xF0\x9F\x98\x80" "b"), "a??b");
}

}  // namespace
}  // namespace engine
