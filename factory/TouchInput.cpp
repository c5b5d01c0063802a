/*
 * Turns each frame's touches into messages to the objects under them. A touch's screen point
 * becomes a world point, the collider there gives the object, and the touch's phase picks the
 * message. The objects hit are kept in touchList; comparing it with the list of the previous frame
 * that had touches shows which objects were left, and those get ON_TOUCH_EXIT.
 */
#include "factory/TouchInput.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "core/utils/DebugQuor.h"
#include "engine/scene/Camera2D.h"
#include "engine/scene/Physics2D.h"
#include "engine/scene/SceneInput.h"
#include "factory/CamController.h"

namespace {

std::string_view MessageOf(engine::TouchPhase phase) {
    switch (phase) {
        case engine::TouchPhase::Began:
            return TouchInput::ON_TOUCH_DOWN;
        case engine::TouchPhase::Ended:
            return TouchInput::ON_TOUCH_UP;
        case engine::TouchPhase::Canceled:
            return TouchInput::ON_TOUCH_EXIT;
        default:
            return TouchInput::ON_TOUCH_STAY;
    }
}

}  // namespace

void TouchInput::Update() {
    try {
        const auto& touches = engine::SceneInput::Touches();
        const engine::Camera2D* camera = CamController::MainCam();
        if (touches.empty() || !camera) return;
        touchesOld = std::move(touchList);
        // A moved-from vector has no specified content, so it is emptied before being filled
        // again.
        touchList.clear();
        for (const engine::Touch& touch : touches) {
            const engine::Vector3 point = camera->ScreenToWorldPoint(touch.position);
            engine::Collider2D* collider = engine::Physics2D::OverlapPoint({point.x, point.y});
            // A finger over no collider adds nothing to touchList, which is how the loop below
            // notices that it slid off an object.
            if (!collider) continue;
            hit = *collider;
            engine::GameObject& object = collider->GetGameObject();
            touchList.emplace_back(object);
            Send(object, MessageOf(touch.phase));
        }
        for (const auto& old : touchesOld) {
            engine::GameObject* object = old.Get();
            if (object && std::ranges::none_of(touchList, [object](const auto& now) { return now.Get() == object; }))
                Send(*object, ON_TOUCH_EXIT);
        }
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("TouchInput.Update() | {0}", error.what()));
    }
}

void TouchInput::Send(engine::GameObject& object, std::string_view message) {
    for (IReceiver* receiver : object.GetComponents<IReceiver>()) receiver->OnTouchMessage(message, 0);
}
