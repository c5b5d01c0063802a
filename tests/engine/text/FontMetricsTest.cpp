/*
 * Tests text measuring at three levels: a cache in front of other metrics, metrics taken from a
 * renderer, and the current metrics that a binding replaces for a scope. The cache tests put a
 * recording source behind the cache and read its list to see which requests got through. The
 * renderer tests compare results with the recording renderer's own numbers. The last test measures
 * real fonts on a software target and also requires that nothing is logged.
 */
#include "engine/text/RendererFontMetrics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/CapturingSink.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/render/SoftwareTarget.h"
#include "engine/text/CachedFontMetrics.h"
#include "engine/text/TextMetrics.h"

namespace engine {
namespace {

// Counts what reaches the metrics behind the cache.
class CountingMetrics final : public FontMetrics {
public:
    // Counts bytes and not code points, which is enough for the ASCII text used with it: "word" at
    // size 10 gives 4 times 10, or 40.
    float Width(std::string_view text, const Font& font) override {
        // Stored as a string of its own, because the view may not outlive the call.
        measured.emplace_back(text);
        return static_cast<float>(text.size()) * font.size;
    }
    float LineHeight(const Font& font) override {
        measured.emplace_back("line");
        return font.size * 2.0f;
    }
    float Ascent(const Font& font) override {
        measured.emplace_back("ascent");
        return font.size;
    }

