/*
 * Checks how markup turns into spans of text with an optional colour, an optional size and a bold
 * flag. One parameterized test compares the result of Parse with an exact list of spans. Two
 * tables feed it: tags that take effect, and malformed or unknown ones that must stay in the text
 * as written. The last test covers Plain, which reads no tags.
 */
#include "engine/text/RichText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

// An unset colour or size means that the markup did not state one, and the comparison keeps that
// apart from a stated value.
RichSpan Span(std::string text, std::optional<Color> color = std::nullopt, std::optional<float> size = std::nullopt,
              bool bold = false) {
    return {std::move(text), color, size, bold};
}

RichSpan Bold(std::string text) { return Span(std::move(text), std::nullopt, std::nullopt, true); }

// Channels run from 0 to 1, so FF in the markup becomes 1 and 00 becomes 0.
constexpr Color Red{1.0f, 0.0f, 0.0f, 1.0f};

struct MarkupCase {
    const char* name;
    const char* markup;
    std::vector<RichSpan> expected;
};

// Both tables instantiate this fixture under prefixes of their own, so a case name has to be
// unique only within its table.
class RichTextParse : public ::testing::TestWithParam<MarkupCase> {};

// Whole lists are compared, so the division into spans counts as well as their text and style.
TEST_P(RichTextParse, GivesTheExpectedSpans) { EXPECT_EQ(RichText::Parse(GetParam().markup), GetParam().expected); }

// Hex 80 is 128, hence an alpha of 128/255. A closing tag ends its own kind, even out of order: in
// "<b><size=9>x</b>y</size>" bold stops after "x" while "y" keeps size 9. Closing an inner colour
// brings back the outer one. Neighbouring text of the same style is joined, so "a<b></b>b" gives
// the single span "ab".
INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextParse,
    ::testing::Values(
        MarkupCase{"plain", "Цех 1", {Span("Цех 1")}},
        MarkupCase{"empty", "", {}},
        MarkupCase{"bold", "a<b>b</b>c", {Span("a"), Bold("b"), Span("c")}},
        MarkupCase{"upperCaseTagNames", "<B>b</B><COLOR=#FF0000>r</COLOR>", {Bold("b"), Span("r", Red)}},
        MarkupCase{"colourSixDigits", "<color=#ff0000>red</color>", {Span("red", Red)}},
        MarkupCase{"colourEightDigitsMixedCase",
                   "<color=#00Ff0080>g</color>",
                   {Span("g", Color{0.0f, 1.0f, 0.0f, 128.0f / 255.0f})}},
        MarkupCase{"size", "<size=40>big</size>small", {Span("big", std::nullopt, 40.0f), Span("small")}},
        MarkupCase{"nested",
                   "<color=#FF0000>a<size=20><b>b</b></size></color>c",
                   {Span("a", Red), RichSpan{"b", Red, 20.0f, true}, Span("c")}},
        MarkupCase{"innerColourWins",
                   "<color=#FF0000>a<color=#0000FF>b</color>c</color>",
                   {Span("a", Red), Span("b", Color{0, 0, 1, 1}), Span("c", Red)}},
        MarkupCase{"closedOutOfOrder", "<b><size=9>x</b>y</size>", {RichSpan{"x", {}, 9.0f, true}, Span("y", {}, 9.0f)}},
        MarkupCase{"leftOpenRunsToTheEnd", "a<b>bold to the end", {Span("a"), Bold("bold to the end")}},
        MarkupCase{"emptyTagPairLeavesNoSpan", "a<b></b>b", {Span("ab")}}),
    [](const auto& info) { return std::string(info.param.name); });

// A rejected tag opens nothing, so its closing tag finds nothing to close and stays as text too:
// "<color=#FF00>x</color>" comes back whole, as one span. A size has to be a number above 0 and
// not too large. In "<<b>x</b>" the first bracket is text, and the tag right after it still takes
// effect.
INSTANTIATE_TEST_SUITE_P(
    ShownAsText, RichTextParse,
    ::testing::Values(MarkupCase{"unknownTag", "<i>x</i>", {Span("<i>x</i>")}},
                      MarkupCase{"closingWithNothingOpen", "a</b>c</color>", {Span("a</b>c</color>")}},
                      MarkupCase{"colourTooShort", "<color=#FF00>x</color>", {Span("<color=#FF00>x</color>")}},
                      MarkupCase{"colourNotHex", "<color=#GG0000>x", {Span("<color=#GG0000>x")}},
                      MarkupCase{"colourWithoutHash", "<color=FF0000>x", {Span("<color=FF0000>x")}},
                      MarkupCase{"namedColour", "<color=red>x", {Span("<color=red>x")}},
                      MarkupCase{"sizeNotANumber", "<size=big>x", {Span("<size=big>x")}},
                      MarkupCase{"sizeZero", "<size=0>x", {Span("<size=0>x")}},
                      MarkupCase{"sizeNegative", "<size=-4>x", {Span("<size=-4>x")}},
                      MarkupCase{"sizeTooLarge", "<size=99999999999>x", {Span("<size=99999999999>x")}},
                      MarkupCase{"unterminatedTag", "a <b bold", {Span("a <b bold")}},
                      MarkupCase{"comparison", "1 < 2 > 0", {Span("1 < 2 > 0")}},
                      MarkupCase{"bracketBeforeTag", "<<b>x</b>", {Span("<"), Bold("x")}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RichTextPlain, KeepsMarkupAsText) {
    // What would be bold under Parse stays one unstyled span here, brackets included. Empty text
    // gives no span, as it does with Parse.
    EXPECT_EQ(RichText::Plain("<b>x</b>"), std::vector<RichSpan>{Span("<b>x</b>")});
    EXPECT_TRUE(RichText::Plain("").empty());
}

}  // namespace
}  // namespace engine
