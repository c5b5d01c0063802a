/*
 * Lays out short marked-up strings and compares run positions, block size, line counts and the
 * fits flag with numbers worked out by hand. A test changes the fixture's settings and then calls
 * LayOut, which parses the markup and hands it to TextLayout together with the fake metrics.
 * Because those metrics give round advances and heights, the expected values follow from simple
 * arithmetic and need no real font. Two parameterised suites cover the nine anchors and the search
 * for the largest fitting font size.
 */
#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/text/FakeFontMetrics.h"

namespace engine {
namespace {

// At size 10 every code point is 5 pixels wide, a line 10 high with its baseline at 8.
class TextLayoutTest : public ::testing::Test {
protected:
    // The box holds twenty regular code points across and five lines down, so the short strings
    // used here fit unless a test shrinks the box.
    TextLayoutTest() {
        settings_.fontSize = 10.0f;
        settings_.box = {100.0f, 50.0f};
    }

    // Settings are read at the time of the call, so a test may change them between two calls and
    // compare the results.
    TextLayoutResult LayOut(std::string_view markup) {
        return TextLayout::LayOut(RichText::Parse(markup), settings_, metrics_);
    }

    // Keeps the order of the runs, which lets a single comparison check their number, order and
    // places.
    static std::vector<Vector2> Positions(const TextLayoutResult& result) {
        std::vector<Vector2> positions;
        for (const PlacedRun& run : result.runs) positions.push_back(run.position);
        return positions;
    }