    // Entries stand in the order of the calls. Widths are recorded by their text and the other two
    // by fixed words, so a measured text "line" would look like a LineHeight call.
    std::vector<std::string> measured;
};

TEST(CachedFontMetrics, MeasuresEachRunOncePerFace) {
    CountingMetrics source;
    CachedFontMetrics metrics(source);
    const Font regular{Font::DefaultFamily, FontStyle::Regular, 10.0f};

    EXPECT_FLOAT_EQ(metrics.Width("word", regular), 40.0f);
    EXPECT_FLOAT_EQ(metrics.Width("word", regular), 40.0f);
    EXPECT_FLOAT_EQ(metrics.LineHeight(regular), 20.0f);
    EXPECT_FLOAT_EQ(metrics.LineHeight(regular), 20.0f);
    EXPECT_FLOAT_EQ(metrics.Ascent(regular), 10.0f);
    EXPECT_FLOAT_EQ(metrics.Ascent(regular), 10.0f);
    // Six calls leave three entries: the second of each pair was answered by the cache.
    EXPECT_EQ(source.measured, (std::vector<std::string>{"word", "line", "ascent"}));

    // Any other face is measured anew.
    metrics.Width("word", {Font::DefaultFamily, FontStyle::Bold, 10.0f});
    metrics.Width("word", {Font::DefaultFamily, FontStyle::Regular, 12.0f});
    metrics.Width("word", {Font::DisplayFamily, FontStyle::Regular, 10.0f});
    metrics.LineHeight({Font::DisplayFamily, FontStyle::Regular, 10.0f});
    // Three entries from before, three widths that differ from the regular face in style, size or
    // family, and one line height make 7.
    EXPECT_EQ(source.measured.size(), 7u);
}

TEST(CachedFontMetrics, StaysBoundedByForgettingTheLeastRecentlyUsedRun) {
    CountingMetrics source;
    CachedFontMetrics metrics(source, 2);
    const Font font;
    metrics.Width("a", font);
    metrics.Width("b", font);
    metrics.Width("a", font);  // "b" is now the oldest
    // A third run for two places, so "b" has to go, while "a" stays because it was used again.
    metrics.Width("c", font);
    EXPECT_EQ(metrics.CachedRuns(), 2u);
    metrics.Width("a", font);
    metrics.Width("c", font);
    metrics.Width("b", font);
    // The later requests for "a" and "c" came from the cache and left no entry; only "b" had to be
    // measured a second time.
    EXPECT_EQ(source.measured, (std::vector<std::string>{"a", "b", "c", "b"}));
}

// Sizes that print alike under a fixed number of decimals are still faces of their own.
TEST(CachedFontMetrics, TellsSizesApartThatFormatAlike) {
    CountingMetrics source;
    CachedFontMetrics metrics(source);
    const Font whole{Font::DefaultFamily, FontStyle::Regular, 1.0f};
    // Becomes the next float above 1, about 1.00000012. std::to_string prints six decimals, so
    // both sizes read 1.000000, and a key built from that text would mix them up.
    const Font nextUp{Font::DefaultFamily, FontStyle::Regular, 1.0000001f};
    ASSERT_EQ(std::to_string(whole.size), std::to_string(nextUp.size));
    ASSERT_NE(whole.size, nextUp.size);
    metrics.Width("ab", whole);
    metrics.Width("ab", nextUp);
    EXPECT_EQ(source.measured.size(), 2u);
    // The family ends before the text starts: "DejaVu Sans" + "x" is not "DejaVu San" + "sx".
    metrics.Width("x", {"DejaVu Sans", FontStyle::Regular, 10.0f});
    metrics.Width("sx", {"DejaVu San", FontStyle::Regular, 10.0f});
    EXPECT_EQ(source.measured.size(), 4u);
}

TEST(RendererFontMetrics, AsksTheRenderer) {
    RecordingRenderer recording;
    RendererFontMetrics metrics(recording);
    const Font font{Font::DefaultFamily, FontStyle::Bold, 10.0f};
    EXPECT_FLOAT_EQ(metrics.Width("Цех", font), recording.MeasureText("Цех", font).x);
    EXPECT_FLOAT_EQ(metrics.LineHeight(font), 12.0f);
    // The ascent is a fixed share of the line height, here of the 12 expected above for size 10.
    EXPECT_FLOAT_EQ(metrics.Ascent(font), 12.0f * RendererFontMetrics::AscentShare);
}

TEST(TextMetrics, MeasuresLikeTheRecordingRendererUntilBoundAndRestoresOnRelease) {
    const Font font{Font::DefaultFamily, FontStyle::Regular, 10.0f};
    RecordingRenderer recording;
    EXPECT_FLOAT_EQ(TextMetrics::Current().Width("Цех", font), recording.MeasureText("Цех", font).x);

    // Declared outside the block, so both outlive the bindings that make them current.
    CountingMetrics outerMetrics, innerMetrics;
    const auto before = TextMetrics::Serial();
    {
        // The binding needs a name: as a temporary it would end with this statement and put the
        // earlier metrics back at once.
        const TextMetrics::Binding outerBinding = TextMetrics::Use(outerMetrics);
        EXPECT_EQ(&TextMetrics::Current(), &outerMetrics);
        {
            const TextMetrics::Binding innerBinding = TextMetrics::Use(innerMetrics);
            EXPECT_EQ(&TextMetrics::Current(), &innerMetrics);
        }
        // Leaving the inner block brings back the outer metrics and not the default, so bindings
        // nest.
        EXPECT_EQ(&TextMetrics::Current(), &outerMetrics);
        // The serial has moved on, so a holder of earlier measurements can tell that the metrics
        // changed.
        EXPECT_NE(TextMetrics::Serial(), before);
    }
    EXPECT_FLOAT_EQ(TextMetrics::Current().Width("Цех", font), recording.MeasureText("Цех", font).x);
}

// The faces the game ships, measured by SDL_ttf on a software renderer.
class RealFontMetrics : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse. The log therefore exists before
    // the target and the metrics are set up, and the metrics go before the renderer they were
    // given.
    CapturingSink log_;
    SoftwareTarget target_{{64, 64}};
    RendererFontMetrics metrics_{target_.GetRenderer()};
};

TEST_F(RealFontMetrics, EveryFamilyOpensAndMeasuresCyrillic) {
    const std::string title = "Столярный цех";
    const float regular = metrics_.Width(title, {Font::DefaultFamily, FontStyle::Regular, 20.0f});
    const float bold = metrics_.Width(title, {Font::DefaultFamily, FontStyle::Bold, 20.0f});
    const float boldFamily = metrics_.Width(title, {Font::BoldFamily, FontStyle::Regular, 20.0f});
    const float display = metrics_.Width(title, {Font::DisplayFamily, FontStyle::Regular, 20.0f});

    // Real faces are held to loose bounds and compared with each other, not with exact pixels. The
    // title has 13 characters, so 100 asks for less than 8 pixels each at size 20.
    EXPECT_GT(regular, 100.0f);
    EXPECT_GT(bold, regular);
    EXPECT_FLOAT_EQ(boldFamily, bold);  // the bold family is bold without asking
    EXPECT_GT(display, 0.0f);
    EXPECT_LT(display, bold);  // condensed
    EXPECT_GT(metrics_.LineHeight({Font::DisplayFamily, FontStyle::Regular, 20.0f}), 20.0f);
    // The message is built only when the expectation fails, so front() is called only when there
    // is an entry.
    EXPECT_TRUE(log_.entries.empty()) << log_.entries.front().message;  // no missing file, no fallback
}

}  // namespace
}  // namespace engine
