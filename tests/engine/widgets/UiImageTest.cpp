// What an image draws: the whole sprite, a flat colour, a filled part, nine slices, a grey copy, a rotated quad;
// and what the probe reads of it.
#include "engine/widgets/UiImage.h"

#include <gmock/gmock.h>

#include <cmath>
#include <map>

#include "engine/render/SoftwareTarget.h"
#include "engine/object/Destruction.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/widgets/WidgetTest.h"

namespace engine::testing {
namespace {

// Sets up images on the canvas, draws them, and checks either the recorded draw commands or the
// resulting pixels. Command tests look at which kind of command an image chose and at the geometry
// in it; most use the fixture's renderer through Frame(). Tests that need a sprite's real size or
// its pixels supply their own sprite source and renderer and call UiSystem::Draw themselves. Mesh
// area serves as the measure of how much of a rectangle was covered.
constexpr Color Red{1, 0, 0, 1};

// Sprites kept in memory by name, for the tests whose drawing depends on a sprite's size or
// pixels.
class Sprites final : public SpriteSource {
public:
    // An unknown name gives an empty result, which the sliced test uses to reach the case without
    // a size; a known one is returned as a copy.
    std::optional<engine::Image> Find(std::string_view name) override {
        const auto found = images.find(std::string(name));
        if (found == images.end()) return std::nullopt;
        return found->second;
    }
    // Four bytes a pixel, all 255, make an opaque white sprite: 40 x 20 takes 3200 bytes.
    void AddSolid(const std::string& name, PixelSize size) {
        const auto bytes = static_cast<std::size_t>(size.width * size.height) * 4;
        images[name] = engine::Image{size, std::vector<std::uint8_t>(bytes, 255)};
    }
    std::map<std::string, engine::Image> images;
};

// Sums half the cross product of two sides of each triangle. The absolute value makes winding
// irrelevant, so triangles do not cancel out. Overlaps count twice and gaps not at all: two
// triangles that tile 300 x 100 give 15000 each, 30000 together.
float MeshArea(const SpriteMeshCommand& mesh) {
    float area = 0.0f;
    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        const Vector2 a = mesh.triangles[i].position, b = mesh.triangles[i + 1].position,
                      c = mesh.triangles[i + 2].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

class UiImageTest : public WidgetTest {
protected:
    // 300 x 100 at (100, 200).
    UiImage& MakeImage(const std::string& sprite = "saw") {
        UiImage& image = Place("Picture", Root(), {100, 200}, {300, 100}).GetGameObject().AddComponent<UiImage>();
        image.SetSprite(sprite);
        return image;
    }
};

TEST_F(UiImageTest, SimpleImageStretchesItsSpriteOverItsRectangleInItsColour) {
    MakeImage().SetColor(Red);
    Frame();
    const auto sprites = renderer.OfType<SpriteCommand>();
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(sprites[0].name, "saw");
    EXPECT_EQ(sprites[0].destination, (Rect{100, 200, 300, 100}));
    EXPECT_EQ(sprites[0].tint, Red);
}

TEST_F(UiImageTest, WithoutASpriteTheRectangleIsFilledAndInvisibleImagesDrawNothing) {
    UiImage& image = MakeImage("");
    image.SetColor(Red);
    Frame();
    ASSERT_EQ(renderer.OfType<FillRectCommand>().size(), 1u);
    EXPECT_EQ(renderer.OfType<FillRectCommand>()[0].rect, (Rect{100, 200, 300, 100}));

    // Zero alpha leaves nothing to see, so not even a transparent fill is recorded.
    image.SetColor(Color{1, 0, 0, 0});
    Frame();
    EXPECT_TRUE(renderer.Commands().empty());
}

TEST_F(UiImageTest, FilledImageDrawsOnlyItsShareAndTheProbeReadsIt) {
    UiImage& image = MakeImage();
    image.SetType(UiImage::Type::Filled);
    image.SetFillMethod(FillMethod::Horizontal);
    image.SetFillOrigin(static_cast<int>(OriginHorizontal::Left));
    image.SetFillAmount(0.25f);
    Frame();
    auto meshes = renderer.OfType<SpriteMeshCommand>();
    ASSERT_EQ(meshes.size(), 1u);
    EXPECT_NEAR(MeshArea(meshes[0]), 0.25f * 300 * 100, 1.0f);
    for (const SpriteVertex& v : meshes[0].triangles) {
        // A quarter of 300 is 75, so the part drawn ends at x = 100 + 75 = 175.
        EXPECT_LE(v.position.x, 175.0f + 1e-3f);
        // The texture is cut at the same quarter: the sprite is cropped, not squeezed into the
        // smaller part.
        EXPECT_LE(v.uv.x, 0.25f + 1e-6f);
    }
    EXPECT_EQ(UiProbe::Fill("Canvas/Picture"), 0.25f);
    EXPECT_EQ(UiProbe::Sprite("Canvas/Picture"), "saw");

    image.SetFillMethod(FillMethod::Radial360);
    // A half turn about the centre covers half the rectangle wherever it starts, so the area can
    // be checked without setting an origin for this method.
    image.SetFillAmount(0.5f);
    Frame();
    meshes = renderer.OfType<SpriteMeshCommand>();
    ASSERT_EQ(meshes.size(), 1u);
    EXPECT_NEAR(MeshArea(meshes[0]), 0.5f * 300 * 100, 1.0f);

    // A negative amount is clamped to 0, and an empty share draws no command.
    image.SetFillAmount(-2.0f);
    EXPECT_EQ(image.FillAmount(), 0.0f);
    Frame();
    EXPECT_TRUE(renderer.Commands().empty());
}

TEST_F(UiImageTest, FilledImageWithoutASpriteFillsThePolygonOfItsShare) {
    UiImage& image = MakeImage("");
    image.SetType(UiImage::Type::Filled);
    image.SetFillMethod(FillMethod::Vertical);
    image.SetFillOrigin(static_cast<int>(OriginVertical::Bottom));
    image.SetFillAmount(0.5f);
    Frame();
    const auto polygons = renderer.OfType<FillPolygonCommand>();
    ASSERT_EQ(polygons.size(), 1u);
    for (Vector2 p : polygons[0].points) EXPECT_GE(p.y, 250.0f - 1e-3f);  // the lower half of 200..300
}

TEST_F(UiImageTest, GrayscaleAndRotatedImagesDrawTheirSpriteAsAMesh) {
    UiImage& image = MakeImage();
    image.SetGrayscale(true);
    Frame();
    auto meshes = renderer.OfType<SpriteMeshCommand>();
    ASSERT_EQ(meshes.size(), 1u);
    EXPECT_EQ(meshes[0].shading, SpriteShading::Grayscale);
    EXPECT_NEAR(MeshArea(meshes[0]), 300 * 100, 1.0f);
    // The mesh must replace the plain sprite command, or the coloured picture would be drawn as
    // well.
    EXPECT_TRUE(renderer.OfType<SpriteCommand>().empty());

    image.SetGrayscale(false);
    image.GetRectTransform().SetPivot({0.5f, 0.5f});
    image.GetTransform().SetLocalRotationZ(90.0f);
    Frame();
    meshes = renderer.OfType<SpriteMeshCommand>();
    ASSERT_EQ(meshes.size(), 1u);
    EXPECT_EQ(meshes[0].shading, SpriteShading::Normal);
    // Only the width is measured, so it does not matter where the new pivot leaves the picture.
    float minX = 1e9f, maxX = -1e9f;
    for (const SpriteVertex& v : meshes[0].triangles) {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
    }
    EXPECT_NEAR(maxX - minX, 100.0f, 0.01f);  // standing up: as wide as it was high
}

TEST_F(UiImageTest, SlicedImageKeepsItsFrameInSpritePixels) {
    Sprites sprites;
    sprites.AddSolid("panel", {40, 20});
    // The fixture's renderer is built without a sprite source, and slicing needs the sprite's
    // size. Hence a renderer of its own, declared after the sprites it points to, and a direct
    // Draw in place of Frame().
    RecordingRenderer withSprites(Screen, &sprites);
    UiImage& image = MakeImage("panel");
    image.SetType(UiImage::Type::Sliced);
    image.SetBorder({8, 4, 8, 4});
    UiSystem::Draw(withSprites);

    const auto meshes = withSprites.OfType<SpriteMeshCommand>();
    ASSERT_EQ(meshes.size(), 1u);
    // Nine patches of two triangles, three corners each: 54 vertices.
    ASSERT_EQ(meshes[0].triangles.size(), 9u * 6u);
    const SpriteVertex cornerEnd = meshes[0].triangles[2];  // bottom-right of the top-left patch
    // The corner keeps its sprite size on screen, 100 + 8 and 200 + 4, while its texture
    // coordinates are the same borders as shares of the 40 x 20 sprite.
    EXPECT_NEAR(cornerEnd.position.x, 108.0f, 1e-3f);
    EXPECT_NEAR(cornerEnd.position.y, 204.0f, 1e-3f);
    EXPECT_NEAR(cornerEnd.uv.x, 8.0f / 40.0f, 1e-6f);
    EXPECT_NEAR(cornerEnd.uv.y, 4.0f / 20.0f, 1e-6f);

    image.SetSprite("unknown");  // no size to slice by: drawn whole
    // The recorder keeps earlier commands, so the sliced drawing is cleared before the next one is
    // counted.
    withSprites.ClearCommands();
    UiSystem::Draw(withSprites);
    EXPECT_EQ(withSprites.OfType<SpriteCommand>().size(), 1u);
}

// Scaled to a screen, a panel's pieces meet on whole pixels: a shared edge at a fraction of a pixel showed as a
// seam of background through buttons and windows.
TEST_F(UiImageTest, ASlicedPanelAtFractionsOfAPixelIsCutOnWholePixels) {
    Sprites sprites;
    sprites.AddSolid("panel", {40, 20});
    RecordingRenderer withSprites(Screen, &sprites);
    UiImage& image = Place("Panel", Root(), {100.4f, 200.6f}, {300.3f, 100.2f}).GetGameObject().AddComponent<UiImage>();
    image.SetSprite("panel");
    image.SetType(UiImage::Type::Sliced);
    // The inner cuts fall between pixels too: 100.4 + 8.3 = 108.7. Rounding the outer edges alone
    // would not be enough.
    image.SetBorder({8.3f, 4.6f, 8.3f, 4.6f});
    UiSystem::Draw(withSprites);

    const auto meshes = withSprites.OfType<SpriteMeshCommand>();
    ASSERT_EQ(meshes.size(), 1u);
    for (const SpriteVertex& vertex : meshes[0].triangles) {
        EXPECT_EQ(vertex.position.x, std::round(vertex.position.x));
        EXPECT_EQ(vertex.position.y, std::round(vertex.position.y));
    }
    // The pieces still tile the rectangle, its edges rounded (100 to 401, 201 to 301): no gap, no overlap.
    EXPECT_FLOAT_EQ(MeshArea(meshes[0]), 301.0f * 100.0f);
}

// The pixels of the same: on SDL's software renderer, through the pictures it keeps of meshes (the second drawing
// of a mesh is its picture), an opaque panel scaled to each screen the windows are checked at shows no line of
// background between its pieces, the right and bottom ones included.
TEST_F(UiImageTest, ASlicedPanelShowsNoSeamOnTheScreensWindowsAreCheckedAt) {
    Sprites sprites;
    sprites.AddSolid("panel", {58, 62});
    const Rect panels[] = {{100.4f, 200.6f, 300.3f, 100.2f}, {13.7f, 41.2f, 517.9f, 333.3f},
                           {640.5f, 77.7f, 1001.1f, 63.4f}};
    const PixelSize screens[] = {{1280, 720}, {1920, 1080}, {2340, 1080}};
    for (const PixelSize screen : screens) {
        // The size is set before the scaler is applied, since the scale is worked out from the
        // screen.
        UiScreen::SetSize(screen);
        auto& scaler = canvas->GetGameObject().AddComponent<CanvasScaler>();
        scaler.Apply();
        for (const Rect& panel : panels) {
            SCOPED_TRACE(::testing::Message() << screen.width << "x" << screen.height << ", panel at " << panel.x);
            RectTransform& rect = Place("Panel", Root(), {panel.x, panel.y}, {panel.width, panel.height});
            UiImage& image = rect.GetGameObject().AddComponent<UiImage>();
            image.SetSprite("panel");
            image.SetType(UiImage::Type::Sliced);
            // The borders leave a middle of only 2 x 2 sprite pixels, and the 63.4 high panel is
            // barely taller than the 60 they take, so its middle row is very thin.
            image.SetBorder({28, 32, 28, 28});
            // No Frame() runs in this loop, so the layout is brought up to date by hand.
            UiSystem::RebuildLayout();

            SoftwareTarget target(screen, &sprites);
            for (int time = 0; time < 2; ++time) {
                // Cleared before both drawings, so that the first cannot show through a gap in the
                // second and hide it.
                target.GetRenderer().Clear(Color::Black());
                UiSystem::Draw(target.GetRenderer());
            }
            const engine::Image shown = target.ReadPixels();
            const float scale = canvas->ScaleFactor();
            // Each edge is scaled and rounded by itself, not left plus a rounded width. At scale 1
            // the first panel ends at 400.7, so at 401, while 100 + 300 would give 400.
            const int left = static_cast<int>(std::round(panel.x * scale)),
                      top = static_cast<int>(std::round(panel.y * scale)),
                      right = static_cast<int>(std::round(panel.XMax() * scale)),
                      bottom = static_cast<int>(std::round(panel.YMax() * scale));
            // The outermost rows and columns are left out: where a rounded half lands is not the question.
            int background = 0;
            for (int y = top + 1; y < bottom - 1; ++y)
                for (int x = left + 1; x < right - 1; ++x)
                    if (shown.At(x, y) != Pixel{255, 255, 255, 255}) ++background;
            EXPECT_EQ(background, 0);
            EXPECT_EQ(shown.At(left - 1, top + 1), (Pixel{0, 0, 0, 255}));
            // `right` is the first column past the panel, so it must still be background, just as
            // the column before `left` is.
            EXPECT_EQ(shown.At(right, bottom - 2), (Pixel{0, 0, 0, 255}));
            Destroy(&rect.GetGameObject());
            // Destroy takes effect at the end of the frame; without this the old panel would still
            // be drawn with the next one and could cover its seams.
            ObjectWorld::EndFrame();
        }
        // The next screen adds its own scaler, so this one has to be gone first.
        Destroy(&scaler);
        ObjectWorld::EndFrame();
    }
}

TEST_F(UiImageTest, ImagesScrolledOutOfTheirMaskAreNotDrawnAtAll) {
    RectTransform& window = Place("Window", Root(), {0, 0}, {500, 500});
    window.GetGameObject().AddComponent<RectMask2D>();
    Place("Inside", window.GetGameObject(), {10, 10}, {50, 50}).GetGameObject().AddComponent<UiImage>().SetSprite("a");
    // The window ends at y = 500 and this image starts at 600, so no part of it can show and its
    // command is left out, not merely clipped.
    Place("Below", window.GetGameObject(), {10, 600}, {50, 50}).GetGameObject().AddComponent<UiImage>().SetSprite("b");
    Frame();
    const auto sprites = renderer.OfType<SpriteCommand>();
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(sprites[0].name, "a");
}

TEST_F(UiImageTest, RadialFillShowsOnScreenWithTheSoftwareRenderer) {
    Sprites sprites;
    sprites.AddSolid("white", {4, 4});
    SoftwareTarget target({200, 100}, &sprites);
    UiImage& image = Place("Ring", Root(), {0, 0}, {200, 100}).GetGameObject().AddComponent<UiImage>();
    image.SetSprite("white");
    // No fill method is set: the test relies on the default being the radial one over a full turn,
    // clockwise.
    image.SetType(UiImage::Type::Filled);
    image.SetFillOrigin(static_cast<int>(Origin360::Bottom));
    image.SetFillAmount(0.5f);  // clockwise from the bottom: the left half
    target.GetRenderer().Clear(Color::Black());
    UiSystem::Draw(target.GetRenderer());

    const engine::Image pixels = target.ReadPixels();
    // The two samples lie 60 pixels to either side of the centre line x = 100, well clear of the
    // edge of the fill.
    EXPECT_EQ(pixels.At(40, 50), (Pixel{255, 255, 255, 255}));
    EXPECT_EQ(pixels.At(160, 50), (Pixel{0, 0, 0, 255}));
}

}  // namespace
}  // namespace engine::testing
