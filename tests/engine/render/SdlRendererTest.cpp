/*
 * Checks the SDL renderer by the pixels it leaves: a test draws on a small surface in memory,
 * reads the picture back and looks at chosen points or counts changed pixels. Flat shapes are
 * compared exactly, while blended edges and text get tolerances or minimum counts, because their
 * pixels depend on rounding and on the font. Sprites, text and fonts are also drawn repeatedly, to
 * show that what the renderer keeps between draws is reused correctly and that a failure is logged
 * once. The last tests send a picture through a PNG file and back.
 */
#include "engine/render/SdlRenderer.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <filesystem>
#include <map>

#include "engine/log/CapturingSink.h"
#include "engine/render/PngFile.h"
#include "engine/render/SdlHandles.h"
#include "tests/engine/render/TestSprites.h"

namespace engine {
namespace {

constexpr Color Background{0.1f, 0.1f, 0.1f, 1};
// 0.1 of 255 is 25.5, which rounds up to 26.
constexpr Pixel BackgroundPixel{26, 26, 26, 255};
constexpr Color Red{1, 0, 0, 1};
constexpr Pixel RedPixel{255, 0, 0, 255};

// A software renderer drawing into a surface: no window, no display.
class SdlRendererTest : public ::testing::Test {
protected:
    static constexpr PixelSize Size{80, 60};

    SdlRendererTest()
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, Size.width, Size.height, 32, SDL_PIXELFORMAT_RGBA32)),
          sdl_(SDL_CreateSoftwareRenderer(surface_.get())),
          renderer_(sdl_.get(), &sprites_) {
        renderer_.Clear(Background);
    }

    Pixel At(int x, int y) { return renderer_.ReadPixels().At(x, y); }
    // Counts the pixels of the area that differ from the background. The edges are cut to whole
    // pixels and the far ones are excluded: x 40 with width 1 covers column 40 alone. The area
    // must lie on the surface. The picture is read once here, where At reads it anew on each call.
    int CountNot(Pixel background, const Rect& area) {
        const Image image = renderer_.ReadPixels();
        int count = 0;
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.YMax()); ++y)
            for (int x = static_cast<int>(area.x); x < static_cast<int>(area.XMax()); ++x)
                if (image.At(x, y) != background) ++count;
        return count;
    }

    // The order of these members matters. They are built from top to bottom and destroyed in
    // reverse, so the renderer goes before the SDL renderer it uses, and that one before the
    // surface it draws into.
    MapSprites sprites_;
    SurfacePtr surface_;
    SdlRendererPtr sdl_;
    SdlRenderer renderer_;
};

TEST_F(SdlRendererTest, FilledRectangleReadsBackInItsColour) {
    ASSERT_EQ(renderer_.ScreenSize(), Size);
    renderer_.FillRect({10, 10, 20, 10}, Red);
    EXPECT_EQ(At(15, 15), RedPixel);
    // The rectangle covers x 10 to 29 and y 10 to 19. This is its last pixel, and x = 30 is
    // already outside.
    EXPECT_EQ(At(29, 19), RedPixel);
    EXPECT_EQ(At(30, 15), BackgroundPixel);
    EXPECT_EQ(At(5, 5), BackgroundPixel);
}

TEST_F(SdlRendererTest, TranslucentFillBlendsWithWhatIsBelow) {
    renderer_.Clear(Color::White());
    renderer_.FillRect({0, 0, 10, 10}, Color{0, 0, 0, 0.5f});
    const Pixel p = At(5, 5);
    // Half of white is 127.5. The tolerance of 2 leaves room for the rounding of the blend.
    EXPECT_NEAR(p.r, 128, 2);
    EXPECT_EQ(p.r, p.b);
}

TEST_F(SdlRendererTest, OutlineLeavesTheInsideUntouched) {
    renderer_.DrawRect({10, 10, 30, 30}, Red, 3);
    EXPECT_EQ(At(10, 10), RedPixel);
    // The width of 3 grows inward: the left side covers x 10 to 12, so 13 is background, and (39,
    // 39) is still the outline's far corner.
    EXPECT_EQ(At(12, 25), RedPixel);
    EXPECT_EQ(At(39, 39), RedPixel);
    EXPECT_EQ(At(13, 25), BackgroundPixel);
    EXPECT_EQ(At(25, 25), BackgroundPixel);
}

