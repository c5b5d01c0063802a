// The scene inside the frame loop: what the UI takes never reaches the scene, the rest moves the camera and presses
// the scene's objects, and a window that loses the input ends the presses on the scene.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Input.h"
#include "engine/scene/BoxCollider2D.h"
#include "engine/scene/Camera2D.h"
#include "engine/scene/SceneInput.h"
#include "engine/scene/SceneInputHandlers.h"
#include "engine/scene/Screen.h"
#include "engine/scene/TouchCamera.h"
#include "engine/ui/Graphic.h"
#include "tests/engine/app/HeadlessFrameTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The world creates the machine, which has no link to the test, so its handlers report through
// this shared list.
std::vector<std::string> journal;

// Draws nothing; it is there to give the UI an area that takes the pointer.
class Panel final : public Graphic {
public:
    void Draw(Renderer&, const UiDrawArea&) override {}
};

class Machine final : public Component,
                      public IScenePointerDownHandler,
                      public IScenePointerUpHandler,
                      public IScenePointerClickHandler {
public:
    void OnScenePointerDown(const ScenePointerEventData&) override { journal.push_back("down"); }
    void OnScenePointerUp(const ScenePointerEventData&) override { journal.push_back("up"); }
    void OnScenePointerClick(const ScenePointerEventData&) override { journal.push_back("click"); }
};

// Keeps the event lists below short; the left button is the one that presses scene objects.
InputEvent Mouse(InputEvent::Type type, Vector2 at, MouseButton button = MouseButton::Left) {
    return InputEvent::Mouse(type, at, button);
}

class SceneFrameTest : public HeadlessFrameTest {
protected:
    // The camera sees 60 pixels per unit, so the machine's 2 x 2 tap area at the origin spans 260..380 x 120..240,
    // partly under the panel.
    SceneFrameTest() {
        journal.clear();
        AddPanel<Panel>();
        GameObject& rig = GameObject::Create("Main Camera");
        camera_ = &rig.AddComponent<Camera2D>();
        // The size is half the visible height: 2 x 3 units over 360 pixels gives the 60 pixels per
        // unit that the tests count with.
        camera_->SetOrthographicSize(3.0f);
        gestures_ = &rig.AddComponent<TouchCamera>();
        GameObject& machine = GameObject::Create("machine");
        machine.AddComponent<BoxCollider2D>().SetSize({2, 2});
        machine.AddComponent<Machine>();
        // A frame without events lets the new objects and the screen size settle before a test
        // sends input.
        app_->Step(1);
    }

    // Events in one call arrive in the same frame; separate calls spread them over successive
    // frames.
    void Frame(std::initializer_list<PlatformEvent> events) {
        for (const PlatformEvent& event : events) backend_->Queue(event);
        app_->Step(1);
    }

    Camera2D* camera_ = nullptr;
    TouchCamera* gestures_ = nullptr;
};

TEST_F(SceneFrameTest, APressOnTheUiNeverReachesTheSceneBelowIt) {
    EXPECT_EQ(Screen::Size(), (PixelSize{640, 360}));
    Frame({Mouse(InputEvent::Type::MouseDown, {320, 180})});  // on the panel, over the machine
    // At y 235 the pointer is 5 pixels past the panel's edge at 230 but still within the machine's
    // 120..240.
    Frame({Mouse(InputEvent::Type::MouseMove, {270, 235})});  // off the panel, still over the machine
    Frame({Mouse(InputEvent::Type::MouseUp, {270, 235})});
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_EQ(camera_->Position(), (Vector2{0, 0}));  // nor did its drag pan the camera

    // The same point works for a fresh press, so the silence above came from where the earlier
    // press began. Both events fit in one frame, and the click follows the up.
    Frame({Mouse(InputEvent::Type::MouseDown, {270, 235}), Mouse(InputEvent::Type::MouseUp, {270, 235})});
    EXPECT_THAT(journal, ElementsAre("down", "up", "click"));
}

