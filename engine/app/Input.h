#pragma once
// The player's input as of this frame: the events that arrived since the previous frame, in order, and the
// mouse state they leave behind. The frame loop fills it; the UI reads it. Main thread only.
#include <vector>

#include "engine/app/InputEvent.h"
#include "engine/math/Vector.h"

namespace engine {

class Input {
public:
    // Forgets the previous frame's events; the mouse state stays.
    static void BeginFrame();
    static void Push(const InputEvent& event);

    static const std::vector<InputEvent>& Events();
    static Vector2 MousePosition();
    static bool IsMouseButtonDown(MouseButton button);

    // Back to no events, mouse at the origin, no button down.
    static void Reset();
};

}  // namespace engine
