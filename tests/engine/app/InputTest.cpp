/*
 * Pushes events straight into the global input state and checks its two lifetimes: the event list
 * lasts one frame, while buttons and pointer carry on. The fixture resets that state on both sides
 * of each test, so no held button leaks into the next.
 */
#include "engine/app/Input.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class InputTest : public ::testing::Test {
protected:
    InputTest() { Input::Reset(); }
    ~InputTest() override { Input::Reset(); }
};

TEST_F(InputTest, KeepsTheFramesEventsInOrderUntilTheNextFrame) {
    Input::Push(InputEvent::Mouse(InputEvent::Type::MouseMove, {5, 6}));
    // The letter takes two bytes in UTF-8, so the text has to be kept as a string and not as one
    // char.
    Input::Push(InputEvent::Typed("ж"));
    ASSERT_EQ(Input::Events().size(), 2u);
    EXPECT_EQ(Input::Events()[1].text, "ж");

    Input::BeginFrame();
    EXPECT_TRUE(Input::Events().empty());
    EXPECT_EQ(Input::MousePosition(), (Vector2{5, 6}));  // state outlives the frame
}

TEST_F(InputTest, TracksButtonsAndPointerFromMouseEventsOnly) {
    Input::Push(InputEvent::Mouse(InputEvent::Type::MouseDown, {10, 20}, MouseButton::Right));
    EXPECT_TRUE(Input::IsMouseButtonDown(MouseButton::Right));
    EXPECT_FALSE(Input::IsMouseButtonDown(MouseButton::Left));

    Input::Push(InputEvent::Key(InputEvent::Type::KeyDown, 'a'));  // no position: the pointer stays
    EXPECT_EQ(Input::MousePosition(), (Vector2{10, 20}));

    // A scroll carries its own position and so moves the pointer, as a mouse move would.
    Input::Push(InputEvent::Scroll({30, 40}, {0, 1}));
    EXPECT_EQ(Input::MousePosition(), (Vector2{30, 40}));

    Input::Push(InputEvent::Mouse(InputEvent::Type::MouseUp, {31, 41}, MouseButton::Right));
    EXPECT_FALSE(Input::IsMouseButtonDown(MouseButton::Right));
    EXPECT_EQ(Input::MousePosition(), (Vector2{31, 41}));
}

}  // namespace
}  // namespace engine
