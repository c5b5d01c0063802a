// Buttons: the colour of each state and the fade between them, click listeners, and presses that must not click.
#include "engine/widgets/Button.h"

#include <gmock/gmock.h>

#include <vector>

#include "engine/widgets/UiImage.h"
#include "tests/engine/widgets/WidgetTest.h"

namespace engine::testing {
namespace {

// Presses one red button, directly or through the probe, and checks the colour that shows and the
// clicks that are counted. The fixture's own listener adds 1 to `clicks` and further listeners add
// 10, so the total tells which of them ran. The shown colour is the graphic's own colour times the
// tint of the button's state, and expectations are therefore written as products with Red. Tests
// that need no frames first set the fade to zero, so a change of state shows at once.
constexpr Color Red{1, 0, 0, 1};
// The button covers x from 100 to 300 and y from 100 to 180, so this point is on it and the next
// one is far off.
constexpr Vector2 Inside{150, 140};
constexpr Vector2 Outside{900, 900};

void ExpectColor(std::optional<Color> actual, Color expected) {
    // An assertion that fails leaves only this helper, which keeps an empty value from being read
    // below. The calling test goes on.
    ASSERT_TRUE(actual);
    EXPECT_NEAR(actual->r, expected.r, 1e-4f);
    EXPECT_NEAR(actual->g, expected.g, 1e-4f);
    EXPECT_NEAR(actual->b, expected.b, 1e-4f);
    EXPECT_NEAR(actual->a, expected.a, 1e-4f);
}

class ButtonTest : public WidgetTest {
protected:
    // A red 200 x 80 button at (100, 100).
    ButtonTest() {
        GameObject& object = Place("Buy", Root(), {100, 100}, {200, 80}).GetGameObject();
        object.AddComponent<UiImage>().SetColor(Red);
        button = &object.AddComponent<Button>();
        // Counts as a listener in the tests below, and RemoveAllListeners takes it away too.
        button->OnClick().AddListener([this] { ++clicks; });
    }