TEST_F(SdlRendererTest, NestedClipsLimitDrawingToTheirIntersection) {
    renderer_.PushClip({0, 0, 40, 40});
    renderer_.PushClip({20, 20, 40, 40});
    renderer_.FillRect({0, 0, 80, 60}, Red);
    renderer_.PopClip();
    renderer_.PopClip();
    // The clips overlap from 20 to 40 in both directions. (45, 25) lies in the second clip alone
    // and (10, 10) in the first alone, so either clip used by itself would fail here.
    EXPECT_EQ(At(25, 25), RedPixel);
    EXPECT_EQ(At(39, 39), RedPixel);
    EXPECT_EQ(At(45, 25), BackgroundPixel);
    EXPECT_EQ(At(10, 10), BackgroundPixel);

    renderer_.FillRect({70, 50, 5, 5}, Red);  // clip gone
    EXPECT_EQ(At(72, 52), RedPixel);
}

TEST_F(SdlRendererTest, FilledDiamondCoversItsMiddleButNotTheCorners) {
    const std::array<Vector2, 4> diamond{{{40, 10}, {70, 30}, {40, 50}, {10, 30}}};
    renderer_.FillPolygon(diamond, Red);
    EXPECT_EQ(At(40, 30), RedPixel);
    EXPECT_EQ(At(20, 30), RedPixel);
    // This point and the next lie in the diamond's bounding box but outside its slanted edges, so
    // filling the box would fail.
    EXPECT_EQ(At(12, 12), BackgroundPixel);
    EXPECT_EQ(At(68, 48), BackgroundPixel);
}

TEST_F(SdlRendererTest, ConcavePolygonLeavesItsNotchEmpty) {
    // A "U": the notch between the arms stays background.
    const std::array<Vector2, 8> u{{{10, 10}, {25, 10}, {25, 40}, {55, 40}, {55, 10}, {70, 10}, {70, 55}, {10, 55}}};
    renderer_.FillPolygon(u, Red);
    EXPECT_EQ(At(15, 20), RedPixel);
    EXPECT_EQ(At(40, 50), RedPixel);
    // The point lies inside the convex hull of the shape, so a fill that ignores the inward
    // corners would paint it.
    EXPECT_EQ(At(40, 20), BackgroundPixel);
}

TEST_F(SdlRendererTest, ThickLineIsWiderThanAThinOne) {
    renderer_.DrawLine({10, 10}, {70, 10}, Red, 1);
    renderer_.DrawLine({10, 40}, {70, 40}, Red, 7);
    // A strip one pixel wide across the line counts its thickness. The limits of 2 and 6 allow for
    // edges that fall between pixels.
    EXPECT_LE(CountNot(BackgroundPixel, {40, 5, 1, 12}), 2);
    EXPECT_GE(CountNot(BackgroundPixel, {40, 34, 1, 12}), 6);
    EXPECT_EQ(At(40, 40), RedPixel);
}

TEST_F(SdlRendererTest, PolygonOutlineTouchesItsEdgesOnly) {
    const std::array<Vector2, 4> square{{{10, 10}, {50, 10}, {50, 50}, {10, 50}}};
    renderer_.DrawPolygon(square, Red, 3);
    // A point on an edge may be blended, so any change from the background is enough here.
    EXPECT_NE(At(30, 10), BackgroundPixel);
    EXPECT_NE(At(50, 30), BackgroundPixel);
    EXPECT_EQ(At(30, 30), BackgroundPixel);
}

