/*
 * Translates one SDL event into at most one platform event and keeps no state between calls. The
 * event's type decides which member of the SDL_Event union may be read, and TranslateSdlEvent
 * hands just that member to a helper. An empty result means that the event is to be skipped, which
 * PollEvents does.
 */
#include "engine/app/SdlEventTranslator.h"

#include <SDL.h>

namespace engine {
namespace {

// Other buttons, such as the side buttons of a mouse, give nothing for press and release alike, so
// no half of a click gets through.
std::optional<MouseButton> ToButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return MouseButton::Left;
        case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
        case SDL_BUTTON_RIGHT: return MouseButton::Right;
        default: return std::nullopt;
    }
}

Vector2 At(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

std::optional<PlatformEvent> FromWindowEvent(const SDL_WindowEvent& window) {
    switch (window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return LifecycleEvent::Pause;
        // Also sent after un-maximising; the loop ignores a resume while not paused.
        case SDL_WINDOWEVENT_RESTORED: return LifecycleEvent::Resume;
        case SDL_WINDOWEVENT_FOCUS_GAINED: return LifecycleEvent::FocusGained;
        case SDL_WINDOWEVENT_FOCUS_LOST: return LifecycleEvent::FocusLost;
        default: return std::nullopt;
    }
}

std::optional<PlatformEvent> FromMouseButton(const SDL_MouseButtonEvent& mouse, InputEvent::Type type) {
    const std::optional<MouseButton> button = ToButton(mouse.button);
    if (!button) return std::nullopt;
    InputEvent event = InputEvent::Mouse(type, At(mouse.x, mouse.y), *button);
    // SDL marks the mouse events it makes from touches with this id. SceneInputRouter relies on
    // the flag to leave them out.
    event.fromTouch = mouse.which == SDL_TOUCH_MOUSEID;
    return event;
}

std::optional<PlatformEvent> FromMouseMotion(const SDL_MouseMotionEvent& motion) {
    // The button keeps its default, Left, which says nothing about what is held during the move.
    InputEvent event = InputEvent::Mouse(InputEvent::Type::MouseMove, At(motion.x, motion.y));
    event.fromTouch = motion.which == SDL_TOUCH_MOUSEID;
    return event;
}

// SDL gives finger positions as fractions of the window; the game's pointers are in pixels, as the mouse's are.
std::optional<PlatformEvent> FromFinger(const SDL_TouchFingerEvent& finger, InputEvent::Type type) {
    // The window id can be 0 when SDL names no window for the touch; the window under the mouse
    // then stands in. With no window there is no size to scale by, so the event is dropped.
    SDL_Window* window = finger.windowID != 0 ? SDL_GetWindowFromID(finger.windowID) : SDL_GetMouseFocus();
    if (!window) return std::nullopt;
    int width = 0;
    int height = 0;
    // The window's size is in the same units as SDL's mouse positions, so fingers and mouse agree.
    // In a window 1280 wide, x = 0.25 becomes 320.
    SDL_GetWindowSize(window, &width, &height);
    return InputEvent::Finger(type, finger.fingerId, {finger.x * static_cast<float>(width),
                                                      finger.y * static_cast<float>(height)});
}

std::optional<PlatformEvent> FromWheel(const SDL_MouseWheelEvent& wheel) {
    // With a flipped direction SDL reports the amounts with opposite signs, so a preciseY of -1
    // becomes 1 again. The precise values keep the fractions of a step that smooth wheels and
    // touchpads send.
    const float flip = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
    return InputEvent::Scroll(At(wheel.mouseX, wheel.mouseY), {wheel.preciseX * flip, wheel.preciseY * flip});
}

std::optional<PlatformEvent> FromKey(const SDL_KeyboardEvent& key, InputEvent::Type type) {
    // sym is the key under the current keyboard layout, not its physical place, and it matches the
    // UI's KeyCode values.
    return InputEvent::Key(type, key.keysym.sym, key.repeat != 0);
}

}  // namespace

std::optional<PlatformEvent> TranslateSdlEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: return LifecycleEvent::Quit;
        case SDL_APP_WILLENTERBACKGROUND: return LifecycleEvent::Pause;
        case SDL_APP_DIDENTERFOREGROUND: return LifecycleEvent::Resume;
        case SDL_WINDOWEVENT: return FromWindowEvent(event.window);
        case SDL_MOUSEBUTTONDOWN: return FromMouseButton(event.button, InputEvent::Type::MouseDown);
        case SDL_MOUSEBUTTONUP: return FromMouseButton(event.button, InputEvent::Type::MouseUp);
        case SDL_MOUSEMOTION: return FromMouseMotion(event.motion);
        case SDL_FINGERDOWN: return FromFinger(event.tfinger, InputEvent::Type::FingerDown);
        case SDL_FINGERUP: return FromFinger(event.tfinger, InputEvent::Type::FingerUp);
        case SDL_FINGERMOTION: return FromFinger(event.tfinger, InputEvent::Type::FingerMove);
        case SDL_MOUSEWHEEL: return FromWheel(event.wheel);
        case SDL_KEYDOWN: return FromKey(event.key, InputEvent::Type::KeyDown);
        case SDL_KEYUP: return FromKey(event.key, InputEvent::Type::KeyUp);
        // The text lies in an array inside the event, and Typed takes it as a string of its own,
        // so the result outlives the SDL event.
        case SDL_TEXTINPUT: return InputEvent::Typed(event.text.text);
        default: return std::nullopt;
    }
}

}  // namespace engine
