// The screen's measures, the canvases' matches, the zoom limits, and the camera of the factory and the minigames.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Screen.h"
#include "tests/support/GameTest.h"
#include "windows/UIManager.h"

namespace windows::testing {
namespace {

// What the scene sets before the hub starts.
constexpr float SceneMatch = 0.5f;
// The zoom limits and camera size are given to the scene before the hub's first frame, so a case
// that expects SceneZoomMax or SceneCamSize says that the hub left that value alone.
constexpr float SceneZoomMin = 1.0f;
constexpr float SceneZoomMax = 5.0f;
constexpr float SceneCamSize = 5.0f;

// Holds the scene pieces the hub works on. Tests that need a full scene call MakeScene first; the
// pointers are null until then, and the tests of the static measures do without it.
class UIManagerScreenTest : public joinery::testing::GameTest {
protected:
    // The screen first: the hub measures it when it starts.
    void MakeScene(int width, int height, float dpi = engine::Screen::DefaultDpi) {
        engine::Screen::SetSize({width, height});
        engine::Screen::SetDpi(dpi);
        engine::GameObject& cameraObject = engine::GameObject::Create("MainCamera");
        camera = &cameraObject.AddComponent<engine::Camera2D>();
        camera->SetOrthographicSize(SceneCamSize);
        touch = &cameraObject.AddComponent<engine::TouchCamera>();
        touch->SetZoomLimits(SceneZoomMin, SceneZoomMax);
        hub = &engine::GameObject::Create("UI").AddComponent<UIManager>();
        hub->touchCamera = touch;
        // Two different match-3 sizes, 5 for 16:9 and 7 for 4:3, let a case tell which one was
        // used or how they were blended.
        hub->match3GameCamSize = 5.0f;
        hub->match3GameCamSize4x3 = 7.0f;
        hub->match3GameCamPos = {-2.0f, 3.0f, 0.0f};
        using ScalerField = engine::Handle<engine::CanvasScaler> UIManager::*;
        // The five canvas scalers start from the same match, so one the hub does not adjust still
        // reads SceneMatch.
        for (const ScalerField field : {&UIManager::windowsCanvasScaler, &UIManager::canvasScalerMainButtons,
                            &UIManager::canvasScalerTopUIElements, &UIManager::canvasScalerTradingGameMain,
                            &UIManager::canvasScalerTradingGameMoveObjects}) {
            auto& scaler = engine::GameObject::Create("Canvas").AddComponent<engine::CanvasScaler>();
            scaler.SetMatchWidthOrHeight(SceneMatch);
            hub->*field = scaler;
        }
        // The first frame starts the hub. The camera, sizes and scalers have to be assigned before
        // it, because the start-up measuring works on them.
        Step();
    }

    engine::Camera2D* camera = nullptr;
    engine::TouchCamera* touch = nullptr;
    UIManager* hub = nullptr;
};

// Width, height and dpi are the input; the fields from zoomMax on are what the hub must make of
// them.
struct ScreenCase {
    int width;
    int height;
    float dpi;
    float zoomMax;
    float camSize;
    float windowMatch;
    float mainButtonsMatch;
    float tradingMatch;
    float match3Size;
    UIManager::CameraFitMode fit;
    bool bigScreen;
};

class ScreenCaseTest : public UIManagerScreenTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ScreenCaseTest, CanvasesZoomAndMinigameCamerasFollowTheScreen) {
    const ScreenCase& c = GetParam();
    MakeScene(c.width, c.height, c.dpi);
    EXPECT_FLOAT_EQ(touch->MaxZoom(), c.zoomMax);
    // The 1920 by 1080 case at 480 dpi is about 4.6 inches across and keeps the scene's size 5;
    // the larger screens in the table, from about 6.4 inches, get 4.
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), c.camSize);
    EXPECT_FLOAT_EQ(UIManager::CamSizeDefault(), c.camSize);
    // A match of 0 scales the canvas by width and 1 by height.
    EXPECT_FLOAT_EQ(hub->windowsCanvasScaler->MatchWidthOrHeight(), c.windowMatch);
    EXPECT_FLOAT_EQ(hub->canvasScalerMainButtons->MatchWidthOrHeight(), c.mainButtonsMatch);
    EXPECT_FLOAT_EQ(hub->canvasScalerTopUIElements->MatchWidthOrHeight(), c.mainButtonsMatch);
    EXPECT_NEAR(hub->canvasScalerTradingGameMain->MatchWidthOrHeight(), c.tradingMatch, 1e-3);
    EXPECT_NEAR(hub->canvasScalerTradingGameMoveObjects->MatchWidthOrHeight(), c.tradingMatch, 1e-3);
    // Inches alone do not make a big screen: 1600 by 1000 at 96 dpi is about 19.7 inches and still
    // expects false, while the squarer 1024 by 1000 expects true.
    EXPECT_EQ(UIManager::IsBigScreen(), c.bigScreen);
    EXPECT_EQ(hub->InitCameraFit().mode, c.fit);

    // The start-up values are checked above this call, since it replaces the camera's size,
    // position and zoom limit. The upper zoom limit becomes the match-3 size itself.
    hub->SetDefaultValuesMatch3GameCam();
    EXPECT_NEAR(camera->OrthographicSize(), c.match3Size, 1e-4);
    EXPECT_NEAR(touch->MaxZoom(), c.match3Size, 1e-4);
    EXPECT_EQ(camera->Position(), (engine::Vector2{-2.0f, 3.0f}));
}