TEST_F(SdlRendererTest, SpriteIsStretchedAndTinted) {
    sprites_.images["white"] = Solid({2, 2}, {255, 255, 255, 255});
    renderer_.DrawSprite("white", {10, 10, 20, 20}, Color{0, 1, 0, 1});
    // The same texture without a tint must come out white: the green of the draw before may not
    // stick to it.
    renderer_.DrawSprite("white", {40, 10, 20, 20});
    EXPECT_EQ(At(20, 20), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(At(29, 29), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(At(50, 20), (Pixel{255, 255, 255, 255}));
    EXPECT_EQ(sprites_.lookups, 1);  // the texture is made once
}

TEST_F(SdlRendererTest, MissingSpriteShowsAPlaceholderAndIsLoggedOnce) {
    CapturingSink log;
    // A 4x4 picture needs 4 * 4 * 4 = 64 bytes, so with 3 it cannot become a texture and is
    // treated like a missing one.
    sprites_.images["broken"] = Image{{4, 4}, {1, 2, 3}};  // too few bytes
    for (int frame = 0; frame < 3; ++frame) {
        renderer_.DrawSprite("nowhere", {10, 10, 20, 20});
        renderer_.DrawSprite("broken", {40, 10, 20, 20});
    }
    EXPECT_EQ(At(12, 18), (Pixel{255, 0, 255, 255}));
    EXPECT_EQ(At(42, 18), (Pixel{255, 0, 255, 255}));
    // Six failing draws over three frames leave two entries, one for each name. Otherwise a
    // missing picture would fill the log at the frame rate.
    ASSERT_EQ(log.entries.size(), 2u);
    EXPECT_TRUE(log.Contains("\"nowhere\""));
    EXPECT_TRUE(log.Contains("\"broken\""));
}

TEST_F(SdlRendererTest, TextMeasuresLatinAndCyrillicAndGrowsWithLength) {
    const Font font{.size = 18};
    const Vector2 shortLatin = renderer_.MeasureText("Saw", font);
    const Vector2 longLatin = renderer_.MeasureText("Sawmill", font);
    const Vector2 shortCyrillic = renderer_.MeasureText("Цех", font);
    const Vector2 longCyrillic = renderer_.MeasureText("Цех номер два", font);

    EXPECT_GT(shortLatin.x, 0);
    EXPECT_GT(shortLatin.y, 0);
    EXPECT_GT(longLatin.x, shortLatin.x);
    EXPECT_GT(shortCyrillic.x, 0);
    EXPECT_GT(longCyrillic.x, shortCyrillic.x);
    // The height belongs to the font's line and not to the letters, so texts in the two scripts
    // sit on equal lines.
    EXPECT_EQ(shortCyrillic.y, shortLatin.y);
    EXPECT_GT(renderer_.MeasureText("Sawmill", Font{.style = FontStyle::Bold, .size = 18}).x, longLatin.x);
    EXPECT_GT(renderer_.MeasureText("Sawmill", Font{.size = 36}).x, longLatin.x);
}

TEST_F(SdlRendererTest, TextDrawsGlyphPixelsInItsColourWithinItsLineBox) {
    const Font font{.size = 20};
    const Vector2 size = renderer_.MeasureText("Дом", font);
    renderer_.DrawText("Дом", font, Red, Vector2{10, 10});

    EXPECT_GT(CountNot(BackgroundPixel, {10, 10, size.x, size.y}), 20);
    // The strip starts one pixel right of the measured text and ends at the surface's edge: 10 +
    // size.x + 1 plus 80 - size.x - 11 is 80. Nothing may be drawn past the measured width.
    EXPECT_EQ(CountNot(BackgroundPixel, {10 + size.x + 1, 0, 80 - size.x - 11, 60}), 0);
    const Image image = renderer_.ReadPixels();
    bool sawRed = false;
    for (int y = 10; y < 10 + static_cast<int>(size.y); ++y)
        for (int x = 10; x < 10 + static_cast<int>(size.x); ++x) sawRed |= image.At(x, y) == RedPixel;
    // Smoothed edges mix with the background, so one pixel of pure red is asked for and not a
    // whole glyph of it.
    EXPECT_TRUE(sawRed);
}

TEST_F(SdlRendererTest, SameLineInAnotherColourUsesTheNewColour) {
    const Font font{.size = 30};
    renderer_.DrawText("I", font, Red, Vector2{10, 10});
    // Wipes the red letter, so red found afterwards could only come from the second draw.
    renderer_.Clear(Background);
    // The text, font and place are unchanged. A picture of the line kept from the first draw must
    // not come back in its old colour.
    renderer_.DrawText("I", font, Color{0, 0, 1, 1}, Vector2{10, 10});
    const Image image = renderer_.ReadPixels();
    bool sawBlue = false, sawRed = false;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 80; ++x) {
            sawBlue |= image.At(x, y) == Pixel{0, 0, 255, 255};
            sawRed |= image.At(x, y) == RedPixel;
        }
    EXPECT_TRUE(sawBlue);
    EXPECT_FALSE(sawRed);
}

TEST_F(SdlRendererTest, UnknownFamilyFallsBackToTheDefaultWithOneWarning) {
    CapturingSink log;
    const Font unknown{.family = "No Such Face", .size = 18};
    const Vector2 measured = renderer_.MeasureText("Sawmill", unknown);
    renderer_.DrawText("Sawmill", unknown, Red, Vector2{0, 0});
    EXPECT_EQ(measured, renderer_.MeasureText("Sawmill", Font{.size = 18}));
    // Measuring and drawing both needed the unknown family, yet it is reported once.
    EXPECT_EQ(log.entries.size(), 1u);
    EXPECT_TRUE(log.Contains("No Such Face"));
}

// The game's faces have no ideographs: they come from the CJK face, the same picture as drawing with it directly,
// and a text mixing both measures as its two runs side by side.
TEST_F(SdlRendererTest, LettersTheFaceLacksAreDrawnFromTheFallbackFace) {
    const Font body{.size = 20};
    const Font cjk{.family = Font::ChineseSimplifiedFamily, .size = 20};
    renderer_.DrawText("工厂", body, Red, Vector2{0, 0});
    const Image throughFallback = renderer_.ReadPixels();
    renderer_.Clear(Background);
    renderer_.DrawText("工厂", cjk, Red, Vector2{0, 0});
    // Compares the bytes of the whole picture, so the place, size and smoothing of the glyphs must
    // agree too.
    EXPECT_EQ(throughFallback.rgba, renderer_.ReadPixels().rgba);
    EXPECT_GT(CountNot(BackgroundPixel, {0, 0, 40, 30}), 40);

    const Vector2 mixed = renderer_.MeasureText("ab工厂", body);
    // The sum is exact: the change of face adds no gap and no rounding of its own.
    EXPECT_EQ(mixed.x, renderer_.MeasureText("ab", body).x + renderer_.MeasureText("工厂", cjk).x);
    // The other face may have a taller line, so the mixed text may be higher but not lower.
    EXPECT_GE(mixed.y, renderer_.MeasureText("ab", body).y);
    renderer_.Clear(Background);
    renderer_.DrawText("ab工厂", body, Red, Vector2{0, 0});
    const float latin = renderer_.MeasureText("ab", body).x;
    EXPECT_GT(CountNot(BackgroundPixel, {0, 0, latin, 30}), 10);
    // Starts two pixels past the Latin run, so the counted pixels belong to the ideographs and not
    // to the edge of "b".
    EXPECT_GT(CountNot(BackgroundPixel, {latin + 2, 0, 38, 30}), 40);
}

// Stands outside the fixture because it needs a renderer with a font library of its own.
TEST(SdlRendererFontsTest, UnreadableFontFileDrawsNothingAndIsLoggedOnce) {
    CapturingSink log;
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_RGBA32));
    SdlRendererPtr sdl(SDL_CreateSoftwareRenderer(surface.get()));
    FontLibrary fonts;
    // The path is accepted here and the file is first missed when a text needs it, by which time
    // the log is capturing.
    fonts.Register(Font::DefaultFamily, FontStyle::Regular, "/nonexistent/font.ttf");
    SdlRenderer renderer(sdl.get(), nullptr, fonts);
    renderer.Clear(Color::Black());

    renderer.DrawText("abc", Font{.size = 12}, Red, Vector2{0, 0});
    // Another size needs the font opened anew, but the file was already reported, so the log keeps
    // a single entry.
    renderer.DrawText("abc", Font{.size = 14}, Red, Vector2{0, 0});
    EXPECT_EQ(renderer.MeasureText("abc", Font{.size = 12}), (Vector2{}));
    EXPECT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(renderer.ReadPixels().At(5, 5), (Pixel{0, 0, 0, 255}));
}

