/*
 * Checks sprite meshes twice over: as commands kept by a recording renderer, and as pixels drawn
 * by SDL into a software target of 40 by 40. Both kinds of test feed in the same half-square
 * triangle, cut along the diagonal from top left to bottom right, so a pixel shows when its offset
 * down the square exceeds its offset across. The SDL tests put an image into the sprite map before
 * the first draw that names it.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

#include "engine/render/RecordingRenderer.h"
#include "engine/render/SoftwareTarget.h"
#include "tests/engine/render/TestSprites.h"

namespace engine {
namespace {

// The lower-left half of the square {x, y, side, side}, mapped onto the same half of the sprite.
std::array<SpriteVertex, 3> LowerLeftHalf(float x, float y, float side) {
    return {{{{x, y}, {0, 0}}, {{x + side, y + side}, {1, 1}}, {{x, y + side}, {0, 1}}}};
}

TEST(SpriteMeshRecordingTest, KeepsWholeTrianglesAndDropsWhatCannotShow) {
    RecordingRenderer r;
    const auto half = LowerLeftHalf(0, 0, 10);
    // The fourth vertex starts a triangle that is never completed, so three of the four are
    // expected to be kept.
    std::array<SpriteVertex, 4> withStray{half[0], half[1], half[2], half[0]};

    r.DrawSpriteMesh("ring", withStray, Color{1, 0, 0, 1}, SpriteShading::Grayscale);
    // Two vertices make no triangle, and the draw below falls under an empty clip; neither may
    // leave a command behind.
    r.DrawSpriteMesh("ring", std::span(withStray).first(2));
    r.PushClip({0, 0, 0, 0});
    r.DrawSpriteMesh("ring", half);
    r.PopClip();

    const auto meshes = r.OfType<SpriteMeshCommand>();
    ASSERT_EQ(meshes.size(), 1u);
    EXPECT_EQ(meshes[0].name, "ring");
    EXPECT_EQ(meshes[0].triangles.size(), 3u);
    EXPECT_EQ(meshes[0].triangles[1], half[1]);
    EXPECT_EQ(meshes[0].tint, (Color{1, 0, 0, 1}));
    EXPECT_EQ(meshes[0].shading, SpriteShading::Grayscale);
}

TEST(SpriteMeshRecordingTest, SpriteSizeComesFromTheSourceOncePerName) {
    MapSprites sprites;
    sprites.images["panel"] = Solid({12, 7}, {255, 255, 255, 255});
    RecordingRenderer withSprites({100, 100}, &sprites);
    RecordingRenderer without;

    EXPECT_EQ(withSprites.SpriteSize("panel"), (PixelSize{12, 7}));
    EXPECT_EQ(withSprites.SpriteSize("panel"), (PixelSize{12, 7}));
    EXPECT_FALSE(withSprites.SpriteSize("missing"));
    EXPECT_FALSE(withSprites.SpriteSize("missing"));
    // One look-up for "panel" and one for "missing": the answer that a sprite does not exist is
    // remembered too.
    EXPECT_EQ(sprites.lookups, 2);
    EXPECT_FALSE(without.SpriteSize("panel"));
}

class SpriteMeshSdlTest : public ::testing::Test {
protected:
    SpriteMeshSdlTest() : target_({40, 40}, &sprites_) { target_.GetRenderer().Clear(Color::Black()); }

    Pixel At(int x, int y) const { return target_.ReadPixels().At(x, y); }

    // Declared before the target, which is given its address: members are built in this order and
    // destroyed in reverse.
    MapSprites sprites_;
    SoftwareTarget target_;
};

TEST_F(SpriteMeshSdlTest, TriangleCoversItsHalfOnlyAndTakesTheTint) {
    sprites_.images["white"] = Solid({4, 4}, {255, 255, 255, 255});
    target_.GetRenderer().DrawSpriteMesh("white", LowerLeftHalf(0, 0, 40), Color{0, 1, 0, 1});

    EXPECT_EQ(At(5, 30), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(At(30, 5), (Pixel{0, 0, 0, 255}));
}

TEST_F(SpriteMeshSdlTest, TintOfAnEarlierSpriteDrawDoesNotLinger) {
    sprites_.images["white"] = Solid({4, 4}, {255, 255, 255, 255});
    Renderer& renderer = target_.GetRenderer();
    renderer.DrawSprite("white", {0, 0, 10, 10}, Color{1, 0, 0, 1});
    renderer.DrawSpriteMesh("white", LowerLeftHalf(0, 20, 20));

    // 2 across and 17 down in the square that starts at (0, 20), so inside the triangle and clear
    // of the red sprite above.
    EXPECT_EQ(At(2, 37), (Pixel{255, 255, 255, 255}));
}

TEST_F(SpriteMeshSdlTest, GrayscaleShadingKeepsBrightnessAndDropsHue) {
    sprites_.images["orange"] = Solid({2, 2}, {255, 128, 0, 255});
    target_.GetRenderer().DrawSpriteMesh("orange", LowerLeftHalf(0, 0, 40), Color::White(), SpriteShading::Grayscale);
    target_.GetRenderer().DrawSpriteMesh("orange", LowerLeftHalf(20, 0, 20));

    const Pixel grey = At(5, 30);
    EXPECT_EQ(grey.r, grey.g);
    EXPECT_EQ(grey.g, grey.b);
    EXPECT_NEAR(grey.r, 151, 2);  // 0.299 * 255 + 0.587 * 128
    // 2 across and 18 down in the second square. For the first mesh x exceeds y here, so no grey
    // lies underneath.
    EXPECT_EQ(At(22, 18), (Pixel{255, 128, 0, 255}));  // the plain sprite keeps its colour
}

TEST_F(SpriteMeshSdlTest, MissingSpriteShowsMagentaAndHasNoSize) {
    target_.GetRenderer().DrawSpriteMesh("nowhere", LowerLeftHalf(0, 0, 40));
    EXPECT_EQ(At(5, 30), (Pixel{255, 0, 255, 255}));
    EXPECT_FALSE(target_.GetRenderer().SpriteSize("nowhere"));

    sprites_.images["wide"] = Solid({6, 3}, {1, 2, 3, 255});
    EXPECT_EQ(target_.GetRenderer().SpriteSize("wide"), (PixelSize{6, 3}));
}

}  // namespace
}  // namespace engine