using Fit = UIManager::CameraFitMode;
// The blend for a ratio of 1.6 is (1.6 - 1.3333) / (1.7778 - 1.3333) = 0.6, and 7 + 0.6 * (5 - 7)
// gives the expected 5.8. Ratios beyond 16:9 or below 4:3 stay at 5 and 7.
INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenCaseTest,
    ::testing::Values(
        // A tablet: windows follow the width, the zoom reaches further, the match-3 view is the 4:3 one.
        ScreenCase{2048, 1536, 264.0f, 5.45f, 4.0f, 0.0f, SceneMatch, 0.2917f, 7.0f, Fit::FixedWidth, true},
        ScreenCase{1024, 1000, 96.0f, 6.0f, 4.0f, 0.0f, SceneMatch, 0.0152f, 7.0f, Fit::FixedWidth, true},
        // Between 4:3 and 16:9 the match-3 size goes linearly: 1.6 is 60% of the way.
        ScreenCase{1600, 1000, 96.0f, SceneZoomMax, 4.0f, 0.0f, SceneMatch, 0.53f, 5.8f, Fit::FixedWidth, false},
        // 16:9 exactly is not squarer by more than 0.05, and not longer than 1.779.
        ScreenCase{1920, 1080, 480.0f, SceneZoomMax, SceneCamSize, 1.0f, SceneMatch, 0.985f, 5.0f, Fit::FixedHeight,
                   false},
        // A long phone of 6.4 inches.
        ScreenCase{2340, 1080, 400.0f, SceneZoomMax, 4.0f, 1.0f, 1.0f, 0.985f, 5.0f, Fit::FixedHeight, false}));

TEST_F(UIManagerScreenTest, FactoryThenTwoLevelsThenFactoryRestoresTheFactoryCamera) {
    MakeScene(1920, 1080, 480.0f);
    // Values unlike those of the scene, so going back to the start-up camera instead of the saved
    // one would fail the test.
    camera->SetPosition({3.0f, 2.0f});
    camera->SetOrthographicSize(4.5f);
    touch->SetZoomLimits(1.5f, 4.8f);

    hub->SetDefaultValuesMatch3GameCam();
    EXPECT_TRUE(hub->GameMainCamInited());
    // Entering a second level while the factory camera is already saved must not save again, or
    // the match-3 view would overwrite the factory's.
    hub->SetDefaultValuesMatch3GameCam();  // the next level
    hub->SetDefaultValuesMainGameCam();
    EXPECT_EQ(camera->Position(), (engine::Vector2{3.0f, 2.0f}));
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 4.5f);
    EXPECT_FLOAT_EQ(touch->MinZoom(), 1.5f);
    EXPECT_FLOAT_EQ(touch->MaxZoom(), 4.8f);
    // The flag is true just while a saved factory camera is waiting to be restored; the restore
    // clears it.
    EXPECT_FALSE(hub->GameMainCamInited());

    camera->SetPosition({0.0f, 0.0f});
    hub->SetDefaultValuesMainGameCam();  // restored once only
    EXPECT_EQ(camera->Position(), (engine::Vector2{0.0f, 0.0f}));
}

TEST_F(UIManagerScreenTest, TheTradingGameLooksAtItsTableAndTheFactoryComesBackAfterIt) {
    MakeScene(2340, 1080, 400.0f);
    camera->SetPosition({3.0f, 2.0f});
    hub->SetDefaultValuesTradingGameCam();
    // The fixture gives no trading position, so this point comes from the hub itself.
    EXPECT_NEAR(camera->Position().x, 1.013f, 1e-6);
    EXPECT_NEAR(camera->Position().y, -0.095f, 1e-6);
    // On this long screen the fit goes by height, and its size is the hub's fixedHeightValue.
    const UIManager::CameraFitSetting fit = hub->InitCameraFit();
    EXPECT_EQ(fit.mode, Fit::FixedHeight);
    EXPECT_FLOAT_EQ(fit.size, hub->fixedHeightValue);
    hub->SetDefaultValuesMainGameCam();
    EXPECT_EQ(camera->Position(), (engine::Vector2{3.0f, 2.0f}));
}

