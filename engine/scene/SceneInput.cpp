/*
 * Keeps the frame's touch list and forwards presses to ScenePointer. BeginFrame must run before a
 * frame's events are fed, since it ages the phases and clears what lasts one frame. A touch event
 * updates the list first and notifies ScenePointer afterwards, so handlers already see the new
 * phase and position.
 */
#include "engine/scene/SceneInput.h"

#include <algorithm>

#include "engine/scene/ScenePointer.h"

namespace engine {
namespace {

bool IsOver(const Touch& touch) { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled; }

}  // namespace

void SceneInput::BeginFrame() {
    // Finished touches go before the loop below, which would otherwise turn them stationary and
    // keep them listed as down.
    std::erase_if(touches_, IsOver);
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
    scrolls_.clear();
    viewDrag_ = {};
}

Touch* SceneInput::Find(TouchId touch) {
    const auto found = std::find_if(touches_.begin(), touches_.end(),
                                    [touch](const Touch& candidate) { return candidate.fingerId == touch; });
    return found == touches_.end() ? nullptr : &*found;
}

void SceneInput::Follow(Touch& touch, Vector2 screenPoint) {
    // Adds up over a frame: moves from x 10 to 13 and then to 18 leave a delta of 8.
    touch.deltaPosition = touch.deltaPosition + (screenPoint - touch.position);
    touch.position = screenPoint;
}

void SceneInput::TouchDown(TouchId touch, Vector2 screenPoint) {
    if (Touch* existing = Find(touch)) {
        if (!IsOver(*existing)) return;
        // Lifted and put down again within one frame: the new press is the one that counts.
        std::erase_if(touches_, [touch](const Touch& candidate) { return candidate.fingerId == touch; });
    }
    touches_.push_back({touch, screenPoint, {}, TouchPhase::Began});
    ScenePointer::Press(touch, screenPoint);
}

void SceneInput::TouchMove(TouchId touch, Vector2 screenPoint) {
    Touch* moving = Find(touch);
    if (!moving || IsOver(*moving)) return;
    Follow(*moving, screenPoint);
    // A finger that lands and moves in one frame stays Began, so readers don't miss the press.
    if (moving->phase != TouchPhase::Began) moving->phase = TouchPhase::Moved;
    ScenePointer::Move(touch, screenPoint);
}

void SceneInput::TouchUp(TouchId touch, Vector2 screenPoint) {
    Touch* lifted = Find(touch);
    if (!lifted || IsOver(*lifted)) return;
    Follow(*lifted, screenPoint);
    // The ended touch stays listed until the next BeginFrame, so this frame's readers can see the
    // lift.
    lifted->phase = TouchPhase::Ended;
    ScenePointer::Release(touch, screenPoint);
}

void SceneInput::CancelTouches() {
    for (Touch& touch : touches_) {
        if (IsOver(touch)) continue;
        touch.phase = TouchPhase::Canceled;
        ScenePointer::Cancel(touch.fingerId);
    }
}

void SceneInput::Scroll(Vector2 screenPoint, float steps) { scrolls_.push_back({screenPoint, steps}); }

void SceneInput::DragView(Vector2 screenDelta) { viewDrag_ = viewDrag_ + screenDelta; }

void SceneInput::Reset() {
    touches_.clear();
    scrolls_.clear();
    viewDrag_ = {};
    ScenePointer::Reset();
}

}  // namespace engine
