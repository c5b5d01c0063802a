/*
 * Runs the Text component inside a real scene and canvas and inspects the text commands that reach
 * a recording renderer. LoadLabel builds the scene and returns the label, the test changes it, and
 * DrawFrame runs one UI frame and returns what was drawn. The fake metrics are bound for the life
 * of the fixture, so widths and heights are known in advance and the number of measuring calls can
 * be watched. Other tests ask the component directly for its preferred size, chosen font size or
 * caret places, without drawing.
 */
#include "engine/text/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/ObjectWorld.h"
#include "engine/object/SceneManager.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/text/RendererFontMetrics.h"
#include "engine/text/TextMetrics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScreen.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/text/FakeFontMetrics.h"

namespace engine {
namespace {

// At this screen size the canvas scale is 1, so units and pixels agree and the centre is at (960,
// 540).
constexpr PixelSize FullHd{1920, 1080};

// A scaled canvas holding one text, 100 x 50 units, centred, at size 10: each code point 5 units wide, each line
// 10 high.
class TextTest : public ::testing::Test {
protected:
    // The object world is static and would outlive the test. This body runs before the fixture's
    // members are destroyed, so the metrics are still bound while the world is reset.
    ~TextTest() override { ObjectWorld::Reset(); }

    // The scene callback stores the label's address in a local variable, so it must have run
    // before the return statement reads it. The screen size goes to the UI, the renderer and the
    // fixture alike, because DrawFrame later starts its frame with the stored one.
    Text& LoadLabel(PixelSize screen = FullHd) {
        screen_ = screen;
        UiScreen::SetSize(screen);
        renderer_.SetScreenSize(screen);
        Text* text = nullptr;
        SceneManager::Register("text", [&text] {
            GameObject& canvas = GameObject::Create("Canvas");
            canvas.AddComponent<Canvas>();
            canvas.AddComponent<CanvasScaler>();
            text = &GameObject::Create("Label", &canvas).AddComponent<Text>();
            text->GetRectTransform().SetSizeDelta({100.0f, 50.0f});
            text->SetFontSize(10);
        });
        SceneManager::LoadScene("text");
        ObjectWorld::EndFrame();
        return *text;
    }

    // Old commands are cleared first, so the result holds this frame alone and a test can call
    // this repeatedly.
    std::vector<TextCommand> DrawFrame() {
        renderer_.ClearCommands();
        UiSystem::BeginFrame(screen_);
        UiSystem::Draw(renderer_);
        return renderer_.OfType<TextCommand>();
    }

    static std::vector<std::string> Texts(const std::vector<TextCommand>& commands) {
        std::vector<std::string> texts;
        for (const TextCommand& command : commands) texts.push_back(command.text);
        return texts;
    }

    // The metrics must be declared before the binding, which refers to them during construction.
    // Destruction runs in reverse, so the binding ends while they still exist.
    FakeFontMetrics metrics_;
    TextMetrics::Binding binding_ = TextMetrics::Use(metrics_);
    RecordingRenderer renderer_;
    PixelSize screen_ = FullHd;
};

// The upper left corner is the centre less half the size: (960 - 50, 540 - 25) = (910, 515). The
// second run follows three code points, space included, at 910 + 15 = 925. The tint multiplies the
// text's colour by channel, turning blue 1 into 0.5 while alpha stays 0.5.
TEST_F(TextTest, DrawsInItsRectangleInItsColourTaggedRunsKeepingTheirs) {
    Text& text = LoadLabel();
    text.SetText("ab <color=#FF0000>c</color>");
    text.SetColor({0.0f, 0.0f, 1.0f, 0.5f});
    text.SetTint({0.5f, 0.5f, 0.5f, 1.0f});

    const std::vector<TextCommand> drawn = DrawFrame();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].text, "ab ");
    EXPECT_EQ(drawn[0].position, (Vector2{910.0f, 515.0f}));
    EXPECT_EQ(drawn[0].color, (Color{0.0f, 0.0f, 0.5f, 0.5f}));
    EXPECT_EQ(drawn[0].font, (Font{Font::DefaultFamily, FontStyle::Regular, 10.0f}));
    EXPECT_EQ(drawn[1].text, "c");
    EXPECT_EQ(drawn[1].position, (Vector2{925.0f, 515.0f}));
    // Its own red, faded with the text and tinted with it.
    EXPECT_EQ(drawn[1].color, (Color{0.5f, 0.0f, 0.0f, 0.5f}));
}