TEST_F(UIManagerScreenTest, LockCamZoomFixesBothLimits) {
    MakeScene(1920, 1080, 480.0f);
    hub->LockCamZoom(2.5f);
    // Equal lower and upper limits leave the player no zoom range, and the camera's size is moved
    // to the same value at once.
    EXPECT_FLOAT_EQ(touch->MinZoom(), 2.5f);
    EXPECT_FLOAT_EQ(touch->MaxZoom(), 2.5f);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 2.5f);
}

TEST_F(UIManagerScreenTest, FocusGlidesOntoThePointAtTheZoomAndThenCallsBack) {
    MakeScene(1920, 1080, 480.0f);
    int arrived = 0;
    UIManager::FocusCameraOnItem({4.0f, -1.0f, 0.0f}, [&arrived] { ++arrived; }, 3.0f, true);
    // Eight steps of a quarter second give the glide two seconds, enough to end; the callback must
    // have run exactly once by then.
    for (int frame = 0; frame < 8; ++frame) Step(0.25f);
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(camera->Position(), (engine::Vector2{4.0f, -1.0f}));
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 3.0f);

    // A negative zoom is refused with a log entry, and the call itself does not run the callback,
    // so the count stays at 1.
    UIManager::FocusCameraOnItem({0.0f, 0.0f, 0.0f}, [&arrived] { ++arrived; }, -1.0f, true);
    EXPECT_TRUE(log.Contains("UIManager.FocusCameraOnItem "));
    EXPECT_EQ(arrived, 1);
}

TEST_F(UIManagerScreenTest, TheScreenFactorIsMeasuredOnceButTheBigScreenTestReadsTheScreenEachTime) {
    engine::Screen::SetSize({2340, 1080});
    // 2340 / 1080 = 2.1667. The first successful measure is kept, which is why the screen has to
    // be set before anything asks for the factor.
    EXPECT_NEAR(UIManager::ScreenFactor(), 2.1667f, 1e-4);
    engine::Screen::SetSize({2048, 1536});
    EXPECT_NEAR(UIManager::ScreenFactor(), 2.1667f, 1e-4);
    EXPECT_TRUE(UIManager::IsBigScreen());
    // The diagonal of 2048 by 1536 is exactly 2560 pixels, and no dpi is set in this test, so the
    // default one divides it.
    EXPECT_NEAR(UIManager::ScreenDiagonalInch(), 2560.0f / engine::Screen::DefaultDpi, 1e-3);
}

TEST_F(UIManagerScreenTest, AScreenOfNoHeightIsNoMeasure) {
    engine::Screen::SetSize({1280, 0});
    // A height of zero cannot be divided by, so the default factor is returned without being
    // stored; the later call can still measure 2048 / 1536.
    EXPECT_FLOAT_EQ(UIManager::ScreenFactor(), UIManager::ScreenFactorDefault());
    EXPECT_FLOAT_EQ(UIManager::CalcHeightWidthFactor(), 1.0f);
    engine::Screen::SetSize({2048, 1536});
    EXPECT_NEAR(UIManager::ScreenFactor(), 1.3333f, 1e-4);  // the zero was not kept
}

TEST_F(UIManagerScreenTest, WithoutAHeightTheTradingCanvasesKeepTheSceneValue) {
    // The zero height is in place before the hub starts, so its start-up pass finds no ratio and
    // leaves both trading canvases at 0.5.
    MakeScene(1280, 0);
    EXPECT_FLOAT_EQ(hub->canvasScalerTradingGameMain->MatchWidthOrHeight(), SceneMatch);
    EXPECT_FLOAT_EQ(hub->canvasScalerTradingGameMoveObjects->MatchWidthOrHeight(), SceneMatch);
}

TEST_F(UIManagerScreenTest, AMissingWindowsCanvasScalerIsLoggedAndTheRestGoesOn) {
    engine::Screen::SetSize({2340, 1080});
    auto& scaler = engine::GameObject::Create("Canvas").AddComponent<engine::CanvasScaler>();
    // This hub has no windows scaler. The error is logged and start-up goes on to the main
    // buttons' canvas, which gets the match of 1 that a long screen calls for.
    UIManager& bare = engine::GameObject::Create("UI").AddComponent<UIManager>();
    bare.canvasScalerMainButtons = scaler;
    Step();
    EXPECT_TRUE(log.Contains("UIManager.InitWindowCanvasMatch() | "));
    EXPECT_FLOAT_EQ(scaler.MatchWidthOrHeight(), 1.0f);
}

}  // namespace
}  // namespace windows::testing
