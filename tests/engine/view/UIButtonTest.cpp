// The view kit's button: its click trigger, and the press that shrinks it and springs back to its rest scale.
#include <gtest/gtest.h>

#include "engine/view/UIButton.h"
#include "tests/engine/view/ViewTest.h"

namespace engine::testing {
namespace {

// Presses a 400 x 300 button through the event system and reads its horizontal scale as frames
// pass. Input takes effect at once for clicks, while the scale moves over the following frames, so
// tests step after a press or a release before they read it. Steps uses frames of 0.05 s unless
// told otherwise: four give the press 0.2 s to settle, six give the spring back 0.3 s.
class UIButtonTest : public ViewTest {
protected:
    UIButtonTest() : button(Panel("Close").GetGameObject().AddComponent<UIButton>()) {}

    float ScaleX() const { return button.GetTransform().LocalScale().x; }

    // The middle of the panel: 100 + 400 / 2 and 100 + 300 / 2.
    static constexpr Vector2 kCentre{300, 250};
    UIButton& button;
};

TEST_F(UIButtonTest, APressShrinksTheButtonAndTheReleaseSpringsItBackAndClicks) {
    int clicks = 0;
    button.OnClick().AddListener([&] { ++clicks; });
    Send(PointerInput::Move(kCentre));
    Send(PointerInput::Down(kCentre));
    Steps(4);
    EXPECT_FLOAT_EQ(ScaleX(), 0.92f);
    EXPECT_EQ(clicks, 0);

    Send(PointerInput::Up(kCentre));
    // The click comes with the release itself, before a frame has run and while the button is
    // still small.
    EXPECT_EQ(clicks, 1);
    Steps(6);
    EXPECT_FLOAT_EQ(ScaleX(), 1.0f);
}

TEST_F(UIButtonTest, SpringsBackToTheScaleItWasGivenEvenWhenPressedAgainMidway) {
    button.GetTransform().SetLocalScale({2, 2, 1});
    Send(PointerInput::Move(kCentre));
    Send(PointerInput::Down(kCentre));
    Steps(4);
    // The press scales what the button was given: 2 x 0.92 = 1.84.
    EXPECT_FLOAT_EQ(ScaleX(), 1.84f);
    Send(PointerInput::Up(kCentre));
    Step();
    // At this point the scale lies between 1.84 and 2. Were that taken as the new rest scale, the
    // press would settle below 1.84 and the release would not return to 2.
    Send(PointerInput::Down(kCentre));  // while it springs back
    Steps(4);
    EXPECT_FLOAT_EQ(ScaleX(), 1.84f);
    Send(PointerInput::Up(kCentre));
    Steps(6);
    EXPECT_FLOAT_EQ(ScaleX(), 2.0f);
}

TEST_F(UIButtonTest, DisablingItWhilePressedPutsItBackAtOnce) {
    Send(PointerInput::Move(kCentre));
    Send(PointerInput::Down(kCentre));
    Steps(4);
    button.SetEnabled(false);
    // No frame has run since the button was disabled, so the scale is restored directly and not by
    // an animation.
    EXPECT_FLOAT_EQ(ScaleX(), 1.0f);
    // More frames show that nothing left over from the press moves the scale again.
    Steps(4);
    EXPECT_FLOAT_EQ(ScaleX(), 1.0f);
}

TEST_F(UIButtonTest, AButtonThatIsNotInteractableNeitherShrinksNorClicks) {
    int clicks = 0;
    button.OnClick().AddListener([&] { ++clicks; });
    button.SetInteractable(false);
    // The whole tap happens before the first frame, so the steps after it would reveal a shrink
    // that had been started.
    Tap(kCentre);
    Steps(4);
    EXPECT_FLOAT_EQ(ScaleX(), 1.0f);
    EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace engine::testing
