#pragma once
// One thing the player did with the mouse, a finger or the keyboard. A touch screen reports each finger, and the
// platform reports the first finger as the mouse too (marked fromTouch), so mouse-only readers see touches as well.
#include <cstdint>
#include <string>
#include <utility>

#include "engine/math/Vector.h"

namespace engine {

enum class MouseButton { Left, Middle, Right };

struct InputEvent {
    enum class Type { MouseDown, MouseUp, MouseMove, Wheel, KeyDown, KeyUp, Text, FingerDown, FingerUp, FingerMove };

    Type type = Type::MouseMove;
    Vector2 position;                       // mouse and finger events: pointer position in screen pixels
    MouseButton button = MouseButton::Left; // MouseDown, MouseUp
    Vector2 wheel;                          // Wheel: scroll steps, positive y away from the player
    std::int32_t key = 0;                   // KeyDown, KeyUp: SDL key code (the character for printable keys)
    bool repeat = false;                    // KeyDown: sent by key repeat
    std::string text;                       // Text: typed UTF-8
    std::int64_t finger = 0;                // finger events: which finger, for as long as it touches
    bool fromTouch = false;                 // mouse events: a finger stands for the mouse

    static InputEvent Mouse(Type type, Vector2 position, MouseButton button = MouseButton::Left) {
        InputEvent event;
        event.type = type;
        event.position = position;
        event.button = button;
        return event;
    }
    static InputEvent Finger(Type type, std::int64_t finger, Vector2 position) {
        InputEvent event;
        event.type = type;
        event.finger = finger;
        event.position = position;
        return event;
    }
    static InputEvent Scroll(Vector2 position, Vector2 amount) {
        InputEvent event = Mouse(Type::Wheel, position);
        event.wheel = amount;
        return event;
    }
    static InputEvent Key(Type type, std::int32_t key, bool repeat = false) {
        InputEvent event;
        event.type = type;
        event.key = key;
        event.repeat = repeat;
        return event;
    }
    static InputEvent Typed(std::string text) {
        InputEvent event;
        event.type = Type::Text;
        event.text = std::move(text);
        return event;
    }

    friend bool operator==(const InputEvent&, const InputEvent&) = default;
};

}  // namespace engine
