/*
 * Turns finger presses into down, up and click calls on scene objects. Press raycasts and stores
 * the object per finger, Move updates that record, and Release or Cancel removes it and sends the
 * up. A press that hits no collider stores no record, so its later moves and lift are ignored.
 * Each event looks for its handlers anew, so down and click may reach different ancestors.
 */
#include "engine/scene/ScenePointer.h"

#include <exception>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/scene/Collider2D.h"
#include "engine/scene/Physics2D.h"
#include "engine/scene/SceneInputHandlers.h"

namespace engine {
namespace {

// The handler interfaces don't derive from Component, so each component is cross-cast to find out
// whether it implements one.
template <class Handler>
std::vector<Handler*> EnabledHandlers(const GameObject& object) {
    std::vector<Handler*> handlers;
    for (Component* component : object.GetComponents<Component>())
        if (auto* handler = dynamic_cast<Handler*>(component); handler && component->IsActiveAndEnabled())
            handlers.push_back(handler);
    return handlers;
}

// Delivers to the nearest object at or above `start` that takes the event.
template <class Handler, class Call>
void ExecuteHierarchy(GameObject* start, Call call) {
    for (GameObject* object = start; object; object = object->Parent()) {
        const std::vector<Handler*> handlers = EnabledHandlers<Handler>(*object);
        if (handlers.empty()) continue;
        for (Handler* handler : handlers) {
            try {
                call(*handler);
            } catch (const std::exception& error) {
                Log::Error("Scene pointer handler on '" + object->Name() + "' failed: " + error.what());
            }
        }
        return;
    }
}

GameObject* ObjectUnder(Vector2 screenPoint) {
    const RaycastHit2D hit = Physics2D::Raycast(screenPoint);
    return hit ? &hit.collider->GetGameObject() : nullptr;
}

}  // namespace

void ScenePointer::Press(TouchId touch, Vector2 screenPoint) {
    GameObject* pressed = ObjectUnder(screenPoint);
    if (!pressed) return;
    // Recorded even when nothing takes the down, since an up or click handler may still exist.
    presses_[touch] = {pressed, screenPoint, screenPoint, false};
    const ScenePointerEventData data{touch, screenPoint, screenPoint, pressed};
    ExecuteHierarchy<IScenePointerDownHandler>(pressed, [&data](auto& handler) { handler.OnScenePointerDown(data); });
}

void ScenePointer::Move(TouchId touch, Vector2 screenPoint) {
    const auto found = presses_.find(touch);
    if (found == presses_.end()) return;
    PressState& state = found->second;
    state.position = screenPoint;
    // Dragged never goes back to false: with a threshold of 10, straying 12 pixels and returning
    // still rules out the click, while exactly 10 is allowed.
    if ((screenPoint - state.pressPosition).Magnitude() > dragThreshold_) state.dragged = true;
}

void ScenePointer::Release(TouchId touch, Vector2 screenPoint) {
    // Counts the final stretch, so a lift far from the last move still registers as a drag.
    Move(touch, screenPoint);
    const auto found = presses_.find(touch);
    if (found == presses_.end()) return;
    // Copied and removed before handlers run, so one that starts or resets presses can't disturb
    // this release.
    const PressState state = found->second;
    presses_.erase(found);
    SendUp(touch, state);
    // Read after the up handlers, which may have destroyed the object.
    GameObject* pressed = state.pressed.Get();
    if (!pressed || state.dragged || ObjectUnder(screenPoint) != pressed) return;
    const ScenePointerEventData data{touch, screenPoint, state.pressPosition, pressed};
    ExecuteHierarchy<IScenePointerClickHandler>(pressed, [&data](auto& handler) { handler.OnScenePointerClick(data); });
}

void ScenePointer::Cancel(TouchId touch) {
    const auto found = presses_.find(touch);
    if (found == presses_.end()) return;
    const PressState state = found->second;
    presses_.erase(found);
    SendUp(touch, state);
}

void ScenePointer::SendUp(TouchId touch, const PressState& state) {
    GameObject* pressed = state.pressed.Get();
    if (!pressed) return;
    const ScenePointerEventData data{touch, state.position, state.pressPosition, pressed};
    ExecuteHierarchy<IScenePointerUpHandler>(pressed, [&data](auto& handler) { handler.OnScenePointerUp(data); });
}

void ScenePointer::Reset() {
    dragThreshold_ = DefaultDragThreshold;
    presses_.clear();
}

}  // namespace engine
