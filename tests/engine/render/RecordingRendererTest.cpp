/*
 * Checks the renderer that keeps draw calls as commands, which lets other tests inspect a frame
 * without pixels. A call passes first through the checks for draws that cannot show and through
 * the current clip; what remains is stored in call order with its arguments and that clip. Clips
 * form a stack whose top is the intersection of the open ones, and an absent clip means the whole
 * screen. Text is measured by a simple formula instead of a real font, so positions can be
 * computed by hand.
 */
#include "engine/render/RecordingRenderer.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/log/CapturingSink.h"

namespace engine {
namespace {

constexpr Color Red{1, 0, 0, 1};
constexpr Color Green{0, 1, 0, 1};

TEST(RecordingRendererTest, KeepsEveryDrawWithItsArguments) {
    RecordingRenderer r({320, 200});
    const std::array<Vector2, 3> triangle{{{0, 0}, {10, 0}, {5, 8}}};
    const Font bold{"DejaVu Sans", FontStyle::Bold, 24};

    r.Clear(Color::Black());
    r.FillRect({1, 2, 3, 4}, Red);
    r.DrawRect({5, 6, 7, 8}, Green, 2);
    r.DrawLine({0, 0}, {9, 9}, Red, 3);
    r.FillPolygon(triangle, Green);
    r.DrawPolygon(triangle, Red, 1.5f);
    r.DrawSprite("machine_saw", {10, 20, 30, 40}, Color{1, 1, 1, 0.5f});
    r.DrawText("Привет", bold, Red, Vector2{7, 9});

    EXPECT_EQ(r.ScreenSize(), (PixelSize{320, 200}));
    ASSERT_EQ(r.Commands().size(), 8u);
    // The commands are read by index in call order. std::get throws when the alternative is
    // another one, so each of these reads also checks the order.
    EXPECT_EQ(std::get<ClearCommand>(r.Commands()[0].operation).color, Color::Black());
    const auto& fill = std::get<FillRectCommand>(r.Commands()[1].operation);
    EXPECT_EQ(fill.rect, (Rect{1, 2, 3, 4}));
    EXPECT_EQ(fill.color, Red);
    EXPECT_EQ(std::get<DrawRectCommand>(r.Commands()[2].operation).width, 2);
    const auto& line = std::get<LineCommand>(r.Commands()[3].operation);
    EXPECT_EQ(line.to, (Vector2{9, 9}));
    EXPECT_EQ(line.width, 3);
    EXPECT_EQ(std::get<FillPolygonCommand>(r.Commands()[4].operation).points.size(), 3u);
    EXPECT_EQ(std::get<DrawPolygonCommand>(r.Commands()[5].operation).points[2], (Vector2{5, 8}));
    const auto& sprite = std::get<SpriteCommand>(r.Commands()[6].operation);
    EXPECT_EQ(sprite.name, "machine_saw");
    EXPECT_EQ(sprite.destination, (Rect{10, 20, 30, 40}));
    EXPECT_EQ(sprite.tint.a, 0.5f);
    const auto text = r.OfType<TextCommand>();
    ASSERT_EQ(text.size(), 1u);
    EXPECT_EQ(text[0].text, "Привет");
    EXPECT_EQ(text[0].font, bold);
    EXPECT_EQ(text[0].position, (Vector2{7, 9}));
    // Nothing was pushed, so the optional clip is empty, which differs from a clip of zero size.
    for (const DrawCommand& command : r.Commands()) EXPECT_FALSE(command.clip);

    r.ClearCommands();
    EXPECT_TRUE(r.Commands().empty());
}

TEST(RecordingRendererTest, DrawsThatCannotShowAreDropped) {
    RecordingRenderer r;
    const std::array<Vector2, 2> twoPoints{{{0, 0}, {1, 1}}};
    const std::array<Vector2, 3> triangle{{{0, 0}, {10, 0}, {5, 8}}};

    // Each of these calls has one reason to be dropped: an empty or negative size, a line width of
    // zero or less, fewer than three points, an empty text or a font size of zero.
    r.FillRect({0, 0, 0, 5}, Red);
    r.FillRect({0, 0, 5, -1}, Red);
    r.DrawRect({0, 0, 5, 5}, Red, 0);
    r.DrawLine({0, 0}, {5, 5}, Red, 0);
    r.FillPolygon(twoPoints, Red);
    r.DrawPolygon(twoPoints, Red);
    // The triangle would be valid, so it is the negative width that drops this one.
    r.DrawPolygon(triangle, Red, -1);
    r.DrawSprite("x", {0, 0, 0, 0});
    r.DrawText("", Font{}, Red, Vector2{});
    r.DrawText("abc", Font{.size = 0}, Red, Vector2{});
    // The overload with a box has to drop an empty text as well.
    r.DrawText("", Font{}, Red, Rect{0, 0, 10, 10});

    EXPECT_TRUE(r.Commands().empty());
    EXPECT_EQ(r.MeasureText("", Font{}), (Vector2{}));
}

TEST(RecordingRendererTest, NestedClipsIntersectAndPopRestoresTheOuterOne) {
    RecordingRenderer r;
    r.PushClip({0, 0, 100, 100});
    r.FillRect({1, 1, 1, 1}, Red);
    r.PushClip({50, 60, 100, 100});
    r.FillRect({2, 2, 1, 1}, Red);
    r.PopClip();
    r.FillRect({3, 3, 1, 1}, Red);
    r.PopClip();
    r.FillRect({4, 4, 1, 1}, Red);

    ASSERT_EQ(r.Commands().size(), 4u);
    EXPECT_EQ(r.Commands()[0].clip, (Rect{0, 0, 100, 100}));
    // The inner clip spans x 50 to 150 and y 60 to 160. Cut at the outer edge of 100, it leaves 50
    // x 40 at (50, 60).
    EXPECT_EQ(r.Commands()[1].clip, (Rect{50, 60, 50, 40}));
    EXPECT_EQ(r.Commands()[2].clip, (Rect{0, 0, 100, 100}));
    EXPECT_FALSE(r.Commands()[3].clip);
    EXPECT_FALSE(r.Clip());
}

TEST(RecordingRendererTest, DisjointClipsHideEverythingButClear) {
    RecordingRenderer r;
    r.PushClip({0, 0, 10, 10});
    r.PushClip({20, 20, 10, 10});
    // An intersection with nothing in it stays a clip of width 0. If it became an absent clip, the
    // hidden draws would show.
    EXPECT_EQ(r.Clip()->width, 0);
    r.FillRect({0, 0, 50, 50}, Red);
    r.DrawText("hidden", Font{}, Red, Vector2{});
    // Clear is recorded even under an empty clip, since it applies to the whole screen.
    r.Clear(Green);
    r.PopClip();
    r.FillRect({0, 0, 5, 5}, Red);

    ASSERT_EQ(r.Commands().size(), 2u);
    EXPECT_TRUE(std::holds_alternative<ClearCommand>(r.Commands()[0].operation));
    // One pop leaves the first clip in force, and drawing shows again.
    EXPECT_EQ(r.Commands()[1].clip, (Rect{0, 0, 10, 10}));
}

TEST(RecordingRendererTest, NegativeClipSizeClipsEverything) {
    RecordingRenderer r;
    // A negative width counts as empty and is not turned round to cover x 5 to 10.
    r.PushClip({10, 10, -5, 20});
    r.FillRect({0, 0, 50, 50}, Red);
    EXPECT_TRUE(r.Commands().empty());
}

TEST(RecordingRendererTest, UnbalancedPopIsLoggedAndHarmless) {
    CapturingSink log;
    RecordingRenderer r;
    // The stack is empty here; the extra pop must leave it usable, so the next draw is recorded
    // without a clip.
    r.PopClip();
    EXPECT_TRUE(log.Contains("PopClip"));
    r.FillRect({0, 0, 1, 1}, Red);
    ASSERT_EQ(r.Commands().size(), 1u);
    EXPECT_FALSE(r.Commands()[0].clip);
}

TEST(RecordingRendererTest, MeasuresByCodePointsNotBytes) {
    RecordingRenderer r;
    const Font font{.size = 20};
    const Vector2 latin = r.MeasureText("Joinery", font);
    const Vector2 cyrillic = r.MeasureText("Столярка", font);  // 8 letters, 16 bytes

    // A letter is 0.55 of the font size wide, so 11 at size 20, and a line is 1.2 times the size
    // high, so 24. Counting bytes would give the Cyrillic word 16 letters instead of 8.
    EXPECT_FLOAT_EQ(latin.x, 7 * 11.0f);
    EXPECT_FLOAT_EQ(cyrillic.x, 8 * 11.0f);
    EXPECT_FLOAT_EQ(latin.y, 24.0f);
    EXPECT_GT(r.MeasureText("Joinery", Font{.style = FontStyle::Bold, .size = 20}).x, latin.x);
}

TEST(RecordingRendererTest, TextInABoxIsPlacedByItsMeasuredSize) {
    RecordingRenderer r;
    const Font font{.size = 10};  // "abcd" measures 22 x 12
    r.DrawText("abcd", font, Red, Rect{100, 50, 200, 40}, TextAlign::Centered());
    r.DrawText("abcd", font, Red, Rect{100, 50, 200, 40}, {HorizontalAlign::Right, VerticalAlign::Bottom});

    const auto text = r.OfType<TextCommand>();
    ASSERT_EQ(text.size(), 2u);
    // Centred: x = 100 + (200 - 22) / 2 = 189 and y = 50 + (40 - 12) / 2 = 64.
    EXPECT_EQ(text[0].position, (Vector2{189, 64}));
    // Right and bottom: x = 100 + 200 - 22 = 278 and y = 50 + 40 - 12 = 78.
    EXPECT_EQ(text[1].position, (Vector2{278, 78}));
}

}  // namespace
}  // namespace engine
