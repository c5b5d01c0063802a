#include "engine/view/Animator.h"

#include <algorithm>
#include <utility>

#include "engine/time/Time.h"

namespace engine {

void Animator::SetTrigger(std::string_view name) {
    if (!IsTriggerSet(name)) waitingTriggers_.emplace_back(name);
}

void Animator::ResetTrigger(std::string_view name) {
    std::erase_if(waitingTriggers_, [name](const std::string& trigger) { return trigger == name; });
}

bool Animator::IsTriggerSet(std::string_view name) const {
    return std::find(waitingTriggers_.begin(), waitingTriggers_.end(), name) != waitingTriggers_.end();
}

void Animator::SetMotion(std::string trigger, AnimatorMotion motion) {
    motions_.insert_or_assign(std::move(trigger), std::move(motion));
}

void Animator::Update() {
    if (IsPlaying()) {
        remaining_ -= Time::DeltaTime();
        if (remaining_ <= 0.0f) motionFinished_.Raise(std::exchange(playing_, {}));
    }
    // Taken first: a handler or a motion may set triggers again, which then wait for the next frame.
    for (const std::string& trigger : std::exchange(waitingTriggers_, {})) Start(trigger);
}

void Animator::Start(const std::string& trigger) {
    const auto found = motions_.find(trigger);
    // A copy: the motion may rebind its own trigger while it plays.
    const AnimatorMotion motion = found == motions_.end() ? AnimatorMotion{} : found->second;
    playing_.clear();
    if (motion.play) motion.play(GetGameObject());
    if (motion.duration <= 0.0f) {
        motionFinished_.Raise(trigger);
        return;
    }
    playing_ = trigger;
    remaining_ = motion.duration;
}

}  // namespace engine
