// The scale factor from the reference resolution and the match factor, and the canvas it produces.
#include <gtest/gtest.h>

#include "engine/ui/CanvasScaler.h"
#include "tests/engine/ui/UiTest.h"

namespace engine::testing {
namespace {

struct ScaleCase {
    PixelSize screen;
    float match;
    float factor;
};

class CanvasScalerTest : public UiTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(CanvasScalerTest, FactorBlendsWidthAndHeightRatiosAndSizesTheCanvas) {
    const ScaleCase& c = GetParam();
    UiScreen::SetSize(c.screen);
    Canvas& canvas = MakeCanvas("Canvas");
    CanvasScaler& scaler = canvas.GetGameObject().AddComponent<CanvasScaler>();
    scaler.SetMatchWidthOrHeight(c.match);
    UiSystem::RebuildLayout();

    EXPECT_NEAR(canvas.ScaleFactor(), c.factor, 1e-4f);
    const Vector2 size = RectTransform::Of(canvas.GetGameObject())->Size();
    EXPECT_NEAR(size.x, static_cast<float>(c.screen.width) / c.factor, 0.01f);
    EXPECT_NEAR(size.y, static_cast<float>(c.screen.height) / c.factor, 0.01f);
    // The canvas still covers the screen exactly.
    const Rect onScreen = RectTransform::Of(canvas.GetGameObject())->ScreenRect();
    EXPECT_NEAR(onScreen.x, 0, 0.01f);
    EXPECT_NEAR(onScreen.y, 0, 0.01f);
    EXPECT_NEAR(onScreen.width, static_cast<float>(c.screen.width), 0.01f);
    EXPECT_NEAR(onScreen.height, static_cast<float>(c.screen.height), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    MatchFactors, CanvasScalerTest,
    ::testing::Values(ScaleCase{{1920, 1080}, 0.0f, 1.0f},
                      ScaleCase{{1280, 720}, 0.5f, 2.0f / 3.0f},
                      // A tall phone screen: width ratio 0.5, height ratio 1.
                      ScaleCase{{960, 1080}, 0.0f, 0.5f}, ScaleCase{{960, 1080}, 1.0f, 1.0f},
                      // Halfway in log space: sqrt(0.5 * 1).
                      ScaleCase{{960, 1080}, 0.5f, 0.70710678f},
                      // Out-of-range match factors are clamped.
                      ScaleCase{{960, 1080}, 7.0f, 1.0f}));

TEST(CanvasScalerFactor, ConstantPixelSizeIgnoresTheScreen) {
    ObjectWorld::Reset();
    CanvasScaler& scaler = GameObject::Create("Canvas").AddComponent<CanvasScaler>();
    scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    scaler.SetScaleFactor(1.5f);
    EXPECT_EQ(scaler.FactorFor({640, 480}), 1.5f);
    EXPECT_EQ(scaler.FactorFor({3840, 2160}), 1.5f);
    ObjectWorld::Reset();
}

}  // namespace
}  // namespace engine::testing