TEST_F(SceneFrameTest, TheWheelZoomsOnlyOffTheUiAndTheViewButtonsPan) {
    Frame({InputEvent::Scroll({320, 180}, {0, 2})});
    EXPECT_FLOAT_EQ(camera_->OrthographicSize(), 3.0f);
    // At y 300 the pointer is clear of the panel, and a positive wheel step shrinks the visible
    // height, which zooms in.
    Frame({InputEvent::Scroll({320, 300}, {0, 1})});
    EXPECT_LT(camera_->OrthographicSize(), 3.0f);

    // The zoom is undone so that 60 pixels are one unit again for the pan below.
    camera_->SetOrthographicSize(3.0f);
    camera_->SetPosition({0, 0});
    Frame({Mouse(InputEvent::Type::MouseDown, {100, 300}, MouseButton::Right),
           Mouse(InputEvent::Type::MouseMove, {160, 300})});
    Frame({Mouse(InputEvent::Type::MouseMove, {160, 240}),
           Mouse(InputEvent::Type::MouseUp, {160, 240}, MouseButton::Right)});
    Frame({Mouse(InputEvent::Type::MouseMove, {0, 0})});  // released: no more panning
    // The drag went 60 pixels right and then 60 up. The camera moves one unit the other way on
    // each axis, so the scene follows the pointer.
    EXPECT_NEAR(camera_->Position().x, -1.0f, 1e-4f);
    EXPECT_NEAR(camera_->Position().y, -1.0f, 1e-4f);
    EXPECT_THAT(journal, IsEmpty());  // the view buttons press nothing
}

TEST_F(SceneFrameTest, FingersPinchWhileTheMouseTheyDriveIsLeftOut) {
    // This is the mouse press that accompanies the first finger. Counted as a touch of its own it
    // would make three, but the count below stays at 2.
    InputEvent driven = Mouse(InputEvent::Type::MouseDown, {100, 300});
    driven.fromTouch = true;
    Frame({InputEvent::Finger(InputEvent::Type::FingerDown, 1, {100, 300}), driven,
           InputEvent::Finger(InputEvent::Type::FingerDown, 2, {200, 300})});
    EXPECT_EQ(SceneInput::TouchCount(), 2);
    Frame({InputEvent::Finger(InputEvent::Type::FingerMove, 1, {50, 300}),
           InputEvent::Finger(InputEvent::Type::FingerMove, 2, {250, 300})});
    // The fingers went from 100 to 200 pixels apart, so the visible size halves: 3.0 x 100 / 200 =
    // 1.5.
    EXPECT_NEAR(camera_->OrthographicSize(), 1.5f, 1e-4f);

    // A gate that returns false holds the camera still. The fingers are now 250 pixels apart,
    // which would otherwise give 3.0 x 100 / 250 = 1.2.
    gestures_->SetMoveGate([] { return false; });
    Frame({InputEvent::Finger(InputEvent::Type::FingerMove, 1, {0, 300})});
    EXPECT_NEAR(camera_->OrthographicSize(), 1.5f, 1e-4f);
}

TEST_F(SceneFrameTest, LosingTheInputEndsAPressWithoutAClick) {
    Frame({Mouse(InputEvent::Type::MouseDown, {270, 235})});
    Frame({LifecycleEvent::FocusLost});
    // The canceled touch stays listed for this one frame, so that readers of the touches can see
    // how it ended.
    ASSERT_EQ(SceneInput::TouchCount(), 1);
    EXPECT_EQ(SceneInput::Touches()[0].phase, TouchPhase::Canceled);
    // The late release finds no press to end, so it adds neither a second up nor a click.
    Frame({Mouse(InputEvent::Type::MouseUp, {270, 235})});
    EXPECT_THAT(journal, ElementsAre("down", "up"));
    EXPECT_EQ(SceneInput::TouchCount(), 0);
}

}  // namespace
}  // namespace engine
