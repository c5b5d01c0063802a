// The camera's view of the world, conversions between screen and world, which camera is the main one, and glides.
#include "engine/scene/Camera2D.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "engine/object/Destruction.h"
#include "tests/engine/scene/SceneTest.h"

namespace engine::testing {
namespace {

// Checks Camera2D on the fixture's 800 x 600 screen: its coordinate conversions, the choice of
// main camera and its glides. MakeCamera sets a size of 3, so the view is 6 units high and 8 wide
// until a test changes it. A glide with a duration advances in Step, and its callback changes a
// local variable that shows whether it ran.
void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

class Camera2DTest : public SceneTest {};

TEST_F(Camera2DTest, ConvertsBetweenScreenPixelsAndTheWorld) {
    Camera2D& camera = MakeCamera();
    camera.SetPosition({10, -2});
    // Screen y runs down, world y up.
    ExpectNear(camera.WorldToScreenPoint({10, -2, 0}), {400, 300});
    // One unit is 600 / (2 * 3) = 100 pixels, so 1 to the right of the camera gives 400 + 100 and
    // 1 up gives 300 - 100. The z of 5 has no effect.
    ExpectNear(camera.WorldToScreenPoint({11, -1, 5}), {500, 200});
    ExpectNear(camera.ScreenToWorldPoint({0, 600}).XY(), {6, -5});
    const Rect view = camera.ViewRect();
    EXPECT_FLOAT_EQ(view.x, 6.0f);
    EXPECT_FLOAT_EQ(view.y, -5.0f);
    EXPECT_FLOAT_EQ(view.width, 8.0f);
    EXPECT_FLOAT_EQ(view.height, 6.0f);

    // The size is half the height in view, whatever the screen; the width follows the aspect.
    Screen::SetSize({1920, 1080});
    EXPECT_FLOAT_EQ(camera.ViewRect().height, 6.0f);
    EXPECT_NEAR(camera.ViewRect().width, 6.0f * 1920 / 1080, 1e-4f);
    const Vector2 screen{123, 456};
    ExpectNear(camera.WorldToScreenPoint(camera.ScreenToWorldPoint(screen)), screen);

    EXPECT_THROW(camera.SetOrthographicSize(0), std::invalid_argument);
    // NaN compares false with every number, so a plain check for size <= 0 would let it through.
    EXPECT_THROW(camera.SetOrthographicSize(std::numeric_limits<float>::quiet_NaN()), std::invalid_argument);
}

TEST_F(Camera2DTest, TheMainCameraIsTheFirstActiveOne) {
    EXPECT_EQ(Camera2D::Main(), nullptr);
    Camera2D& first = MakeCamera("first");
    Camera2D& second = MakeCamera("second");
    EXPECT_EQ(Camera2D::Main(), &first);
    first.GetGameObject().SetActive(false);
    EXPECT_EQ(Camera2D::Main(), &second);
    first.GetGameObject().SetActive(true);  // back, but later than the second
    EXPECT_EQ(Camera2D::Main(), &second);
}

TEST_F(Camera2DTest, AGlideEasesToItsTargetAndCallsBackOnceOnArrival) {
    Camera2D& camera = MakeCamera();
    int arrivals = 0;
    camera.GlideTo({4, 2}, 1.0f, [&] { ++arrivals; }, 1.5f);
    EXPECT_TRUE(camera.IsGliding());

    Step(0.25f);
    const Vector2 quarter = camera.Position();
    EXPECT_GT(quarter.x, 0.0f);
    EXPECT_LT(quarter.x, 1.0f);  // eased: slower than even speed at first
    EXPECT_NEAR(quarter.y * 2.0f, quarter.x, 1e-4f);  // on the straight line to the target
    EXPECT_LT(camera.OrthographicSize(), 3.0f);
    EXPECT_GT(camera.OrthographicSize(), 1.5f);

    // Brings the glide to 0.75 of its 1 second, so it must not have arrived yet; the next 0.25
    // completes it exactly.
    Step(0.5f);
    EXPECT_EQ(arrivals, 0);
    Step(0.25f);
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(camera.IsGliding());
    ExpectNear(camera.Position(), {4, 2});
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 1.5f);

    Step(1.0f);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(Camera2DTest, GlidesRunInUnscaledTimeAndOnlyWhileTheCameraRuns) {
    Camera2D& camera = MakeCamera();
    bool arrived = false;
    Time::SetTimeScale(0.0f);  // a paused game
    camera.GlideTo({1, 1}, 0.5f, [&] { arrived = true; });
    camera.SetEnabled(false);
    // Twice the glide's length passes while the camera is disabled and counts for nothing, so the
    // full 0.5 seconds are still to run once it is enabled.
    Step(1.0f);
    EXPECT_FALSE(arrived);
    camera.SetEnabled(true);
    Step(0.5f);
    EXPECT_TRUE(arrived);
}

TEST_F(Camera2DTest, AGlideThatIsReplacedStoppedOrDestroyedNeverCallsBack) {
    Camera2D& camera = MakeCamera();
    int calls = 0;
    // Each callback adds its own power of ten, so the sum tells which ones ran: 10 means the
    // second glide alone.
    camera.GlideTo({5, 5}, 1.0f, [&] { calls += 1; });
    camera.GlideTo({1, 0}, 1.0f, [&] { calls += 10; });
    Step(1.0f);
    EXPECT_EQ(calls, 10);
    ExpectNear(camera.Position(), {1, 0});

    camera.GlideTo({2, 0}, 1.0f, [&] { calls += 100; });
    camera.StopGlide();
    Step(1.0f);
    EXPECT_EQ(calls, 10);

    camera.GlideTo({3, 0}, 1.0f, [&] { calls += 1000; });
    DestroyImmediate(&camera.GetGameObject());
    Step(1.0f);
    EXPECT_EQ(calls, 10);
}

TEST_F(Camera2DTest, AGlideOfNoTimeArrivesAtOnceAndMayChainTheNext) {
    Camera2D& camera = MakeCamera();
    bool second = false;
    // The outer callback runs inside GlideTo, without a Step. The finished glide must be cleared
    // before that call, as clearing it afterwards would wipe out the one the callback starts.
    camera.GlideTo({2, 2}, 0.0f, [&] { camera.GlideTo({3, 3}, 1.0f, [&] { second = true; }); });
    ExpectNear(camera.Position(), {2, 2});
    EXPECT_TRUE(camera.IsGliding());  // the callback's glide is running
    Step(1.0f);
    EXPECT_TRUE(second);

    EXPECT_THROW(camera.GlideTo({0, 0}, -1.0f), std::invalid_argument);
    EXPECT_THROW(camera.GlideTo({0, 0}, 1.0f, {}, 0.0f), std::invalid_argument);
    EXPECT_FALSE(camera.IsGliding());
}

}  // namespace
}  // namespace engine::testing
