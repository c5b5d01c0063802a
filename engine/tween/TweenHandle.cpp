/*
 * Forwards settings and commands to the tween with the stored id. The id is looked up anew on each
 * call, so no pointer is left behind when a tween ends or changes owner.
 */
#include "engine/tween/TweenHandle.h"

#include <utility>

#include "engine/tween/TweenScheduler.h"

namespace engine {

template <class Change>
TweenHandle& TweenHandle::Configure(Change change) {
    if (Tween* tween = TweenScheduler::Find(id_)) change(*tween);
    return *this;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    return Configure([ease](Tween& tween) { tween.SetEase(ease); });
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    return Configure([seconds](Tween& tween) { tween.SetDelay(seconds); });
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    return Configure([loops, type](Tween& tween) { tween.SetLoops(loops, type); });
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    // Capturing by reference works because Configure runs the lambda before it returns, and it
    // lets the callback be moved into the tween.
    return Configure([&callback](Tween& tween) { tween.SetOnComplete(std::move(callback)); });
}

TweenHandle& TweenHandle::SetLink(const Object& target) {
    return Configure([&target](Tween& tween) { tween.SetLink(target); });
}

// Going through the scheduler lets a tween be killed from inside a callback, since removal waits
// for the running walk.
void TweenHandle::Kill() { TweenScheduler::Kill(id_, false); }

void TweenHandle::Complete() { TweenScheduler::Kill(id_, true); }

bool TweenHandle::IsActive() const { return TweenScheduler::Find(id_) != nullptr; }

}  // namespace engine
