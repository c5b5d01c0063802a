#pragma once
// What a pointer event handler is told. Positions are screen pixels (origin top-left, y down), as the renderer and
// the input use; convert with RectTransform::ScreenToLocalPoint. Only the left mouse button (one finger) drives
// presses, drags and clicks.
#include "engine/math/Vector.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace engine {

enum class PointerButton { Left, Middle, Right };

struct RaycastResult {
    Handle<GameObject> gameObject;  // the topmost raycast target under the pointer; empty when none
    Vector2 screenPosition;
};

struct PointerEventData {
    Vector2 position;       // now
    Vector2 delta;          // since the previous pointer event
    Vector2 pressPosition;  // where the current press began
    Vector2 scrollDelta;    // wheel steps, positive y away from the player
    PointerButton button = PointerButton::Left;
    bool dragging = false;
    // False stops the press from clicking: set once a drag went to another object than the pressed one.
    bool eligibleForClick = false;
    // A drag handler may clear it while the drag is prepared to start dragging on the first movement.
    bool useDragThreshold = true;

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Handle<GameObject> pointerEnter;  // the raycast target the pointer is over
    Handle<GameObject> pointerPress;  // the object that took the press (down handler, else click handler)
    Handle<GameObject> rawPointerPress;  // the raycast target pressed, whether or not it handles presses
    Handle<GameObject> pointerDrag;   // the object that takes the drag
    int clickCount = 0;
};

}  // namespace engine
