// Raw touches on tap areas as named messages: down, stay, up, and the exit of a finger that slid off an object.
#include "factory/TouchInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/scene/BoxCollider2D.h"
#include "engine/scene/Camera2D.h"
#include "engine/scene/SceneInput.h"
#include "engine/scene/Screen.h"
#include "tests/factory/FactoryTest.h"

namespace factory::testing {
namespace {

// Feeds scripted touches into the scene input and records, in order, the messages that TouchInput
// delivers to a receiver component on the touched object. The fixture sets up a screen, a camera,
// a box with a collider and the TouchInput component. A test changes a touch, calls Frame so that
// the change is handled, and at the end compares the whole recorded list, so a surplus message
// fails it as surely as a missing one.
class Receiver final : public engine::Behaviour, public TouchInput::IReceiver {
public:
    void OnTouchMessage(std::string_view message, std::int32_t argument) override {
        messages.emplace_back(message);
        EXPECT_EQ(argument, 0);
    }
    std::vector<std::string> messages;
};

class TouchInputTest : public FactoryTest {
protected:
    TouchInputTest() {
        engine::Screen::SetSize({1280, 720});
        engine::GameObject::Create("Main Camera").AddComponent<engine::Camera2D>();
        engine::GameObject& object = engine::GameObject::Create("Box");
        object.AddComponent<engine::BoxCollider2D>().SetSize({2.0f, 2.0f});
        box = &object.AddComponent<Receiver>();
        engine::GameObject::Create("Input").AddComponent<TouchInput>();
    }
    // The touch is set before this call, so Step handles it first and BeginFrame moves the input
    // on afterwards.
    void Frame() {
        Step(0.02f);
        engine::SceneInput::BeginFrame();
    }

    Receiver* box = nullptr;
};

TEST_F(TouchInputTest, AFingerSlidingOffAnObjectExitsItInTheFirstFrameItIsGone) {
    const engine::Vector2 centre{640, 360};
    engine::SceneInput::TouchDown(1, centre);
    Frame();
    engine::SceneInput::TouchMove(1, centre + engine::Vector2{10, 0});
    Frame();
    engine::SceneInput::TouchMove(1, {20, 20});  // off the box
    Frame();
    Frame();  // still held, still off
    engine::SceneInput::TouchUp(1, {20, 20});
    Frame();
    // The second frame off the box and the later release add nothing: the exit is the last
    // message.
    EXPECT_EQ(box->messages, (std::vector<std::string>{"OnTouchDown", "OnTouchStay", "OnTouchExit"}));
}

TEST_F(TouchInputTest, ATapIsDownThenUp) {
    engine::SceneInput::TouchDown(1, {640, 360});
    Frame();
    engine::SceneInput::TouchUp(1, {640, 360});
    Frame();
    Frame();  // no touches: nothing more
    EXPECT_EQ(box->messages, (std::vector<std::string>{"OnTouchDown", "OnTouchUp"}));
}

}  // namespace
}  // namespace factory::testing
