/*
 * Turns pointer events into scene touches, scrolls and view drags, and remembers which presses
 * began on the scene. Route takes the answer of StartsOverUi as overUi, which counts only for
 * presses and wheel turns. Moves and releases go by the remembered presses instead, so a drag
 * begun on the scene carries on across the UI.
 */
#include "engine/app/SceneInputRouter.h"

#include "engine/scene/SceneInput.h"
#include "engine/ui/EventSystem.h"

namespace engine {

bool SceneInputRouter::StartsOverUi(const InputEvent& event) {
    switch (event.type) {
        case InputEvent::Type::MouseDown:
        case InputEvent::Type::Wheel:
        case InputEvent::Type::FingerDown: return EventSystem::Raycast(event.position).gameObject != nullptr;
        default: return false;
    }
}

void SceneInputRouter::Route(const InputEvent& event, bool overUi) {
    switch (event.type) {
        case InputEvent::Type::MouseDown:
        case InputEvent::Type::MouseUp:
        case InputEvent::Type::MouseMove:
            // Without this test a finger would touch the scene twice, once under its own id and
            // once as MouseTouch.
            if (!event.fromTouch) RouteMouse(event, overUi);
            break;
        case InputEvent::Type::Wheel:
            if (!overUi) SceneInput::Scroll(event.position, event.wheel.y);
            break;
        case InputEvent::Type::FingerDown:
        case InputEvent::Type::FingerUp:
        case InputEvent::Type::FingerMove: RouteFinger(event, overUi); break;
        case InputEvent::Type::KeyDown:
        case InputEvent::Type::KeyUp:
        case InputEvent::Type::Text: break;
    }
}

void SceneInputRouter::RouteMouse(const InputEvent& event, bool overUi) {
    const bool left = event.button == MouseButton::Left;
    // The left button also lands on slot 0, which belongs to the middle button, so the code below
    // writes through this reference only when the button is not the left one.
    bool& viewButton = viewButtons_[event.button == MouseButton::Right ? 1 : 0];
    switch (event.type) {
        case InputEvent::Type::MouseDown:
            if (overUi) return;
            if (left) {
                mouseOnScene_ = true;
                SceneInput::TouchDown(SceneInput::MouseTouch, event.position);
            } else {
                viewButton = true;
                // The first drag is measured from here: a press at (100, 50) and a move to (104,
                // 50) drag the view by (4, 0).
                lastViewPoint_ = event.position;
            }
            break;
        case InputEvent::Type::MouseUp:
            // A release is passed on only for a press that the scene received.
            if (left && mouseOnScene_) SceneInput::TouchUp(SceneInput::MouseTouch, event.position);
            if (left) mouseOnScene_ = false;
            if (!left) viewButton = false;
            break;
        default:
            if (mouseOnScene_) SceneInput::TouchMove(SceneInput::MouseTouch, event.position);
            // With both buttons held the view still moves once for each event.
            if (viewButtons_[0] || viewButtons_[1]) SceneInput::DragView(event.position - lastViewPoint_);
            lastViewPoint_ = event.position;
            break;
    }
}

void SceneInputRouter::RouteFinger(const InputEvent& event, bool overUi) {
    const bool onScene = fingersOnScene_.contains(event.finger);
    switch (event.type) {
        case InputEvent::Type::FingerDown:
            // A second down of a finger that is already on the scene is dropped, so the scene gets
            // one down for each up.
            if (overUi || onScene) return;
            fingersOnScene_.insert(event.finger);
            SceneInput::TouchDown(event.finger, event.position);
            break;
        case InputEvent::Type::FingerUp:
            if (!onScene) return;
            fingersOnScene_.erase(event.finger);
            SceneInput::TouchUp(event.finger, event.position);
            break;
        default:
            if (onScene) SceneInput::TouchMove(event.finger, event.position);
            break;
    }
}

// Forgetting the presses here also keeps a late move or release from reaching touches that were
// cancelled.
void SceneInputRouter::CancelPresses() {
    SceneInput::CancelTouches();
    mouseOnScene_ = false;
    viewButtons_[0] = viewButtons_[1] = false;
    fingersOnScene_.clear();
}

}  // namespace engine
