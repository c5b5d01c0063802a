#include "engine/tween/TweenRunner.h"

#include "engine/object/GameObject.h"
#include "engine/object/SceneTable.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenScheduler.h"

namespace engine {

void TweenRunner::Ensure() {
    if (current_) return;
    // Made straight in the scene of surviving objects, so a tween started while a template is built still runs.
    const SceneTable::TargetScope persistent(SceneTable::kPersistentScene);
    current_ = GameObject::Create(kObjectName).AddComponent<TweenRunner>();
}

void TweenRunner::LateUpdate() { TweenScheduler::Advance(Time::DeltaTime(), Time::FrameCount()); }

void TweenRunner::OnDestroy() { TweenScheduler::Reset(); }

}  // namespace engine
