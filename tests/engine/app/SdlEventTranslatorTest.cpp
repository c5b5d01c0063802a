/*
 * Builds raw SDL events by hand and checks what the translator makes of them: a lifecycle event,
 * an input event or nothing. Small helpers fill in the events and unwrap the results, so that most
 * tests compare plain values. Only the finger test starts SDL video, because finger positions
 * depend on the size of a real window.
 */
#include "engine/app/SdlEventTranslator.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>

#include "engine/app/SdlVideoSession.h"
#include "engine/render/SdlHandles.h"

namespace engine {
namespace {

SDL_Event OfType(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    return event;
}

// Window changes share one SDL event type and are told apart by a second code inside the window
// part.
SDL_Event Window(Uint8 windowEvent) {
    SDL_Event event = OfType(SDL_WINDOWEVENT);
    event.window.event = windowEvent;
    return event;
}

// An input event gives the same empty result as no translation, so a wrong kind shows up as a
// failed comparison instead of an exception.
std::optional<LifecycleEvent> Lifecycle(const SDL_Event& event) {
    const auto translated = TranslateSdlEvent(event);
    if (!translated || !std::holds_alternative<LifecycleEvent>(*translated)) return std::nullopt;
    return std::get<LifecycleEvent>(*translated);
}

InputEvent InputOf(const SDL_Event& event) {
    const auto translated = TranslateSdlEvent(event);
    EXPECT_TRUE(translated && std::holds_alternative<InputEvent>(*translated));
    // The expectation above does not stop the test, so a missing result is replaced by a default
    // event instead of reading an empty optional.
    return translated ? std::get<InputEvent>(*translated) : InputEvent{};
}

TEST(SdlEventTranslatorTest, LifecycleEvents) {
    // Desktop and mobile signals lead to the same events: minimizing and going to the background
    // both pause, closing and termination both quit.
    const std::pair<SDL_Event, LifecycleEvent> cases[] = {
        {OfType(SDL_QUIT), LifecycleEvent::Quit},
        {OfType(SDL_APP_TERMINATING), LifecycleEvent::Quit},
        {OfType(SDL_APP_WILLENTERBACKGROUND), LifecycleEvent::Pause},
        {OfType(SDL_APP_DIDENTERFOREGROUND), LifecycleEvent::Resume},
        {Window(SDL_WINDOWEVENT_MINIMIZED), LifecycleEvent::Pause},
        {Window(SDL_WINDOWEVENT_RESTORED), LifecycleEvent::Resume},
        {Window(SDL_WINDOWEVENT_FOCUS_GAINED), LifecycleEvent::FocusGained},
        {Window(SDL_WINDOWEVENT_FOCUS_LOST), LifecycleEvent::FocusLost},
    };
    for (const auto& [event, expected] : cases) EXPECT_EQ(Lifecycle(event), expected) << event.type;
}

TEST(SdlEventTranslatorTest, EventsTheGameDoesNotUseGiveNothing) {
    SDL_Event unknownButton = OfType(SDL_MOUSEBUTTONDOWN);
    // The event type is one the translator knows but the button is not, so the whole event is
    // dropped rather than reported with a wrong button.
    unknownButton.button.button = SDL_BUTTON_X1;
    for (const SDL_Event& event : {Window(SDL_WINDOWEVENT_MOVED), OfType(SDL_JOYAXISMOTION), unknownButton})
        EXPECT_FALSE(TranslateSdlEvent(event)) << event.type;
}

TEST(SdlEventTranslatorTest, MouseEventsCarryPositionAndButton) {
    SDL_Event down = OfType(SDL_MOUSEBUTTONDOWN);
    down.button.button = SDL_BUTTON_RIGHT;
    down.button.x = 12;
    down.button.y = 34;
    EXPECT_EQ(InputOf(down), InputEvent::Mouse(InputEvent::Type::MouseDown, {12, 34}, MouseButton::Right));

    SDL_Event up = OfType(SDL_MOUSEBUTTONUP);
    up.button.button = SDL_BUTTON_MIDDLE;
    EXPECT_EQ(InputOf(up).type, InputEvent::Type::MouseUp);
    EXPECT_EQ(InputOf(up).button, MouseButton::Middle);

    SDL_Event motion = OfType(SDL_MOUSEMOTION);
    motion.motion.x = 7;
    motion.motion.y = 8;
    EXPECT_EQ(InputOf(motion), InputEvent::Mouse(InputEvent::Type::MouseMove, {7, 8}));
}

TEST(SdlEventTranslatorTest, FingersArriveInWindowPixelsAndTheMouseTheyDriveIsMarked) {
    // Declared before the window so that it is destroyed after it; a window must not outlive SDL's
    // video system.
    const SdlVideoSession video;
    ASSERT_TRUE(video.IsStarted());
    const WindowPtr window(SDL_CreateWindow("touch", 0, 0, 800, 600, SDL_WINDOW_HIDDEN));
    ASSERT_TRUE(window);

    SDL_Event down = OfType(SDL_FINGERDOWN);
    down.tfinger.windowID = SDL_GetWindowID(window.get());
    down.tfinger.fingerId = 7;
    down.tfinger.x = 0.25f;
    down.tfinger.y = 0.5f;
    // SDL gives finger positions as fractions of the window, so its size is looked up by the id:
    // 0.25 x 800 = 200 and 0.5 x 600 = 300.
    EXPECT_EQ(InputOf(down), InputEvent::Finger(InputEvent::Type::FingerDown, 7, {200, 300}));
    SDL_Event motion = down;
    motion.type = SDL_FINGERMOTION;
    EXPECT_EQ(InputOf(motion).type, InputEvent::Type::FingerMove);
    SDL_Event up = down;
    up.type = SDL_FINGERUP;
    EXPECT_EQ(InputOf(up).type, InputEvent::Type::FingerUp);
    down.tfinger.windowID = SDL_GetWindowID(window.get()) + 100;  // a window that is gone
    // Without a window there is no size to scale by, so the touch is dropped instead of being
    // placed wrongly.
    EXPECT_FALSE(TranslateSdlEvent(down));

    SDL_Event press = OfType(SDL_MOUSEBUTTONDOWN);
    press.button.button = SDL_BUTTON_LEFT;
    EXPECT_FALSE(InputOf(press).fromTouch);
    // SDL puts this id on mouse events that it makes from touches. Passing it on as a flag lets
    // the scene skip a press it already gets as a finger.
    press.button.which = SDL_TOUCH_MOUSEID;
    EXPECT_TRUE(InputOf(press).fromTouch);
    SDL_Event drag = OfType(SDL_MOUSEMOTION);
    // Motion keeps the id in its own part of the event, so it needs a check apart from the
    // button's.
    drag.motion.which = SDL_TOUCH_MOUSEID;
    EXPECT_TRUE(InputOf(drag).fromTouch);
}

TEST(SdlEventTranslatorTest, WheelHonoursFlippedDirection) {
    SDL_Event wheel = OfType(SDL_MOUSEWHEEL);
    // The precise field carries fractions of a step, and the half must survive the translation.
    wheel.wheel.preciseY = 1.5f;
    wheel.wheel.mouseX = 100;
    wheel.wheel.mouseY = 50;
    EXPECT_EQ(InputOf(wheel).wheel, (Vector2{0, 1.5f}));
    EXPECT_EQ(InputOf(wheel).position, (Vector2{100, 50}));

    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    // A flipped wheel reports the opposite sign, so the translator negates it and 1.5 becomes
    // -1.5.
    EXPECT_EQ(InputOf(wheel).wheel, (Vector2{0, -1.5f}));
}

TEST(SdlEventTranslatorTest, KeysAndTypedText) {
    SDL_Event key = OfType(SDL_KEYDOWN);
    key.key.keysym.sym = SDLK_ESCAPE;
    // A held key sends repeated downs; the flag is kept so that a receiver can tell them from the
    // first press.
    key.key.repeat = 1;
    EXPECT_EQ(InputOf(key), InputEvent::Key(InputEvent::Type::KeyDown, SDLK_ESCAPE, true));

    SDL_Event release = OfType(SDL_KEYUP);
    release.key.keysym.sym = SDLK_a;
    // SDL's codes for letter keys equal their lower-case characters, so a plain 'a' matches.
    EXPECT_EQ(InputOf(release), InputEvent::Key(InputEvent::Type::KeyUp, 'a'));

    SDL_Event text = OfType(SDL_TEXTINPUT);
    // The text sits in a fixed array inside the event, so it is copied in. These two letters take
    // four bytes of UTF-8 plus the terminator.
    std::strcpy(text.text.text, "Ёж");
    EXPECT_EQ(InputOf(text).text, "Ёж");
}

}  // namespace
}  // namespace engine
