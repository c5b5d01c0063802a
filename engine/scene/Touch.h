#pragma once
// A finger on the screen as one frame sees it. The desktop's left mouse button counts as a finger too.
#include <cstdint>

#include "engine/math/Vector.h"

namespace engine {

using TouchId = std::int64_t;

enum class TouchPhase {
    Began,       // put down this frame (and maybe moved since)
    Moved,       // moved this frame
    Stationary,  // down, and not moved this frame
    Ended,       // lifted this frame
    Canceled,    // taken away by the system this frame (the window lost the input)
};

struct Touch {
    TouchId fingerId = 0;
    Vector2 position;       // screen pixels, origin top-left, y down
    Vector2 deltaPosition;  // moved this frame
    TouchPhase phase = TouchPhase::Began;

    friend bool operator==(const Touch&, const Touch&) = default;
};

}  // namespace engine