TEST_F(SdlRendererTest, ScreenshotRoundTripsThroughAPngFile) {
    renderer_.FillRect({0, 0, 40, 60}, Red);
    const std::filesystem::path file =
        std::filesystem::path(::testing::TempDir()) / "joinery_render_screenshot.png";
    ASSERT_TRUE(PngFile::Save(renderer_.ReadPixels(), file));

    // A loaded picture may have any pixel format. It is converted to RGBA32 so that the bytes can
    // be compared with Pixel.
    SurfacePtr loaded(IMG_Load(file.string().c_str()));
    ASSERT_NE(loaded, nullptr);
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    ASSERT_EQ(rgba->w, Size.width);
    ASSERT_EQ(rgba->h, Size.height);
    const auto* bytes = static_cast<const std::uint8_t*>(rgba->pixels);
    const auto pixel = [&](int x, int y) {
        // A row takes pitch bytes, which may be more than width * 4, so rows are stepped by pitch
        // and pixels by 4 bytes.
        const std::uint8_t* p = bytes + y * rgba->pitch + x * 4;
        return Pixel{p[0], p[1], p[2], p[3]};
    };
    // The left half, x 0 to 39, was painted red. One point from each half shows that colours and
    // columns survive the file.
    EXPECT_EQ(pixel(10, 10), RedPixel);
    EXPECT_EQ(pixel(60, 10), BackgroundPixel);
    std::filesystem::remove(file);
}

TEST(PngFileTest, RefusesEmptyImagesAndUnwritablePaths) {
    CapturingSink log;
    EXPECT_FALSE(PngFile::Save(Image{}, "/tmp/never.png"));
    EXPECT_FALSE(PngFile::Save(Solid({2, 2}, {1, 2, 3, 255}), "/nonexistent/folder/shot.png"));
    // Both refusals return false and add one entry each, so a failed screenshot leaves a trace
    // even if its result is ignored.
    EXPECT_EQ(log.entries.size(), 2u);
}

}  // namespace
}  // namespace engine
