#pragma once
// The player's input on the scene, as of this frame: the fingers down (the left mouse button is one too), wheel
// turns and the drag of the desktop's view buttons (right and middle). Only input the UI did not take arrives
// here; the frame loop feeds it after the UI had its turn. Presses are passed on to ScenePointer as they arrive.
// Main thread only.
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Touch.h"

namespace engine {

struct ScrollInput {
    Vector2 position;  // screen pixels
    float steps = 0.0f;  // positive away from the player

    friend bool operator==(const ScrollInput&, const ScrollInput&) = default;
};

class SceneInput {
public:
    // The finger the left mouse button stands for.
    static constexpr TouchId MouseTouch = -1;

    // Lifted and cancelled fingers go, the others become stationary; wheel turns and the view drag are forgotten.
    static void BeginFrame();

    // A finger already down, or not down, is ignored where it makes no sense.
    static void TouchDown(TouchId touch, Vector2 screenPoint);
    static void TouchMove(TouchId touch, Vector2 screenPoint);
    static void TouchUp(TouchId touch, Vector2 screenPoint);
    // Every finger down is cancelled (the window lost the input and will not report their lifting).
    static void CancelTouches();
    static void Scroll(Vector2 screenPoint, float steps);
    static void DragView(Vector2 screenDelta);

    // In the order the fingers went down.
    static const std::vector<Touch>& Touches() { return touches_; }
    static int TouchCount() { return static_cast<int>(touches_.size()); }
    static const std::vector<ScrollInput>& Scrolls() { return scrolls_; }
    // The view buttons' movement this frame.
    static Vector2 ViewDrag() { return viewDrag_; }

    // No fingers, no wheel, no drag, no presses.
    static void Reset();

private:
    static Touch* Find(TouchId touch);
    static void Follow(Touch& touch, Vector2 screenPoint);

    static inline std::vector<Touch> touches_;
    static inline std::vector<ScrollInput> scrolls_;
    static inline Vector2 viewDrag_;
};

}  // namespace engine
