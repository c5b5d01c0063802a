#include "engine/look/Raster.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/look/Tone.h"

namespace engine {
namespace {

constexpr Color Red{1, 0, 0, 1};
constexpr Color Blue{0, 0, 1, 1};

TEST(ShapeTest, DistancesAreSignedAndMeasuredToTheOutline) {
    const Shape circle = Shape::Circle({10, 10}, 5);
    EXPECT_FLOAT_EQ(circle.DistanceAt({10, 10}), -5.0f);
    EXPECT_FLOAT_EQ(circle.DistanceAt({18, 10}), 3.0f);

    const Shape rounded = Shape::RoundedRect({0, 0, 20, 10}, 4);
    EXPECT_FLOAT_EQ(rounded.DistanceAt({10, 5}), -5.0f);
    EXPECT_FLOAT_EQ(rounded.DistanceAt({10, 12}), 2.0f);
    // Past the corner, the distance is to the arc, not to the square corner.
    EXPECT_NEAR(rounded.DistanceAt({0, 0}), std::sqrt(32.0f) - 4.0f, 1e-5f);
}

TEST(ShapeTest, PolygonsAreInsideByEvenOddRuleWhetherConvexOrNot) {
    // A "U": the notch between the arms is outside although it is inside the bounds.
    const Shape u = Shape::Polygon({{0, 0}, {3, 0}, {3, 7}, {7, 7}, {7, 0}, {10, 0}, {10, 10}, {0, 10}});
    EXPECT_LT(u.DistanceAt({1.5f, 5}), 0.0f);
    EXPECT_LT(u.DistanceAt({5, 8.5f}), 0.0f);
    EXPECT_FLOAT_EQ(u.DistanceAt({5, 3}), 2.0f);
    EXPECT_GT(u.DistanceAt({12, 5}), 0.0f);
    EXPECT_GT(Shape::Polygon({{0, 0}, {1, 1}}).DistanceAt({0.5f, 0.5f}), 0.0f);  // no area
}

TEST(ShapeTest, CombinationsAndOutlines) {
    const Shape a = Shape::Box({0, 0, 10, 10}), b = Shape::Box({5, 0, 10, 10});
    EXPECT_LT(Shape::Union(a, b).DistanceAt({13, 5}), 0.0f);
    EXPECT_GT(Shape::Intersection(a, b).DistanceAt({2, 5}), 0.0f);
    EXPECT_LT(Shape::Intersection(a, b).DistanceAt({7, 5}), 0.0f);
    const Shape band = a.Outline(2);
    EXPECT_LT(band.DistanceAt({0.5f, 5}), 0.0f);
    EXPECT_GT(band.DistanceAt({5, 5}), 0.0f);
    EXPECT_FLOAT_EQ(a.Moved({3, 0}).DistanceAt({13, 5}), 0.0f);
    EXPECT_EQ(a.Grown(2).Bounds(), (Rect{-2, -2, 14, 14}));
}

TEST(RasterTest, EdgesAreAntiAliasedAndInsideIsSolid) {
    Raster raster({8, 4});
    raster.Fill(Shape::Box({0, 0, 4.5f, 4}), Red);
    const Image image = raster.ToImage();
    EXPECT_EQ(image.At(2, 1), (Pixel{255, 0, 0, 255}));
    EXPECT_NEAR(image.At(4, 1).a, 128, 2);  // half the pixel covered
    EXPECT_EQ(image.At(6, 1).a, 0);
}

// Fill skips and fills whole blocks of pixels where the edge is far; moved by a few pixels against that grid, a shape
// must still come out the same, only moved.
TEST(RasterTest, ShapesLookTheSameWhereverTheyLie) {
    const Shape star = Shape::Polygon({{20, 2}, {25, 15}, {38, 15}, {28, 24}, {32, 38}, {20, 30}, {8, 38}, {12, 24},
                                       {2, 15}, {15, 15}});
    const Shape blob = Shape::Union(star, Shape::Circle({30, 30}, 9)).Outline(3);
    for (float softness : {1.0f, 9.0f}) {
        Raster still({64, 64}), moved({64, 64});
        still.Fill(blob, Red, softness);
        moved.Fill(blob.Moved({5, 3}), Red, softness);
        const Image a = still.ToImage(), b = moved.ToImage();
        for (int y = 0; y + 3 < 64; ++y)
            for (int x = 0; x + 5 < 64; ++x)
                ASSERT_EQ(a.At(x, y).a, b.At(x + 5, y + 3).a) << x << "," << y << " softness " << softness;
    }
}

TEST(RasterTest, BlendsOverWhatIsPaintedAndKeepsStraightAlpha) {
    Raster raster({2, 1});
    raster.Fill(Shape::Box({0, 0, 2, 1}), Tone::WithAlpha(Blue, 0.5f));
    raster.Fill(Shape::Box({0, 0, 1, 1}), Tone::WithAlpha(Red, 0.5f));
    const Image image = raster.ToImage();
    // Red half over blue half: alpha 0.75, colour two parts red to one part blue.
    EXPECT_EQ(image.At(0, 0), (Pixel{170, 0, 85, 191}));
    EXPECT_EQ(image.At(1, 0), (Pixel{0, 0, 255, 128}));
}

TEST(RasterTest, EmptyPixelsTakeTheirNeighboursHueSoScalingLeavesNoDarkFringe) {
    Raster raster({4, 1});
    raster.Fill(Shape::Box({0, 0, 1, 1}), Red);
    const Image image = raster.ToImage();
    EXPECT_EQ(image.At(1, 0), (Pixel{255, 0, 0, 0}));
    EXPECT_EQ(image.At(3, 0), (Pixel{0, 0, 0, 0}));
}

TEST(RasterTest, StampsMasksInAColourAndClipsAtTheEdges) {
    const Image mask{{2, 1}, {255, 255, 255, 255, 255, 255, 255, 0}};
    Raster raster({2, 2});
    raster.Stamp(mask, {0, 1}, Blue);
    raster.Stamp(mask, {1, 0}, Red);    // partly outside: no wrap-around into the next row
    raster.Stamp(mask, {0, -1}, Red);   // wholly outside
    const Image image = raster.ToImage();
    EXPECT_EQ(image.At(0, 1), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(image.At(1, 1).a, 0);
    EXPECT_EQ(image.At(1, 0), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(image.At(0, 0).a, 0);
}

}  // namespace
}  // namespace engine