// What one screen should show: the font size in pixels and the upper left corner of each wrapped
// line.
struct ScreenCase {
    PixelSize screen;
    float fontSize;
    std::vector<Vector2> lines;
};

class TextOnScreens : public TextTest, public ::testing::WithParamInterface<ScreenCase> {};

// "aaa bbb" is 35 units wide in a rectangle of 20, so it breaks into two lines on both screens.
// Half the screen size halves the scale: the centre is (480, 270), the corner (480 - 5, 270 -
// 12.5), and the lines are 5 pixels apart.
TEST_P(TextOnScreens, WrapsAlikeAndScalesWithTheCanvas) {
    Text& text = LoadLabel(GetParam().screen);
    text.GetRectTransform().SetSizeDelta({20.0f, 50.0f});
    text.SetFont(Font::DisplayFamily);
    text.SetText("aaa bbb");

    const std::vector<TextCommand> drawn = DrawFrame();
    // Stops the test on a wrong number of runs, since the loop below uses the same index for the
    // expected lines.
    ASSERT_EQ(Texts(drawn), (std::vector<std::string>{"aaa", "bbb"}));
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_EQ(drawn[i].position, GetParam().lines[i]);
        EXPECT_EQ(drawn[i].font, (Font{Font::DisplayFamily, FontStyle::Regular, GetParam().fontSize}));
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, TextOnScreens,
                         ::testing::Values(ScreenCase{FullHd, 10.0f, {{950.0f, 515.0f}, {950.0f, 525.0f}}},
                                           ScreenCase{{960, 540}, 5.0f, {{475.0f, 257.5f}, {475.0f, 262.5f}}}));

// The words wrap into two lines, 20 high in a rectangle of 15, so the second is cut. ShownText is
// independent of that cut: it gives the text without tags, with the space at the break kept.
TEST_F(TextTest, TruncatedLinesAreNotDrawnButStillRead) {
    Text& text = LoadLabel();
    text.GetRectTransform().SetSizeDelta({20.0f, 15.0f});
    text.SetText("aaa <b>bbb</b>");
    EXPECT_EQ(Texts(DrawFrame()), (std::vector<std::string>{"aaa"}));
    EXPECT_EQ(text.ShownText(), "aaa bbb");

    text.SetVerticalOverflow(VerticalWrapMode::Overflow);
    EXPECT_EQ(Texts(DrawFrame()), (std::vector<std::string>{"aaa", "bbb"}));
}

