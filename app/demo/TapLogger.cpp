#include "app/demo/TapLogger.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/tween/Tweens.h"

namespace joinery::demo {
namespace {

constexpr engine::Vector3 BounceScale{1.06f, 1.06f, 1.0f};
constexpr float BounceSeconds = 0.08f;

}  // namespace

void TapLogger::OnScenePointerClick(const engine::ScenePointerEventData&) {
    engine::GameObject& object = GetGameObject();
    engine::Log::Info("Tapped " + object.Name());
    // Kills a bounce still running, so repeated taps never leave the object grown.
    engine::Tweens::Kill(object, true);
    engine::Tweens::ScaleTo(object, BounceScale, BounceSeconds).SetLoops(2, engine::LoopType::Yoyo);
}

}  // namespace joinery::demo
