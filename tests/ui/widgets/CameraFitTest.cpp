// Fitting the camera to a main area: the size each mode gives by screen shape, the sizes written through their
// setters, and a refit when the screen changes.
#include "ui/widgets/CameraFit.h"

#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/scene/Camera2D.h"
#include "engine/scene/Screen.h"
#include "tests/support/GameTest.h"

namespace ui::testing {
namespace {

using Mode = CameraFit::Mode;

TEST(CameraFitSizeTest, EachModeGivesItsSizeByTheScreensShape) {
    struct Case {
        Mode mode;
        float aspect;
        float size;
    };
    // A main area 5 up and down, 8 to each side.
    for (const Case& c :
         {Case{Mode::FixedHeight, 16.0f / 9.0f, 5.0f}, Case{Mode::FixedHeight, 1.0f, 5.0f},
          Case{Mode::FixedWidth, 2.0f, 4.0f}, Case{Mode::FixedWidth, 1.0f, 8.0f}, Case{Mode::Dynamic, 2.0f, 5.0f},
          Case{Mode::Dynamic, 1.6f, 5.0f}, Case{Mode::Dynamic, 1.0f, 8.0f}})
        EXPECT_FLOAT_EQ(CameraFit::FittedSize(c.mode, 5.0f, 8.0f, c.aspect), c.size)
            << static_cast<int>(c.mode) << " at " << c.aspect;
}

// Camera and fit share one object. The fit is handed its camera by hand, and its sizes are left at
// their defaults.
class CameraFitTest : public joinery::testing::GameTest {
protected:
    CameraFitTest() {
        engine::GameObject& object = engine::GameObject::Create("Camera");
        camera = &object.AddComponent<engine::Camera2D>();
        fit = &object.AddComponent<CameraFit>();
        fit->_aspectCamera = camera;
    }

    engine::Camera2D* camera = nullptr;
    CameraFit* fit = nullptr;
};

TEST_F(CameraFitTest, TheWrittenSizesFitTheCamera) {
    engine::Screen::SetSize({1200, 900});
    Step();
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), engine::Camera2D::DefaultOrthographicSize);

    fit->SetVerticalSize(0.0f);
    // Zero is no usable size, so the default is read back.
    EXPECT_FLOAT_EQ(fit->verticalSize(), engine::Camera2D::DefaultOrthographicSize);

    // Dynamic on a 4:3 screen: a 16:9 area 6 high is 10.67 to each side, which needs 8 up and down.
    fit->SetAdjustMode(Mode::Dynamic);
    fit->SetVerticalSize(6.0f);
    EXPECT_NEAR(fit->horizontalSize(), 6.0f * 16.0f / 9.0f, 1e-4f);
    // No frame runs after the setter, so writing a size has to refit the camera at once.
    EXPECT_NEAR(camera->OrthographicSize(), 8.0f, 1e-4f);

    // Either size can be written and the other follows by the main area's ratio: 16 wide gives 9
    // high. On this 4:3 screen a half width of 16 needs 16 / (4 / 3) = 12.
    fit->SetHorizontalSize(16.0f);
    EXPECT_NEAR(fit->verticalSize(), 9.0f, 1e-4f);
    EXPECT_NEAR(camera->OrthographicSize(), 12.0f, 1e-4f);
}

TEST_F(CameraFitTest, TheMainAreaIsAtLeastOneEachWayAndTakesARatio) {
    fit->SetMainAreaWidth(0.2f);
    EXPECT_FLOAT_EQ(fit->mainAreaWidth(), 1.0f);
    // A ratio keeps the shorter side at one and stretches the other: 2 gives 2 by 1, and 0.5 gives
    // 1 by 2.
    fit->SetMainAreaAspectRatio(2.0f);
    EXPECT_FLOAT_EQ(fit->mainAreaWidth(), 2.0f);
    EXPECT_FLOAT_EQ(fit->mainAreaHeight(), 1.0f);
    fit->SetMainAreaAspectRatio(0.5f);
    EXPECT_FLOAT_EQ(fit->mainAreaWidth(), 1.0f);
    EXPECT_FLOAT_EQ(fit->mainAreaHeight(), 2.0f);
    // A negative ratio is ignored, so the last one stays.
    fit->SetMainAreaAspectRatio(-1.0f);
    EXPECT_FLOAT_EQ(fit->mainAreaAspectRatio(), 0.5f);
}

TEST_F(CameraFitTest, ANewScreenShapeRefitsTheCamera) {
    fit->SetAdjustMode(Mode::FixedWidth);
    fit->SetHorizontalSize(8.0f);
    Step();
    // On the 1280 by 720 screen the half width of 8 needs a size of 4.5.
    EXPECT_NEAR(camera->OrthographicSize(), 8.0f / (1280.0f / 720.0f), 1e-4f);
    // Only the screen changes here and no setter is called, so the refit has to come from the
    // frame that follows.
    engine::Screen::SetSize({1000, 1000});
    Step();
    EXPECT_NEAR(camera->OrthographicSize(), 8.0f, 1e-4f);
}

TEST_F(CameraFitTest, ResettingTakesTheCamerasSizeAndTheScreensShape) {
    Step();
    // The size is written past the fit, straight to the camera. The reset must take it over, or
    // the next refit would overwrite it.
    camera->SetOrthographicSize(3.0f);
    fit->ResetPublicFields();
    EXPECT_FLOAT_EQ(fit->verticalSize(), 3.0f);
    EXPECT_NEAR(fit->mainAreaAspectRatio(), 1280.0f / 720.0f, 1e-4f);
    // A further frame shows that the sizes just taken over lead back to the same camera size.
    Step();
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 3.0f);
}

}  // namespace
}  // namespace ui::testing
