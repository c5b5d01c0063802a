// The factory camera's screen constants, the nudge of a dragged machine refused at the corner box, and the touch
// camera following the camIsMoveble gate with the mouse.
#include "factory/CamController.h"

#include <gtest/gtest.h>

#include "core/Singleton.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/Camera2D.h"
#include "engine/scene/SceneInput.h"
#include "engine/scene/Screen.h"
#include "engine/scene/TouchCamera.h"
#include "windows/UIManager.h"
#include "tests/factory/FactoryTest.h"

namespace factory::testing {
namespace {

// Checks camera arithmetic on bare numbers and then through the fields and moves of the shared
// CamController instance. A test sets the screen size, adds a camera of known size and only then
// asks for Instance(), because the expected values come from both. Screen, SceneInput, Singleton
// and CamController are reached through static calls, so a setter's effect carries over to the
// lines after it and the order within a test matters.
class CamControllerTest : public FactoryTest {
protected:
    // The size is half the visible height: at 1920x1080 a size of 2 shows 2 * 1920 / 1080 = 3.56
    // units on either side of the position.
    engine::Camera2D& MakeCamera(float size, engine::Vector2 pos = {}) {
        auto& camera = engine::GameObject::Create("Main Camera").AddComponent<engine::Camera2D>();
        camera.SetOrthographicSize(size);
        camera.SetPosition(pos);
        return camera;
    }
};

TEST_F(CamControllerTest, ThresholdsAndSpeedsFollowTheScreenDensity) {
    struct Case {
        float dpi;
        float slideSpeed;
        float sensitive;
        float tapThreshold;
    };
    // The slide speeds fit dpi * 0.00023 held between 0.04 and 0.08: 260 gives 0.0598, while 160
    // would give 0.0368 and reads 0.04. Sensitivity is dpi / 10 up to 470 and dpi / 9 from 471,
    // hence 47 and then 52.333. Only the tap threshold has a lower bound, which 72 dpi reaches.
    for (const Case& c : {Case{400, 0.08f, 40.0f, 40.0f}, Case{160, 0.04f, 16.0f, 16.0f},
                          Case{260, 0.0598f, 26.0f, 26.0f}, Case{470, 0.08f, 47.0f, 47.0f},
                          Case{471, 0.08f, 52.333f, 52.333f}, Case{72, 0.04f, 7.2f, CamController::MIN_TAP_THRESHOLD}}) {
        EXPECT_NEAR(CamController::SlideSpeedOf(c.dpi), c.slideSpeed, 1e-4f) << c.dpi;
        EXPECT_NEAR(CamController::CamMoveSensitive(c.dpi), c.sensitive, 1e-3f) << c.dpi;
        EXPECT_NEAR(CamController::TapThreshold(c.dpi), c.tapThreshold, 1e-3f) << c.dpi;
    }
}

TEST_F(CamControllerTest, WideScreensRaiseTheLargestSize) {
    EXPECT_FLOAT_EQ(CamController::MaxCamSizeOf(2.0f, 1.0f), 2.4f);
    EXPECT_FLOAT_EQ(CamController::MaxCamSizeOf(2.0f, 0.8f), 1.2f * 2.48f);
    // A large camera on a wide screen is capped at MAX_CAM_SIZE before the factor 1.2 is applied.
    EXPECT_FLOAT_EQ(CamController::MaxCamSizeOf(2.8f, 0.5f), 1.2f * CamController::MAX_CAM_SIZE);

    engine::Screen::SetSize({2400, 1080});
    engine::Screen::SetDpi(260);
    MakeCamera(2.0f);
    const CamController& cam = CamController::Instance();
    // The expected 0.8 equals 16:9 over the screen's own ratio: 1.7778 / 2.2222.
    EXPECT_FLOAT_EQ(CamController::CalcScreenFactor(), 0.8f);
    EXPECT_FLOAT_EQ(cam.maxCamSize, 1.2f * 2.48f);
    EXPECT_NEAR(cam.slideSpeed, 0.0598f, 1e-4f);
    EXPECT_FLOAT_EQ(cam.camMoveSensitive, 26.0f);
    EXPECT_NEAR(cam.CalcZoomFactor(), 2.0f / (1.2f * 2.48f), 1e-5f);
    engine::Screen::SetSize({0, 0});
    // A screen without a size has no ratio to divide by, so the factor falls back to 1.
    EXPECT_FLOAT_EQ(CamController::CalcScreenFactor(), 1.0f);
}

TEST_F(CamControllerTest, ANudgeMovesAgainstItsDeltaAndIsRefusedWholeAtTheBorder) {
    engine::Screen::SetSize({1920, 1080});
    engine::Camera2D& camera = MakeCamera(2.0f);
    CamController& cam = CamController::Instance();
    Step(0.5f);  // the frame time scales the nudge
    cam.MoveCamDelta({-1.8f, 1.8f});
    const float step = 1.8f * 10.0f * 0.5f * cam.slideSpeed * 1.0f * cam.CalcZoomFactor();
    EXPECT_NEAR(camera.Position().x, step, 1e-5f);
    EXPECT_NEAR(camera.Position().y, -step, 1e-5f);

    // The view's right edge near the right border: a nudge past it leaves the camera where it was.
    const float halfWidth = 2.0f * 1920.0f / 1080.0f;
    // The right edge stands 0.001 inside the border, so nearly the whole nudge would fall outside.
    // The move is dropped, not shortened to the 0.001 that is left.
    camera.SetPosition({UIManager::rightTopBorder.x - halfWidth - 0.001f, 0.0f});
    const engine::Vector2 before = camera.Position();
    cam.MoveCamDelta({-1.8f, 0.0f});
    EXPECT_EQ(camera.Position(), before);
    // Centred on the border, half of the view would lie outside, so SetCamPos returns false and
    // leaves the position alone.
    EXPECT_FALSE(cam.SetCamPos({UIManager::leftTopBorder.x, 0.0f, 0.0f}));
    EXPECT_EQ(camera.Position(), before);
    EXPECT_TRUE(cam.SetCamPos({0.0f, 0.0f, 0.0f}));
}

TEST_F(CamControllerTest, LongScreensAreToldOnce) {
    engine::Screen::SetSize({2340, 1080});
    EXPECT_TRUE(CamController::IsLongScreen());
    engine::Screen::SetSize({1280, 720});
    // 1280x720 is not long, yet the first answer still holds: it is kept in static state until
    // ResetStatics.
    EXPECT_TRUE(CamController::IsLongScreen());
    CamController::ResetStatics();
    EXPECT_FALSE(CamController::IsLongScreen());
}

TEST_F(CamControllerTest, TheMouseDragsTheBoundCameraOnlyWhileTheGateIsOpen) {
    engine::Screen::SetSize({1920, 1080});
    engine::Camera2D& camera = MakeCamera(2.0f);
    auto& touch = camera.GetGameObject().AddComponent<engine::TouchCamera>();
    CamController::BindTouchCamera(touch);
    ASSERT_TRUE(touch.PanBounds().has_value());
    EXPECT_FLOAT_EQ(touch.PanBounds()->x, UIManager::leftBotBorder.x);

    // Each event gets a frame of its own, so the touch camera sees a press, a movement and a
    // release in turn. The release lets the next drag start afresh.
    const auto drag = [this](engine::Vector2 from, engine::Vector2 to) {
        engine::SceneInput::BeginFrame();
        engine::SceneInput::TouchDown(engine::SceneInput::MouseTouch, from);
        Step(0.02f);
        engine::SceneInput::BeginFrame();
        engine::SceneInput::TouchMove(engine::SceneInput::MouseTouch, to);
        Step(0.02f);
        engine::SceneInput::BeginFrame();
        engine::SceneInput::TouchUp(engine::SceneInput::MouseTouch, to);
        Step(0.02f);
    };
    Singleton::Instance().camIsMoveble = false;
    drag({900, 500}, {700, 500});
    EXPECT_EQ(camera.Position(), (engine::Vector2{}));

    Singleton::Instance().camIsMoveble = true;
    drag({900, 500}, {700, 500});
    EXPECT_GT(camera.Position().x, 0.0f);  // the world follows the pointer to the left
}

}  // namespace
}  // namespace factory::testing
