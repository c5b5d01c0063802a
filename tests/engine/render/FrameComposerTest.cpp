// Frames composed from their commands against the same frames drawn straight by the renderer: what is kept and
// reused must never show a picture older than the frame.
#include "engine/render/FrameComposer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

#include "engine/render/SoftwareTarget.h"
#include "tests/engine/render/TestSprites.h"

namespace engine {
namespace {

constexpr PixelSize Size{320, 200};
constexpr Color Background{0.2f, 0.3f, 0.4f, 1};
constexpr Color Dim{0, 0, 0, 0.5f};
// Drawn again under a clip, a picture or a line rounds as it did in full, but blending may round once otherwise.
constexpr int Rounding = 2;

// What lies under the window and the window itself, as a game frame draws them.
struct Scene {
    std::string counter = "12 450";
    Color counterColour{1, 0.9f, 0.2f, 1};
    Rect machine{30, 120, 60, 40};
    Color machineTint = Color::White();
    bool crate = true;
    float dimAlpha = Dim.a;
    std::string title = "Shop";
};

void Draw(Renderer& renderer, const Scene& scene) {
    renderer.Clear(Background);
    renderer.DrawSprite("floor", {0, 60, 320, 140});
    renderer.DrawSprite("machine", scene.machine, scene.machineTint);
    if (scene.crate) renderer.FillRect({250, 150, 30, 30}, {0.6f, 0.4f, 0.2f, 1});
    renderer.DrawLine({0, 60}, {320, 60}, Color::Black(), 2.0f);
    renderer.PushClip({200, 0, 120, 40});
    renderer.DrawText(scene.counter, Font{.size = 18}, scene.counterColour, Vector2{210, 8});
    renderer.PopClip();
    renderer.FillRect({0, 0, 320, 200}, {Dim.r, Dim.g, Dim.b, scene.dimAlpha});
    renderer.DrawSprite("panel", {80, 50, 160, 110});
    renderer.DrawText(scene.title, Font{.size = 16}, Color::Black(), Vector2{100, 60});
}

int Difference(const Image& a, const Image& b) {
    int largest = 0;
    for (std::size_t i = 0; i < a.rgba.size() && i < b.rgba.size(); ++i)
        largest = std::max(largest, std::abs(int{a.rgba[i]} - int{b.rgba[i]}));
    return a.rgba.size() == b.rgba.size() ? largest : 255;
}

class FrameComposerTest : public ::testing::Test {
protected:
    FrameComposerTest() {
        sprites.images["floor"] = Solid({8, 8}, {120, 90, 60, 255});
        sprites.images["machine"] = Solid({10, 6}, {200, 200, 210, 255});
        sprites.images["panel"] = Solid({12, 12}, {240, 235, 220, 255});
    }

    // One frame through the composer; the screen it leaves must be the frame drawn directly.
    FrameComposer::Drawn Frame(const Scene& scene) {
        Draw(composer, scene);
        const FrameComposer::Drawn drawn = composer.EndFrame();
        composed.Present();
        // Twice, so that the sprites drawn are the renderer's pictures as in the composed frames.
        for (int time = 0; time < 2; ++time) Draw(direct.GetRenderer(), scene);
        direct.Present();
        return drawn;
    }
    int Shown() { return Difference(composed.ReadPixels(), direct.ReadPixels()); }

    MapSprites sprites;
    SoftwareTarget composed{Size, &sprites};
    SoftwareTarget direct{Size, &sprites};
    FrameComposer composer{composed.GetRenderer()};
};

TEST_F(FrameComposerTest, AFrameLikeTheLastDrawsNothingAndStillShows) {
    const Scene scene;
    EXPECT_EQ(Frame(scene), FrameComposer::Drawn::Whole);
    EXPECT_EQ(Frame(scene), FrameComposer::Drawn::Unchanged);
    EXPECT_EQ(Frame(scene), FrameComposer::Drawn::Unchanged);
    EXPECT_LE(Shown(), Rounding);
}

// Whatever changes beneath the window, the next frame shows it: the kept scene is mended where the change lies or
// drawn again, never shown as it was.
TEST_F(FrameComposerTest, AChangeBeneathTheWindowShowsInTheNextFrame) {
    struct Change {
        const char* what;
        std::function<void(Scene&)> apply;
        FrameComposer::Drawn drawn;
    };
    const Change changes[] = {
        {"the counter ticks", [](Scene& s) { s.counter = "12 587"; }, FrameComposer::Drawn::UnderlayRepaired},
        {"the counter's colour", [](Scene& s) { s.counterColour = {1, 0.2f, 0.2f, 1}; },
         FrameComposer::Drawn::UnderlayRepaired},
        {"a tint", [](Scene& s) { s.machineTint = {0.5f, 1, 0.5f, 1}; }, FrameComposer::Drawn::UnderlayRepaired},
        {"a machine moved", [](Scene& s) { s.machine.x += 7.5f; }, FrameComposer::Drawn::UnderlayRepaired},
        {"a crate gone", [](Scene& s) { s.crate = false; }, FrameComposer::Drawn::Whole},
        {"the dimming's alpha", [](Scene& s) { s.dimAlpha = 0.3f; }, FrameComposer::Drawn::Whole},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        Scene scene;
        Frame(scene);
        Frame(scene);
        ASSERT_LE(Shown(), Rounding);
        change.apply(scene);
        EXPECT_EQ(Frame(scene), change.drawn);
        EXPECT_LE(Shown(), Rounding);
        // And back: the mended scene was kept, not the one before it.
        EXPECT_NE(Frame(Scene{}), FrameComposer::Drawn::Unchanged);
        EXPECT_LE(Shown(), Rounding);
    }
}

// Only what lies over the window changes: the scene beneath is copied back as it was kept.
TEST_F(FrameComposerTest, AChangeInTheWindowKeepsTheSceneBeneath) {
    Scene scene;
    Frame(scene);
    Frame(scene);
    scene.title = "Shop: saws";
    EXPECT_EQ(Frame(scene), FrameComposer::Drawn::UnderlayKept);
    EXPECT_LE(Shown(), Rounding);
}

TEST_F(FrameComposerTest, WithoutAWindowAChangedFrameIsDrawnWhole) {
    const auto frame = [&](float x) {
        composer.Clear(Background);
        composer.DrawSprite("machine", {x, 20, 60, 40});
        return composer.EndFrame();
    };
    EXPECT_EQ(frame(10), FrameComposer::Drawn::Whole);
    EXPECT_EQ(frame(10), FrameComposer::Drawn::Unchanged);
    EXPECT_EQ(frame(50), FrameComposer::Drawn::Whole);
    const Image shown = composed.ReadPixels();
    EXPECT_EQ(shown.At(20, 30), (Pixel{51, 77, 102, 255}));
    EXPECT_EQ(shown.At(60, 30), (Pixel{200, 200, 210, 255}));
}

}  // namespace
}  // namespace engine
