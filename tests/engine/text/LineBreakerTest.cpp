/*
 * Breaks text into lines using metrics that can be worked out by hand, and compares the result
 * with the expected lines. The table of cases goes through Break, which wraps a single span and
 * keeps only the text of each line. The two tests at the end pass two spans straight to
 * LineBreaker, because runs, widths and span indexes are not visible in the joined text.
 */
#include "engine/text/LineBreaker.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/engine/text/FakeFontMetrics.h"

namespace engine {
namespace {

// At size 10 every code point is 5 pixels wide.
const Font Body{Font::DefaultFamily, FontStyle::Regular, 10.0f};
// Bold advances six tenths of the size, so 6 pixels for each code point.
const Font BoldBody{Font::DefaultFamily, FontStyle::Bold, 10.0f};

// Joins the runs of each line, so the comparison does not depend on how a line is divided into
// runs.
std::vector<std::string> LineTexts(const std::vector<TextLine>& lines) {
    std::vector<std::string> texts;
    for (const TextLine& line : lines) {
        std::string text;
        for (const LineRun& run : line.runs) text += run.text;
        texts.push_back(text);
    }
    return texts;
}

std::vector<std::string> Break(std::string_view text, std::optional<float> maxWidth) {
    FakeFontMetrics metrics;
    return LineTexts(LineBreaker(metrics, maxWidth).Break({{text, Body}}));
}

using Lines = std::vector<std::string>;

struct WrapCase {
    const char* name;
    const char* text;
    // With no value the width is unlimited, and lines end only at line feeds.
    std::optional<float> maxWidth;
    Lines expected;
};

class LineBreakerWrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(LineBreakerWrap, BreaksWhereExpected) {
    EXPECT_EQ(Break(GetParam().text, GetParam().maxWidth), GetParam().expected);
}

// Seven code points need 35 pixels, so "aaa bbb" fits in 35 and wraps at 34. Empty text gives no
// line, yet a line feed at the end opens an empty last one. A line takes at least one code point,
// even when 1 pixel is too narrow for it. In "机器。好" two characters would fit in 10 pixels, but the
// full stop may not start a line, so "器" moves down with it.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineBreakerWrap,
    ::testing::Values(
        WrapCase{"noText", "", 100.0f, {}},
        WrapCase{"fitsExactly", "aaa bbb", 35.0f, {"aaa bbb"}},
        WrapCase{"wrapsBetweenWords", "aaa bbb", 34.0f, {"aaa", "bbb"}},
        WrapCase{"spacesAtTheWrapAreDropped", "aaa    bbb ccc", 20.0f, {"aaa", "bbb", "ccc"}},
        WrapCase{"leadingSpacesOfAParagraphStay", "  ab\n  cd", 100.0f, {"  ab", "  cd"}},
        WrapCase{"spacesBeforeTheEndStay", "ab  \ncd ", 100.0f, {"ab  ", "cd "}},
        WrapCase{"spacesBeforeTheEndThatDoNotFitGo", "ab   ", 20.0f, {"ab"}},
        WrapCase{"lineFeeds", "a\n\nb\n", 100.0f, {"a", "", "b", ""}},
        WrapCase{"longWordSplitsBetweenCodePoints", "абвгд е", 10.0f, {"аб", "вг", "д", "е"}},
        WrapCase{"longWordAfterOthersStartsItsOwnLine", "a bcdefg", 15.0f, {"a", "bcd", "efg"}},
        WrapCase{"tooNarrowForOneCodePoint", "ab", 1.0f, {"a", "b"}},
        WrapCase{"noWidthBreaksOnlyAtLineFeeds", "aaa bbb ccc\nd", std::nullopt, {"aaa bbb ccc", "d"}},
        // Text written without spaces breaks between its characters, never before a closing mark nor after an
        // opening one, and Latin words inside it stay whole.
        WrapCase{"ideographsWrapBetweenCharacters", "工厂的机器", 10.0f, {"工厂", "的机", "器"}},
        WrapCase{"noLineStartsWithAFullStop", "机器。好", 10.0f, {"机", "器。", "好"}},
        WrapCase{"noLineEndsWithAnOpeningQuote", "a「机器」", 10.0f, {"a", "「机", "器」"}},
        WrapCase{"kanaWrapsToo", "きかいをかう", 15.0f, {"きかい", "をかう"}},
        WrapCase{"latinInsideStaysWhole", "买abc机", 15.0f, {"买", "abc", "机"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LineBreaker, AWordAcrossSpansStaysTogetherAndEachSpanIsItsOwnRun) {
    FakeFontMetrics metrics;
    // "ab" regular and "cd" bold make one word of 10 + 12 pixels, too wide to follow "x " within 30 pixels.
    const std::vector<TextLine> lines = LineBreaker(metrics, 30.0f).Break({{"x ab", Body}, {"cd e", BoldBody}});
    // After the 22 pixels of "abcd", a bold space and "e" would need 12 more. That makes 34
    // against a limit of 30, so "e" gets the third line.
    ASSERT_EQ(LineTexts(lines), (Lines{"x", "abcd", "e"}));
    ASSERT_EQ(lines[1].runs.size(), 2u);
    // The span is an index into the list passed to Break, which leads back to the font of the run.
    EXPECT_EQ(lines[1].runs[0].span, 0u);
    EXPECT_FLOAT_EQ(lines[1].runs[0].width, 10.0f);
    EXPECT_EQ(lines[1].runs[1].span, 1u);
    EXPECT_FLOAT_EQ(lines[1].runs[1].width, 12.0f);
    EXPECT_FLOAT_EQ(lines[1].width, 22.0f);
}

TEST(LineBreaker, AnEmptyLineRemembersTheSpanItEndsIn) {
    FakeFontMetrics metrics;
    const std::vector<TextLine> lines = LineBreaker(metrics, std::nullopt).Break({{"a\n", Body}, {"\nb", BoldBody}});
    ASSERT_EQ(LineTexts(lines), (Lines{"a", "", "b"}));
    // The first line feed ends "a" in span 0, the second ends the empty line in span 1. With no
    // text of its own, the line has only lastSpan to tell which span's font applies.
    EXPECT_EQ(lines[1].lastSpan, 1u);
}

}  // namespace
}  // namespace engine