// With tags honoured, the change to bold splits the text into two runs and so two commands. With
// them off, the nine characters form a single run, and ShownText returns them unchanged.
TEST_F(TextTest, WithoutRichTextTagsAreDrawnAsWritten) {
    Text& text = LoadLabel();
    text.GetRectTransform().SetSizeDelta({500.0f, 50.0f});
    text.SetText("a<b>b</b>");
    EXPECT_EQ(Texts(DrawFrame()), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(text.ShownText(), "ab");

    text.SetSupportRichText(false);
    EXPECT_EQ(Texts(DrawFrame()), (std::vector<std::string>{"a<b>b</b>"}));
    EXPECT_EQ(text.ShownText(), "a<b>b</b>");
}

TEST_F(TextTest, BestFitFollowsTheRectangle) {
    Text& text = LoadLabel();
    text.SetText("aaaa bbbb");
    text.SetResizeTextForBestFit(true);
    text.SetResizeTextMinSize(1);
    text.SetResizeTextMaxSize(30);
    text.GetRectTransform().SetSizeDelta({40.0f, 10.0f});
    EXPECT_FLOAT_EQ(text.ShownFontSize(), 8.0f);
    const std::vector<TextCommand> drawn = DrawFrame();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_FLOAT_EQ(drawn[0].font.size, 8.0f);

    text.GetRectTransform().SetSizeDelta({40.0f, 40.0f});
    EXPECT_FLOAT_EQ(text.ShownFontSize(), 20.0f);
    EXPECT_EQ(Texts(DrawFrame()), (std::vector<std::string>{"aaaa", "bbbb"}));

    text.SetResizeTextForBestFit(false);
    EXPECT_FLOAT_EQ(text.ShownFontSize(), 10.0f);
}

// The preferred width ignores the rectangle: eleven code points give 55 even at a width of 20. The
// preferred height depends on the width, as 35 units hold "aaa bbb" on one line and leave two
// lines in total. Without wrapping, only written line breaks count, and the width is that of the
// widest line.
TEST_F(TextTest, PreferredSizesFollowTheTextAndTheWidth) {
    Text& text = LoadLabel();
    RectTransform& rect = text.GetRectTransform();
    rect.SetSizeDelta({20.0f, 5.0f});
    text.SetText("aaa bbb ccc");
    EXPECT_FLOAT_EQ(text.PreferredWidth(), 55.0f);
    EXPECT_FLOAT_EQ(text.PreferredHeight(), 30.0f);  // three lines, though only 5 units show

    rect.SetSizeDelta({35.0f, 5.0f});
    EXPECT_FLOAT_EQ(text.PreferredHeight(), 20.0f);

    text.SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    EXPECT_FLOAT_EQ(text.PreferredHeight(), 10.0f);

    text.SetText("a\nb");
    EXPECT_FLOAT_EQ(text.PreferredWidth(), 5.0f);
    EXPECT_FLOAT_EQ(text.PreferredHeight(), 20.0f);
}

// The rectangle starts 5 high, too low for even one line. The rebuild has to come before the size
// is read, because that is when the fitter applies the preferred height of three lines.
TEST_F(TextTest, AFitterGrowsTheRectangleToTheWrappedText) {
    Text& text = LoadLabel();
    text.GetRectTransform().SetSizeDelta({20.0f, 5.0f});
    auto& fitter = text.GetGameObject().AddComponent<ContentSizeFitter>();
    fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    text.SetText("aaa bbb ccc");
    UiSystem::RebuildLayout();
    EXPECT_FLOAT_EQ(text.GetRectTransform().Size().y, 30.0f);
    EXPECT_EQ(Texts(DrawFrame()), (std::vector<std::string>{"aaa", "bbb", "ccc"}));
}

// The call counter in the fake metrics shows whether a layout was reused. The text mixes two-byte
// letters, bold and a colour tag, so reuse is checked with several runs.
TEST_F(TextTest, AnUnchangedTextIsNotMeasuredAgain) {
    Text& text = LoadLabel();
    text.SetText("Цех <b>№1</b>, линия <color=#00FF00>2</color>");
    DrawFrame();
    // Without this check the later comparison would also pass if the fake metrics were not being
    // used at all.
    ASSERT_GT(metrics_.calls, 0);
    const int afterFirstFrame = metrics_.calls;
    DrawFrame();
    text.SetColor({1.0f, 0.0f, 0.0f, 1.0f});  // colours are not part of the layout
    text.SetTint({0.5f, 0.5f, 0.5f, 1.0f});
    DrawFrame();
    EXPECT_EQ(metrics_.calls, afterFirstFrame);

    text.SetText("Цех");
    DrawFrame();
    EXPECT_GT(metrics_.calls, afterFirstFrame);
}

// A layout made with one set of metrics must not be reused under another, although the text itself
// has not changed. The width has to change when the inner binding starts and return to 3 * 5 = 15
// when it ends.
TEST_F(TextTest, OtherMetricsComingIntoForceAreMeasuredWith) {
    Text& text = LoadLabel();
    text.SetText("abc");
    EXPECT_FLOAT_EQ(text.PreferredWidth(), 15.0f);
    {
        // The binding is declared last and so ends first, before the metrics and the renderer they
        // measure with are gone. The expected width is asked of that same renderer, so the test
        // needs no knowledge of its measuring rule.
        RecordingRenderer recording;
        RendererFontMetrics measured(recording);
        const TextMetrics::Binding binding = TextMetrics::Use(measured);
        const Font font{Font::DefaultFamily, FontStyle::Regular, 10.0f};
        EXPECT_FLOAT_EQ(text.PreferredWidth(), recording.MeasureText("abc", font).x);
    }
    EXPECT_FLOAT_EQ(text.PreferredWidth(), 15.0f);
}

// Draws directly into a given area, with its upper left corner at (100, 100), so the lines start
// at 100, 110 and 120. The clip covers 112 to 117, just part of the second line, and that overlap
// is enough for its run to be drawn.
TEST_F(TextTest, SkipsRunsOutsideTheClip) {
    Text& text = LoadLabel();
    text.SetText("a\nb\nc");
    UiDrawArea area;
    area.screenCorners[1] = {100.0f, 100.0f};
    area.clip = Rect{0.0f, 112.0f, 500.0f, 5.0f};  // only the second line, 110 to 120
    renderer_.ClearCommands();
    text.Draw(renderer_, area);
    EXPECT_EQ(Texts(renderer_.OfType<TextCommand>()), (std::vector<std::string>{"b"}));
}

// The byte FF never occurs in valid UTF-8, so it is drawn as U+FFFD, which is EF BF BD in UTF-8.
// GetText still returns the original bytes. The literals are split because "b" is a hex digit and
// would otherwise be read as part of the escape.
TEST_F(TextTest, InvalidUtf8IsShownAsReplacementCharacters) {
    Text& text = LoadLabel();
    text.SetText("a\xFF" "b");
    EXPECT_EQ(Texts(DrawFrame()), (std::vector<std::string>{"a\xEF\xBF\xBD" "b"}));
    EXPECT_EQ(text.GetText(), "a\xFF" "b");
}

// Offsets are in bytes, while places advance by code points: three letters of two bytes and a
// space make 7 bytes but 4 steps of 5 units.
TEST_F(TextTest, CaretsStandBetweenCodePointsWhereTheLineIsAligned) {
    Text& text = LoadLabel();
    text.SetText("жук ");
    EXPECT_EQ(text.CaretBox(0), (Rect{0.0f, 0.0f, 0.0f, 10.0f}));
    EXPECT_EQ(text.CaretBox(4), (Rect{10.0f, 0.0f, 0.0f, 10.0f}));  // after two two-byte letters
    EXPECT_EQ(text.CaretBox(7), (Rect{20.0f, 0.0f, 0.0f, 10.0f}));  // after the space just typed

    // A place maps to the nearest caret, and the halfway point between 5 and 10 is 7.5, so 7 gives
    // offset 2 and 8 gives offset 4. Places beyond either end give the first or last offset.
    EXPECT_EQ(text.CaretOffsetAt(-10.0f), 0u);
    EXPECT_EQ(text.CaretOffsetAt(7.0f), 2u);
    EXPECT_EQ(text.CaretOffsetAt(8.0f), 4u);
    EXPECT_EQ(text.CaretOffsetAt(1000.0f), 7u);

    // The trailing space counts towards the width, so the line starts at (100 - 20) / 2 = 40 and
    // its top is at (50 - 10) / 2 = 20. Places passed to CaretOffsetAt shift in the same way.
    text.SetAlignment(TextAnchor::MiddleCenter);  // the line is 20 wide in a box of 100 x 50
    EXPECT_EQ(text.CaretBox(2), (Rect{45.0f, 20.0f, 0.0f, 10.0f}));
    EXPECT_EQ(text.CaretOffsetAt(41.0f), 0u);
    EXPECT_EQ(text.CaretOffsetAt(44.0f), 2u);
}

}  // namespace
}  // namespace engine
