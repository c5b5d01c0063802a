/*
 * Collects the frame's input events in one static state and derives the mouse position and buttons
 * from them as they are pushed. BeginFrame must run before the new events arrive, or the old ones
 * would be handled again.
 */
#include "engine/app/Input.h"

#include <array>

namespace engine {
namespace {

struct State {
    std::vector<InputEvent> events;
    Vector2 mouse;
    std::array<bool, 3> buttons{};
};

State& TheState() {
    static State state;
    return state;
}

// The enum value is the index, so each MouseButton must stay below the array's size of 3.
bool& Button(MouseButton button) { return TheState().buttons[static_cast<std::size_t>(button)]; }

}  // namespace

void Input::BeginFrame() { TheState().events.clear(); }

void Input::Push(const InputEvent& event) {
    State& state = TheState();
    state.events.push_back(event);
    switch (event.type) {
        case InputEvent::Type::MouseDown: Button(event.button) = true; break;
        case InputEvent::Type::MouseUp: Button(event.button) = false; break;
        default: break;
    }
    const bool isMouse = event.type == InputEvent::Type::MouseDown || event.type == InputEvent::Type::MouseUp ||
                         event.type == InputEvent::Type::MouseMove || event.type == InputEvent::Type::Wheel;
    // Other events leave the position alone, so it stays where the last mouse event put it.
    if (isMouse) state.mouse = event.position;
}

const std::vector<InputEvent>& Input::Events() { return TheState().events; }

Vector2 Input::MousePosition() { return TheState().mouse; }

bool Input::IsMouseButtonDown(MouseButton button) { return Button(button); }

void Input::Reset() { TheState() = State{}; }

}  // namespace engine
