#pragma once
// Presses on the scene's tap areas. Each finger's press is raycast through the main camera (Physics2D::Raycast) and
// the pressed object gets the events of SceneInputHandlers.h. SceneInput feeds it from the frame's input. A handler
// that throws is logged; the others still run.
#include <map>

#include "engine/math/Vector.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/scene/Touch.h"

namespace engine {

class ScenePointer {
public:
    static constexpr float DefaultDragThreshold = 10.0f;

    // Pixels a finger may move from its press and still click; the frame loop keeps it at the UI's drag threshold.
    static float DragThreshold() { return dragThreshold_; }
    static void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }

    static void Press(TouchId touch, Vector2 screenPoint);
    static void Move(TouchId touch, Vector2 screenPoint);
    static void Release(TouchId touch, Vector2 screenPoint);
    // The press ends without a click, where the finger was last.
    static void Cancel(TouchId touch);

    // Forgets every press and the threshold.
    static void Reset();

private:
    struct PressState {
        Handle<GameObject> pressed;
        Vector2 pressPosition;
        Vector2 position;
        bool dragged = false;
    };

    static void SendUp(TouchId touch, const PressState& state);

    static inline float dragThreshold_ = DefaultDragThreshold;
    static inline std::map<TouchId, PressState> presses_;
};

}  // namespace engine
