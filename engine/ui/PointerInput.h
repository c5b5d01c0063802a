#pragma once
// Raw input as the frame loop hands it to the EventSystem, in the order it happened.
#include <cstdint>

#include "engine/math/Vector.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

struct PointerInput {
    enum class Kind { Move, Down, Up, Scroll };

    Kind kind = Kind::Move;
    Vector2 position;  // screen pixels, origin top-left, y down
    PointerButton button = PointerButton::Left;
    Vector2 scrollDelta;  // Scroll: wheel steps, positive y away from the player

    static PointerInput Move(Vector2 at) { return {Kind::Move, at, PointerButton::Left, {}}; }
    static PointerInput Down(Vector2 at, PointerButton button = PointerButton::Left) {
        return {Kind::Down, at, button, {}};
    }
    static PointerInput Up(Vector2 at, PointerButton button = PointerButton::Left) {
        return {Kind::Up, at, button, {}};
    }
    static PointerInput Scroll(Vector2 at, Vector2 delta) { return {Kind::Scroll, at, PointerButton::Left, delta}; }
};

struct KeyInput {
    bool down = true;
    std::int32_t key = 0;  // KeyCode values
    bool repeat = false;
};

}  // namespace engine
