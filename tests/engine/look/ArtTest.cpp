// What the procedural pictures promise to the code that lays them out: sizes, where the art sits in the image, flat
// stretchable middles, and the colours they are asked for.
#include <gtest/gtest.h>

#include <cstdlib>
#include <tuple>

#include "engine/look/FigureArt.h"
#include "engine/look/GlyphMask.h"
#include "engine/look/HexColor.h"
#include "engine/look/IconArt.h"
#include "engine/look/IsoArt.h"
#include "engine/look/PanelArt.h"

namespace engine {
namespace {

const Color Wood = *HexColor::Parse("#8B5A2BFF");
const Color Blue = *HexColor::Parse("#3E99F1FF");

Pixel Opaque(Color c) {
    const auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(v * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// Channels within `tolerance` steps of each other.
bool Near(Pixel a, Pixel b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
           std::abs(a.a - b.a) <= tolerance;
}

TEST(IsoArtTest, TileIsADiamondFillingItsImageInItsColour) {
    const Image tile = IsoArt::Tile(Wood);
    ASSERT_EQ(tile.size, (PixelSize{IsoArt::TileWidth, IsoArt::TileHeight}));
    EXPECT_TRUE(Near(tile.At(64, 32), Opaque(Wood), 12));
    for (auto [x, y] : {std::pair{1, 1}, {126, 1}, {1, 62}, {126, 62}}) EXPECT_EQ(tile.At(x, y).a, 0) << x << "," << y;
    // The diamond reaches the image's edges, so neighbouring tiles meet: the pixels on the middle of each side are
    // mostly covered and those two pixels further out are empty.
    for (auto [x, y, outward] : {std::tuple{32, 16, -2}, {95, 16, -2}, {32, 47, 2}, {95, 47, 2}}) {
        EXPECT_GT(tile.At(x, y).a, 150) << x << "," << y;
        EXPECT_LT(tile.At(x, y + outward).a, 30) << x << "," << y;
    }
}

TEST(IsoArtTest, WallsStandOnTheirTileEdge) {
    const Image left = IsoArt::Wall(Wood, WallSide::Left);
    const Image right = IsoArt::Wall(Wood, WallSide::Right);
    const PixelSize size{IsoArt::TileWidth / 2, IsoArt::TileHeight / 2 + IsoArt::WallHeight};
    ASSERT_EQ(left.size, size);
    ASSERT_EQ(right.size, size);
    // The foot drops towards the tile's left (or right) corner, so the lowest painted pixel is on that side.
    EXPECT_GT(left.At(2, size.height - 2).a, 200);
    EXPECT_EQ(left.At(size.width - 3, size.height - 2).a, 0);
    EXPECT_GT(right.At(size.width - 3, size.height - 2).a, 200);
    EXPECT_EQ(right.At(2, size.height - 2).a, 0);
}

TEST(IsoArtTest, BoxImageFitsItsFootprintAndShowsItsGlyph) {
    for (Footprint footprint : {Footprint{1, 1}, Footprint{2, 1}, Footprint{1, 3}}) {
        SCOPED_TRACE(footprint.width * 10 + footprint.depth);
        const Image box = IsoArt::Box(Wood, footprint, std::nullopt);
        const int span = footprint.width + footprint.depth;
        const int height = span * IsoArt::TileHeight / 2 + IsoArt::BoxHeight(footprint) + 2 * IsoArt::BoxPad;
        ASSERT_EQ(box.size, (PixelSize{span * IsoArt::TileWidth / 2 + 2 * IsoArt::BoxPad, height}));
        EXPECT_EQ(IsoArt::BoxSize(footprint), box.size);
        // The box's lid stands right above the anchor, the footprint's back corner; beside the anchor at its height
        // (outside the footprint's diamond and under the lid's corners) the image is empty.
        const Vector2 anchor = IsoArt::BoxAnchor(footprint);
        const int x = static_cast<int>(anchor.x), y = static_cast<int>(anchor.y);
        EXPECT_EQ(box.At(x, y - IsoArt::BoxHeight(footprint) + 8).a, 255);
        EXPECT_EQ(box.At(x - 20, y - IsoArt::BoxHeight(footprint) - 6).a, 0);
        EXPECT_EQ(box.At(x, box.size.height - 1).a, 0);
    }
    EXPECT_GT(IsoArt::BoxHeight({3, 1}), IsoArt::BoxHeight({1, 1}));
    EXPECT_EQ(IsoArt::BoxHeight({3, 1, 80}), 80);

    GlyphMask glyphs;
    const std::optional<Image> mark = glyphs.Render("W", Font{Font::BoldFamily, FontStyle::Bold, 26});
    ASSERT_TRUE(mark);
    const Image plain = IsoArt::Box(Wood, {}, std::nullopt);
    const Image marked = IsoArt::Box(Wood, {}, mark);
    // The top face's middle shows the plate and glyph instead of the bare lid.
    const int x = plain.size.width / 2;
    int differing = 0;
    for (int y = 0; y < plain.size.height; ++y) differing += plain.At(x, y) == marked.At(x, y) ? 0 : 1;
    EXPECT_GT(differing, 20);
}

TEST(GlyphMaskTest, RendersTrimmedCoverageOrNothing) {
    GlyphMask glyphs;
    const Font font{Font::BoldFamily, FontStyle::Bold, 26};
    const std::optional<Image> dot = glyphs.Render(".", font);
    const std::optional<Image> wide = glyphs.Render("WW", font);
    ASSERT_TRUE(dot && wide);
    EXPECT_TRUE(dot->IsValid());
    EXPECT_LT(dot->size.width, 10);  // trimmed to the ink, not the advance box
    EXPECT_GT(wide->size.width, 30);
    EXPECT_EQ(wide->At(0, 0).r, 255);  // coverage lives in alpha; the colour is white for stamping
    EXPECT_FALSE(glyphs.Render("", font));
    EXPECT_FALSE(glyphs.Render(" ", font));
}

TEST(FigureArtTest, FigureStandsCentredOnTheBottom) {
    const Image figure = FigureArt::Employee(Blue);
    ASSERT_EQ(figure.size, FigureArt::Size);
    EXPECT_EQ(figure.At(0, 0).a, 0);
    EXPECT_GT(figure.At(figure.size.width / 2, figure.size.height / 2).a, 200);  // the shirt
    EXPECT_TRUE(Near(figure.At(figure.size.width / 2, figure.size.height / 2), Opaque(Blue), 40));
    EXPECT_GT(figure.At(figure.size.width / 2, figure.size.height - 4).a, 0);  // the ground shadow under the feet
}

TEST(IconArtTest, IconsAreSquareOfTheSizeAskedAndDistinct) {
    const Image gold = IconArt::Icon(IconKind::Gold, 48);
    const Image silver = IconArt::Icon(IconKind::RUB, 48);
    ASSERT_EQ(gold.size, (PixelSize{48, 48}));
    EXPECT_EQ(IconArt::Icon(IconKind::Xp, 1).size.width, IconArt::MinSize);
    EXPECT_EQ(IconArt::Icon(IconKind::Xp, 100000).size.width, IconArt::MaxSize);
    // Gold is warm, silver neutral; both coins are opaque in the middle and clear in the corners.
    const Pixel g = gold.At(14, 24), s = silver.At(14, 24);
    EXPECT_GT(g.r - g.b, 80);
    EXPECT_LT(std::abs(s.r - s.b), 40);
    EXPECT_EQ(gold.At(24, 24).a, 255);
    EXPECT_EQ(gold.At(0, 0).a, 0);
    // The check and the cross are white, for controls to tint.
    const Image check = IconArt::Icon(IconKind::Check, 64);
    EXPECT_EQ(check.At(27, 46), (Pixel{255, 255, 255, 255}));
}

// The middle rows and columns of a nine-patch picture are the same on both middle pixels, so stretching them shows
// no seam, and the frame is as wide as the inset says.
void ExpectStretchable(const Image& image, SliceBorder inset) {
    ASSERT_EQ(image.size.width, static_cast<int>(inset.left + inset.right) + 2);
    ASSERT_EQ(image.size.height, static_cast<int>(inset.top + inset.bottom) + 2);
    const int column = static_cast<int>(inset.left), row = static_cast<int>(inset.top);
    for (int y = 0; y < image.size.height; ++y) ASSERT_EQ(image.At(column, y), image.At(column + 1, y)) << "y " << y;
    for (int x = 0; x < image.size.width; ++x) ASSERT_EQ(image.At(x, row), image.At(x, row + 1)) << "x " << x;
}

TEST(PanelArtTest, PanelsAreStretchableWithTheShadowInsideTheImage) {
    for (int radius : {0, 6, 18}) {
        SCOPED_TRACE(radius);
        const Image panel = PanelArt::Panel(Wood, radius);
        const SliceBorder inset = PanelArt::PanelInset(radius);
        ExpectStretchable(panel, inset);
        const int x = static_cast<int>(inset.left);
        EXPECT_EQ(panel.At(x, static_cast<int>(inset.top)), Opaque(Wood));
        EXPECT_EQ(panel.At(0, 0).a, 0);
        // The body is ShadowMargin in from the edges; the shadow falls below it and fades out inside the image.
        EXPECT_EQ(panel.At(x, PanelArt::ShadowMargin).a, 255);
        const int bodyBottom = panel.size.height - PanelArt::ShadowMargin;
        EXPECT_EQ(panel.At(x, bodyBottom - 1).a, 255);
        EXPECT_GT(panel.At(x, bodyBottom + 3).a, panel.At(x, PanelArt::ShadowMargin - 4).a);
        EXPECT_EQ(panel.At(x, panel.size.height - 1).a, 0);
    }
}

TEST(PanelArtTest, RoundedShapesAreStretchableAndClampTheirRadius) {
    for (int radius : {0, 10}) ExpectStretchable(PanelArt::Rounded(Blue, radius), PanelArt::RoundedInset(radius));
    const Image rounded = PanelArt::Rounded(Blue, 10);
    EXPECT_EQ(rounded.At(11, 0), Opaque(Blue));
    EXPECT_LT(rounded.At(0, 0).a, 40);
    EXPECT_EQ(PanelArt::RoundedInset(500), PanelArt::RoundedInset(PanelArt::MaxRadius));
}

TEST(PanelArtTest, PressedButtonFaceIsTheColourTimesPointSeven) {
    const Image normal = PanelArt::Button(Blue, false);
    const Image pressed = PanelArt::Button(Blue, true);
    const SliceBorder inset = PanelArt::ButtonInset();
    ExpectStretchable(normal, inset);
    ExpectStretchable(pressed, inset);
    const int x = static_cast<int>(inset.left), y = static_cast<int>(inset.top);
    EXPECT_EQ(normal.At(x, y), Opaque(Blue));
    const Color darker{Blue.r * 0.7f, Blue.g * 0.7f, Blue.b * 0.7f, 1.0f};
    EXPECT_TRUE(Near(pressed.At(x, y), Opaque(darker), 1));
}

}  // namespace
}  // namespace engine