    // Returns a changed copy. The button fades as before until the copy is given to SetColors.
    ColorBlock InstantColors() {
        ColorBlock colors = button->Colors();
        colors.fadeDuration = 0.0f;
        return colors;
    }

    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ButtonTest, EachStateTintsTheGraphicAndLeavesItsOwnColour) {
    button->SetColors(InstantColors());
    const ColorBlock& c = button->Colors();
    ExpectColor(UiProbe::ColorOf("Canvas/Buy"), Red * c.normalColor);

    Send(PointerInput::Move(Inside));
    ExpectColor(UiProbe::ColorOf("Canvas/Buy"), Red * c.highlightedColor);
    Send(PointerInput::Down(Inside));
    ExpectColor(UiProbe::ColorOf("Canvas/Buy"), Red * c.pressedColor);
    // The pressed look follows the pointer while the press lasts.
    Send(PointerInput::Move(Outside));
    // Off the button the look goes back to normal, but the press is not forgotten: moving back
    // shows it pressed again without a new press.
    ExpectColor(UiProbe::ColorOf("Canvas/Buy"), Red * c.normalColor);
    Send(PointerInput::Move(Inside));
    ExpectColor(UiProbe::ColorOf("Canvas/Buy"), Red * c.pressedColor);
    Send(PointerInput::Up(Inside));
    // The pointer is still over the button after the release, so it is highlighted and not normal.
    ExpectColor(UiProbe::ColorOf("Canvas/Buy"), Red * c.highlightedColor);

    button->SetInteractable(false);
    ExpectColor(UiProbe::ColorOf("Canvas/Buy"), Red * c.disabledColor);
    EXPECT_FALSE(UiProbe::IsInteractable("Canvas/Buy"));
    // The graphic's own colour was never overwritten. The states change only the tint.
    EXPECT_EQ(button->GetComponent<Graphic>()->Color(), Red);

    button->SetTransition(Selectable::Transition::None);  // states no longer show
    // The button is still disabled here, so this also shows that the tint already applied is taken
    // off.
    ExpectColor(UiProbe::ColorOf("Canvas/Buy"), Red);
    button->SetInteractable(true);
    Send(PointerInput::Down(Inside));
    ExpectColor(UiProbe::ColorOf("Canvas/Buy"), Red);
}

TEST_F(ButtonTest, TintFadesOverTheFadeDurationOfUnscaledTime) {
    ColorBlock colors = button->Colors();
    colors.normalColor = Color::White();
    colors.pressedColor = Color{0.4f, 0.4f, 0.4f, 1};
    colors.fadeDuration = 0.1f;
    button->SetColors(colors);
    Time::SetTimeScale(0.0f);  // a paused game still fades its buttons

    Send(PointerInput::Down(Inside));
    ExpectColor(UiProbe::ColorOf("Canvas/Buy"), Red);  // the fade has not begun
    Frames(3);                                            // 0.05 s: half way
    // Half way from 1 to 0.4 the tint is 0.7. Red has no green or blue, so those stay 0.
    ExpectColor(UiProbe::ColorOf("Canvas/Buy"), Color{0.7f, 0, 0, 1});
    Frames(4);
    ExpectColor(UiProbe::ColorOf("Canvas/Buy"), Color{0.4f, 0, 0, 1});
}

TEST_F(ButtonTest, ListenersAreAddedAndRemovedByTokenByMethodOrAllAtOnce) {
    struct Window {
        void Close() { ++closed; }
        int closed = 0;
    } window;
    const EventToken token = button->OnClick().AddListener([this] { clicks += 10; });
    button->OnClick().AddListener<&Window::Close>(window);
    // The fixture's listener, the one held by the token, and the window's method.
    EXPECT_EQ(button->OnClick().ListenerCount(), 3u);

    EXPECT_TRUE(probe.Tap("Canvas/Buy"));
    // The fixture's listener adds 1 and the token's adds 10.
    EXPECT_EQ(clicks, 11);
    EXPECT_EQ(window.closed, 1);

    EXPECT_TRUE(button->OnClick().RemoveListener(token));
    // The token is used up by the first removal, so a second try finds nothing and says so.
    EXPECT_FALSE(button->OnClick().RemoveListener(token));
    EXPECT_TRUE(button->OnClick().RemoveListener<&Window::Close>(window));
    EXPECT_EQ(button->OnClick().ListenerCount(), 1u);
    probe.Tap("Canvas/Buy");
    // Only the fixture's listener is left, so this tap adds 1 to the 11 from before.
    EXPECT_EQ(clicks, 12);
    EXPECT_EQ(window.closed, 1);

    button->OnClick().RemoveAllListeners();
    EXPECT_EQ(button->OnClick().ListenerCount(), 0u);
    probe.Tap("Canvas/Buy");
    EXPECT_EQ(clicks, 12);
}

TEST_F(ButtonTest, APersistentListenerRunsFirstAndOutlivesTheRebindingOfTheButton) {
    struct Sound {
        // Notes the count at the moment it is called, which shows whether the other listeners have
        // run yet.
        void Tap() { taps.push_back(*clicks); }
        const int* clicks;
        std::vector<int> taps;
    } sound{&clicks, {}};
    button->OnClick().AddPersistentListener<&Sound::Tap>(sound);
    // The one counted is the fixture's. Persistent listeners have a count of their own.
    EXPECT_EQ(button->OnClick().ListenerCount(), 1u) << "only the window's own listeners count";
    EXPECT_EQ(button->OnClick().PersistentListenerCount(), 1u);

    // Removes the fixture's listener but leaves the persistent one, so from here a tap adds 10 and
    // not 11.
    button->OnClick().RemoveAllListeners();
    button->OnClick().AddListener([this] { clicks += 10; });
    EXPECT_TRUE(probe.Tap("Canvas/Buy"));
    // It read 0, so it ran before the listener that adds 10.
    EXPECT_EQ(sound.taps, std::vector<int>{0}) << "before the others";
    EXPECT_EQ(clicks, 10);

    EXPECT_TRUE(button->OnClick().RemovePersistentListener<&Sound::Tap>(sound));
    probe.Tap("Canvas/Buy");
    // The sound is gone, so its list does not grow, while the ordinary listener takes the count to
    // 20.
    EXPECT_EQ(sound.taps.size(), 1u);
    EXPECT_EQ(clicks, 20);
}

TEST_F(ButtonTest, AButtonSwitchedOffMidPressDoesNotClickEvenIfSwitchedBackOn) {
    Send(PointerInput::Down(Inside));
    Frame();
    button->SetInteractable(false);
    Frame();
    Send(PointerInput::Up(Inside));
    EXPECT_EQ(clicks, 0);

    button->SetInteractable(true);
    Send(PointerInput::Down(Inside));
    // Off and on again with no frame between. Switching off has to end the press right then,
    // because by the release the button looks usable again.
    button->SetInteractable(false);
    button->SetInteractable(true);
    Send(PointerInput::Up(Inside));
    EXPECT_EQ(clicks, 0);

    probe.Tap("Canvas/Buy");  // a fresh press works again
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, PressesThatBeganWhileOffOrOnHiddenButtonsDoNotClick) {
    button->SetInteractable(false);
    Send(PointerInput::Down(Inside));
    // Being interactable at the release is not enough. The press has to begin while the button is
    // on.
    button->SetInteractable(true);
    Send(PointerInput::Up(Inside));
    EXPECT_EQ(clicks, 0);

    button->SetEnabled(false);
    // The result of the tap is not checked here, only that a disabled button does not click.
    probe.Tap("Canvas/Buy");
    EXPECT_EQ(clicks, 0);
    button->SetEnabled(true);

    button->GetGameObject().SetActive(false);
    // An inactive target makes the probe refuse the gesture, so no input is sent at all.
    EXPECT_FALSE(probe.Tap("Canvas/Buy"));
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, ReleasingOffTheButtonDoesNotClick) {
    // This form drags between two screen points, in contrast to the one that takes a name and an
    // offset.
    probe.Drag(Inside, Outside, 3);
    EXPECT_EQ(clicks, 0);
    // Ends at (190, 140), still within the button's x range of 100 to 300.
    probe.Drag(Inside, Inside + Vector2{40, 0}, 3);  // a slide that stays on it still clicks
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine::testing