    FakeFontMetrics metrics_;
    TextLayoutSettings settings_;
};

// Expected upper left corners of the two runs, measured from the upper left corner of the box.
struct AnchorCase {
    TextAnchor anchor;
    Vector2 first;   // "aaaa": 20 wide
    Vector2 second;  // "bb": 10 wide
};

class TextLayoutAlignment : public TextLayoutTest, public ::testing::WithParamInterface<AnchorCase> {};

// Each line is aligned by its own width, but the two move vertically as one block 20 high. On the
// right they start at 100 - 20 = 80 and 100 - 10 = 90; in the middle the block starts at (50 - 20)
// / 2 = 15, at the bottom at 50 - 20 = 30.
TEST_P(TextLayoutAlignment, PlacesEachLineAndTheBlockInTheBox) {
    settings_.align = GetParam().anchor;
    const TextLayoutResult result = LayOut("aaaa\nbb");
    EXPECT_EQ(Positions(result), (std::vector<Vector2>{GetParam().first, GetParam().second}));
}

INSTANTIATE_TEST_SUITE_P(Anchors, TextLayoutAlignment,
                         ::testing::Values(AnchorCase{TextAnchor::UpperLeft, {0, 0}, {0, 10}},
                                           AnchorCase{TextAnchor::UpperCenter, {40, 0}, {45, 10}},
                                           AnchorCase{TextAnchor::UpperRight, {80, 0}, {90, 10}},
                                           AnchorCase{TextAnchor::MiddleLeft, {0, 15}, {0, 25}},
                                           AnchorCase{TextAnchor::MiddleCenter, {40, 15}, {45, 25}},
                                           AnchorCase{TextAnchor::MiddleRight, {80, 15}, {90, 25}},
                                           AnchorCase{TextAnchor::LowerLeft, {0, 30}, {0, 40}},
                                           AnchorCase{TextAnchor::LowerCenter, {40, 30}, {45, 40}},
                                           AnchorCase{TextAnchor::LowerRight, {80, 30}, {90, 40}}));

// The ascent is 8 at size 10 and 16 at size 20, so the small runs drop by 16 - 8 = 8 to meet the
// large one's baseline. The large letter is 10 wide, which puts the last run at 5 + 10 = 15.
TEST_F(TextLayoutTest, RunsOfDifferentSizesShareTheBaselineOfTheTallest) {
    const TextLayoutResult result = LayOut("a<size=20>B</size>c");
    ASSERT_EQ(result.runs.size(), 3u);
    EXPECT_EQ(Positions(result), (std::vector<Vector2>{{0, 8}, {5, 0}, {15, 8}}));
    EXPECT_FLOAT_EQ(result.runs[1].font.size, 20.0f);
    // Ascent of the large run (16) plus the deeper descent (4).
    EXPECT_EQ(result.size, (Vector2{20, 20}));
}

// A size tag replaces only the size: family and bold style still come from the settings. Text
// without a colour tag reports no colour, leaving the choice to the caller. Two bold code points
// at size 10 take 12, and one at size 15 takes 9.
TEST_F(TextLayoutTest, ResolvesStylesAgainstTheTextsOwnFont) {
    settings_.family = "Display";
    settings_.style = FontStyle::Bold;
    const TextLayoutResult result = LayOut("ab<color=#FF0000><size=15>c</size></color>");
    ASSERT_EQ(result.runs.size(), 2u);
    EXPECT_EQ(result.runs[0].font, (Font{"Display", FontStyle::Bold, 10.0f}));
    EXPECT_EQ(result.runs[0].color, std::nullopt);
    EXPECT_EQ(result.runs[0].size, (Vector2{12, 10}));  // bold advances
    EXPECT_EQ(result.runs[1].font, (Font{"Display", FontStyle::Bold, 15.0f}));
    EXPECT_EQ(result.runs[1].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(result.runs[1].size, (Vector2{9, 15}));
    EXPECT_FLOAT_EQ(result.runs[1].position.x, 12.0f);
}

// The step becomes 10 * 1.5 = 15, so the lines start at 0, 15 and 30. The empty middle line gives
// no run but still counts and takes its step. The last line adds its plain height, 30 + 10 = 40.
TEST_F(TextLayoutTest, LineSpacingStretchesTheStepBetweenLines) {
    settings_.lineSpacing = 1.5f;
    const TextLayoutResult result = LayOut("a\n\nb");
    EXPECT_EQ(Positions(result), (std::vector<Vector2>{{0, 0}, {0, 30}}));
    EXPECT_FLOAT_EQ(result.size.y, 40.0f);
    EXPECT_EQ(result.lineCount, 3u);
}

// "aaa bbb" needs 35, so a width of 20 leaves one word on each line. The space at a break adds
// nothing to the measured width, hence 15 and not 20. The size reports the full height of 40 even
// though the box is 5 high.
TEST_F(TextLayoutTest, MeasuresTheWrappedHeightForTheBoxWidth) {
    settings_.box = {20.0f, 5.0f};
    const TextLayoutResult result = LayOut("aaa bbb ccc dd");
    EXPECT_EQ(result.lineCount, 4u);
    EXPECT_EQ(result.size, (Vector2{15, 40}));
    EXPECT_FALSE(result.fits);

    // A line exactly as wide as the box does not wrap: "aaa bbb" fills 35, and "ccc dd" takes the
    // second line.
    settings_.box.x = 35.0f;
    EXPECT_EQ(LayOut("aaa bbb ccc dd").size, (Vector2{35, 20}));
}

// Three lines need 30 of the 25 available, so two are shown while lineCount still reports three.
// Alignment uses the height of the shown lines: 25 - 20 = 5 for the first. With overflow the whole
// block counts, and it starts at 25 - 30 = -5.
TEST_F(TextLayoutTest, TruncationHidesEveryLineThatDoesNotFitBelow) {
    settings_.box = {100.0f, 25.0f};
    settings_.align = TextAnchor::LowerLeft;
    const TextLayoutResult truncated = LayOut("a\nb\nc");
    EXPECT_EQ(truncated.lineCount, 3u);
    EXPECT_EQ(truncated.shownLineCount, 2u);
    EXPECT_FALSE(truncated.fits);
    // The two lines shown sit on the bottom of the box.
    EXPECT_EQ(Positions(truncated), (std::vector<Vector2>{{0, 5}, {0, 15}}));

    settings_.verticalOverflow = VerticalWrapMode::Overflow;
    const TextLayoutResult overflowing = LayOut("a\nb\nc");
    EXPECT_EQ(overflowing.shownLineCount, 3u);
    EXPECT_EQ(Positions(overflowing), (std::vector<Vector2>{{0, -5}, {0, 5}, {0, 15}}));

    settings_.verticalOverflow = VerticalWrapMode::Truncate;
    // Even the first line is dropped when it is higher than the box, here 10 against 9.
    settings_.box.y = 9.0f;
    EXPECT_TRUE(LayOut("a").runs.empty());
}

// The line is 35 wide in a box of 20, so centring gives (20 - 35) / 2 = -7.5, an equal overhang on
// both sides. The negative offset is kept, not clamped to the left edge.
TEST_F(TextLayoutTest, HorizontalOverflowKeepsOneLineAndOverhangsEvenlyWhenCentred) {
    settings_.box = {20.0f, 50.0f};
    settings_.horizontalOverflow = HorizontalWrapMode::Overflow;
    settings_.align = TextAnchor::UpperCenter;
    const TextLayoutResult result = LayOut("aaa bbb");
    EXPECT_EQ(result.lineCount, 1u);
    EXPECT_FALSE(result.fits);
    EXPECT_EQ(Positions(result), (std::vector<Vector2>{{-7.5f, 0}}));
}

// Empty text has no lines at all, unlike the empty line between two breaks, which is counted.
TEST_F(TextLayoutTest, EmptyTextHasNoSizeAndFits) {
    const TextLayoutResult result = LayOut("");
    EXPECT_EQ(result.size, (Vector2{0, 0}));
    EXPECT_EQ(result.lineCount, 0u);
    EXPECT_TRUE(result.fits);
}

// The name becomes the suffix of the generated test, so it must be unique in the list and made of
// letters, digits or underscores.
struct BestFitCase {
    const char* name;
    Vector2 box;
    HorizontalWrapMode wrap;
    int minSize;
    int maxSize;
    int expected;
};

class TextLayoutBestFit : public TextLayoutTest, public ::testing::WithParamInterface<BestFitCase> {};

// "aaaa bbbb" at size s: one line 4.5s wide, or two lines 2s wide; each line s high.
TEST_P(TextLayoutBestFit, PicksTheLargestSizeThatFits) {
    const BestFitCase& c = GetParam();
    settings_.box = c.box;
    settings_.horizontalOverflow = c.wrap;
    settings_.verticalOverflow = VerticalWrapMode::Overflow;  // best fit ignores it
    EXPECT_EQ(TextLayout::BestFitSize(RichText::Parse("aaaa bbbb"), settings_, c.minSize, c.maxSize, metrics_),
              c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextLayoutBestFit,
    ::testing::Values(BestFitCase{"oneLineLimitedByWidth", {40, 10}, HorizontalWrapMode::Wrap, 1, 30, 8},
                      BestFitCase{"twoLinesLimitedByHeight", {40, 40}, HorizontalWrapMode::Wrap, 1, 30, 20},
                      BestFitCase{"exactFitAtTheMaximum", {40, 40}, HorizontalWrapMode::Wrap, 1, 20, 20},
                      BestFitCase{"maximumBelowTheFit", {40, 40}, HorizontalWrapMode::Wrap, 3, 6, 6},
                      BestFitCase{"withoutWrappingOneLine", {40, 40}, HorizontalWrapMode::Overflow, 1, 30, 8},
                      BestFitCase{"nothingFitsGivesTheMinimum", {40, 10}, HorizontalWrapMode::Wrap, 10, 30, 10},
                      BestFitCase{"minimumAboveMaximum", {40, 40}, HorizontalWrapMode::Wrap, 12, 4, 12}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
