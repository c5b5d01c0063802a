#pragma once
// A window as described: its parts and where it sits on the canvas. FormBuilder builds one; WindowDescriptions
// keeps them by name.
#include <string>
#include <vector>

#include "engine/form/Part.h"
#include "engine/math/Vector.h"

namespace engine::form {

// Along an axis it fills, the window reaches from `margin` in from one edge of the canvas to `margin` in from the
// other. Along any other axis it takes its preferred size, and its point `anchor` (0 left or top, 1 right or bottom)
// sits on the same point of the canvas, moved by `offset` (x right, y down).
struct Placement {
    Vector2 anchor{0.5f, 0.5f};
    Vector2 offset;
    bool fillWidth = false;
    bool fillHeight = false;
    float margin = 0.0f;
};

struct WindowDescription {
    Placement placement;
    int order = 0;  // the sorting order of the window's own canvas: higher is on top
    std::string category;  // the kind of view, such as "Windows"
    bool modal = false;  // an overlay beneath dims the rest of the screen and keeps taps from it
    Part root;
    // Ids of parts of which the window shows one at a time; all are built, and the window is checked with each alone.
    std::vector<std::string> alternatives;
};

}  // namespace engine::form
