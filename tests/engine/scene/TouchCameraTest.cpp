// Gestures move the camera: drags, pinches, the wheel and the view buttons, within the zoom limits and the pan
// bounds, and not at all while the move gate or a glide holds the camera.
#include "engine/scene/TouchCamera.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/engine/scene/SceneTest.h"

namespace engine::testing {
namespace {

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

class TouchCameraTest : public SceneTest {
protected:
    TouchCameraTest() : camera(MakeCamera()), gestures(camera.GetGameObject().AddComponent<TouchCamera>()) {
        Step();
    }

    // One frame in which the finger goes down, then one per move.
    void Drag(TouchId finger, Vector2 from, Vector2 to) {
        SceneInput::TouchDown(finger, from);
        Step();
        SceneInput::TouchMove(finger, to);
        Step();
    }

    void Pinch(Vector2 firstFrom, Vector2 secondFrom, Vector2 firstTo, Vector2 secondTo) {
        SceneInput::TouchDown(1, firstFrom);
        SceneInput::TouchDown(2, secondFrom);
        Step();
        SceneInput::TouchMove(1, firstTo);
        SceneInput::TouchMove(2, secondTo);
        Step();
    }

    void Wheel(Vector2 at, float steps) {
        SceneInput::Scroll(at, steps);
        Step();
    }

    Camera2D& camera;
    TouchCamera& gestures;
};

TEST_F(TouchCameraTest, OneFingerOrTheMouseDragsTheWorldAlong) {
    Drag(1, {400, 300}, {500, 400});
    // What was under the finger is under it still: the camera went the other way.
    ExpectNear(camera.Position(), {-1, 1});
    ExpectNear(camera.ScreenToWorldPoint({500, 400}).XY(), {0, 0});
    SceneInput::TouchUp(1, {500, 400});
    Step();

    Drag(SceneInput::MouseTouch, {100, 100}, {50, 100});
    ExpectNear(camera.Position(), {-0.5f, 1});
    SceneInput::TouchUp(SceneInput::MouseTouch, {50, 100});
    Step();

    SceneInput::DragView({0, -200});  // the right or middle button
    Step();
    ExpectNear(camera.Position(), {-0.5f, -1});
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 3.0f);
}

TEST_F(TouchCameraTest, PinchingZoomsAboutTheFingersWithinTheLimits) {
    // Fingers twice as far apart: half the size, and the world point between them stays between them.
    Pinch({300, 300}, {500, 300}, {200, 200}, {600, 200});
    EXPECT_NEAR(camera.OrthographicSize(), 1.5f, 1e-4f);
    ExpectNear(camera.ScreenToWorldPoint({400, 200}).XY(), {0, 0});
    SceneInput::TouchUp(1, {200, 200});
    SceneInput::TouchUp(2, {600, 200});
    Step();

    gestures.SetZoomLimits(1.0f, 4.0f);
    Pinch({300, 300}, {500, 300}, {390, 300}, {410, 300});  // ten times closer: wants 15, gets the limit
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 4.0f);
}

TEST_F(TouchCameraTest, TheWheelZoomsAboutTheCursor) {
    const Vector2 cursor{600, 150};
    const Vector2 underCursor = camera.ScreenToWorldPoint(cursor).XY();
    Wheel(cursor, 1.0f);
    EXPECT_NEAR(camera.OrthographicSize(), 2.7f, 1e-4f);
    ExpectNear(camera.ScreenToWorldPoint(cursor).XY(), underCursor);
    Wheel(cursor, -1.0f);
    EXPECT_NEAR(camera.OrthographicSize(), 3.0f, 1e-4f);
    ExpectNear(camera.Position(), {0, 0});

    gestures.SetZoomLimits(2.0f, 3.5f);
    Wheel(cursor, 20.0f);
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 2.0f);
    ExpectNear(camera.ScreenToWorldPoint(cursor).XY(), underCursor);  // stopped at the limit without drifting
    Wheel(cursor, -20.0f);
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 3.5f);
}

TEST_F(TouchCameraTest, ALockedZoomHoldsTheFittedSize) {
    gestures.LockZoom(2.5f);
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 2.5f);
    EXPECT_FLOAT_EQ(gestures.MinZoom(), 2.5f);
    EXPECT_FLOAT_EQ(gestures.MaxZoom(), 2.5f);
    Wheel({400, 300}, 3.0f);
    Pinch({300, 300}, {500, 300}, {200, 300}, {600, 300});
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 2.5f);

    EXPECT_THROW(gestures.SetZoomLimits(2.0f, 1.0f), std::invalid_argument);
    EXPECT_THROW(gestures.SetZoomLimits(0.0f, 1.0f), std::invalid_argument);
    EXPECT_THROW(gestures.SetWheelZoomStep(1.0f), std::invalid_argument);
}

TEST_F(TouchCameraTest, PanBoundsKeepTheWholeViewInside) {
    gestures.SetPanBounds(Rect{-6, -4, 12, 8});  // the 8 x 6 view may move 2 sideways and 1 up or down
    Drag(1, {400, 300}, {0, 0});
    ExpectNear(camera.Position(), {2, -1});
    SceneInput::TouchUp(1, {0, 0});
    Step();

    // Zooming out past the bounds centres the view on them.
    Wheel({0, 0}, -5.0f);
    EXPECT_GT(camera.OrthographicSize(), 4.0f);
    ExpectNear(camera.Position(), {0, 0});

    camera.SetOrthographicSize(1.0f);
    camera.SetPosition({50, 50});
    gestures.SetPanBounds(Rect{0, 0, 4, 4});  // applies at once
    ExpectNear(camera.Position(), {4 - 4.0f / 3.0f, 3});
}

TEST_F(TouchCameraTest, NothingMovesWhileTheGateIsClosedAndNoJumpWhenItOpens) {
    bool movable = false;
    gestures.SetMoveGate([&movable] { return movable; });
    Drag(1, {400, 300}, {500, 300});
    SceneInput::DragView({100, 100});
    SceneInput::Scroll({400, 300}, 2.0f);
    Step();
    ExpectNear(camera.Position(), {0, 0});
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 3.0f);

    // The finger is still down: opening the gate moves the camera by what the finger does from now on only.
    movable = true;
    SceneInput::TouchMove(1, {550, 300});
    Step();
    ExpectNear(camera.Position(), {-0.5f, 0});
}

TEST_F(TouchCameraTest, AGlideHoldsTheCameraUntilItArrives) {
    camera.GlideTo({3, 0}, 0.5f);
    Drag(1, {400, 300}, {400, 500});
    EXPECT_EQ(camera.Position().y, 0.0f);  // still on the glide's straight path
    Step(0.5f);
    ExpectNear(camera.Position(), {3, 0});
    SceneInput::TouchMove(1, {300, 500});
    Step();
    ExpectNear(camera.Position(), {4, 0});
}

TEST(TouchCameraSetupTest, SaysSoWhenItsObjectHasNoCamera) {
    CapturingSink log;
    GameObject& object = GameObject::Create("rig");
    object.AddComponent<TouchCamera>();
    EXPECT_TRUE(log.Contains("has no Camera2D"));
    ObjectWorld::Reset();
}

}  // namespace
}  // namespace engine::testing
