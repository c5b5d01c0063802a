/*
 * Translates between input events and the UI's pointer input, in both directions. SendToUi turns
 * mouse events into pointer input, passes keys and text through calls of their own, and gives them
 * to the current EventSystem; ToInputEvent goes the other way, for pointer input alone. The two
 * button mappings mirror each other, so left, middle and right survive the round trip.
 */
#include "engine/app/UiInput.h"

#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

PointerButton ToPointerButton(MouseButton button) {
    switch (button) {
        case MouseButton::Left: return PointerButton::Left;
        case MouseButton::Middle: return PointerButton::Middle;
        case MouseButton::Right: return PointerButton::Right;
    }
    // Reached only by a value that no case names; it then counts as the left button.
    return PointerButton::Left;
}

MouseButton ToMouseButton(PointerButton button) {
    switch (button) {
        case PointerButton::Left: return MouseButton::Left;
        case PointerButton::Middle: return MouseButton::Middle;
        case PointerButton::Right: return MouseButton::Right;
    }
    return MouseButton::Left;
}

}  // namespace

void SendToUi(const InputEvent& event) {
    EventSystem& events = EventSystem::Current();
    switch (event.type) {
        case InputEvent::Type::MouseMove: events.ProcessPointer(PointerInput::Move(event.position)); break;
        case InputEvent::Type::MouseDown:
            events.ProcessPointer(PointerInput::Down(event.position, ToPointerButton(event.button)));
            break;
        case InputEvent::Type::MouseUp:
            events.ProcessPointer(PointerInput::Up(event.position, ToPointerButton(event.button)));
            break;
        case InputEvent::Type::Wheel: events.ProcessPointer(PointerInput::Scroll(event.position, event.wheel)); break;
        case InputEvent::Type::KeyDown: events.ProcessKey({true, event.key, event.repeat}); break;
        // A release is passed on as no repeat, whatever the event's own flag says.
        case InputEvent::Type::KeyUp: events.ProcessKey({false, event.key, false}); break;
        case InputEvent::Type::Text: events.ProcessText(event.text); break;
        // The UI takes one pointer: the platform reports the first finger as the mouse as well.
        case InputEvent::Type::FingerDown:
        // Passing fingers on as well would make the first one press everything twice.
        case InputEvent::Type::FingerUp:
        case InputEvent::Type::FingerMove: break;
    }
}

InputEvent ToInputEvent(const PointerInput& input) {
    switch (input.kind) {
        case PointerInput::Kind::Move: return InputEvent::Mouse(InputEvent::Type::MouseMove, input.position);
        case PointerInput::Kind::Down:
            return InputEvent::Mouse(InputEvent::Type::MouseDown, input.position, ToMouseButton(input.button));
        case PointerInput::Kind::Up:
            return InputEvent::Mouse(InputEvent::Type::MouseUp, input.position, ToMouseButton(input.button));
        case PointerInput::Kind::Scroll: return InputEvent::Scroll(input.position, input.scrollDelta);
    }
    // A kind that no case names becomes a plain move, which neither presses nor scrolls.
    return InputEvent::Mouse(InputEvent::Type::MouseMove, input.position);
}

}  // namespace engine
