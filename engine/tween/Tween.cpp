/*
 * Turns a position in seconds into progress within a loop, eases it and hands it to the subclass
 * through Apply. Positions run through the delay first, then through the loops. begun_ and
 * finished_ keep Begin and the completion callback to one run each, even when a sequence seeks
 * back and forth.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/object/Object.h"

namespace engine {

// Ids start at 1, so the 0 of a default handle matches no tween.
Tween::Tween(float duration) : id_(++lastId_) { SetDuration(duration); }

void Tween::SetDuration(float seconds) { duration_ = std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0.0f; }

void Tween::SetDelay(float seconds) { delay_ = std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0.0f; }

void Tween::SetLoops(int loops, LoopType type) {
    loops_ = loops == 0 ? 1 : loops;
    loopType_ = type;
}

void Tween::SetLink(const Object& target) {
    link_ = target.Id();
    linked_ = true;
}

float Tween::Span() const {
    if (EndsForever()) return std::numeric_limits<float>::infinity();
    return delay_ + duration_ * static_cast<float>(std::max(loops_, 1));
}

float Tween::LoopProgress(float time) const {
    // With a duration of 2, time 3.5 is loop 1 at 0.75, which a yoyo shows as 0.25. Seek finishes
    // a zero duration earlier, so there is no division by zero.
    const float loop = std::floor(time / duration_);
    const float progress = time / duration_ - loop;
    const bool backwards = loopType_ == LoopType::Yoyo && std::fmod(loop, 2.0f) == 1.0f;
    return backwards ? 1.0f - progress : progress;
}

float Tween::EndProgress() const {
    // A yoyo that ran an even number of loops is back where it started.
    return loopType_ == LoopType::Yoyo && loops_ > 0 && loops_ % 2 == 0 ? 0.0f : 1.0f;
}

void Tween::BeginOnce() {
    if (begun_) return;
    begun_ = true;
    Begin();
}

void Tween::Finish() {
    if (finished_) return;
    finished_ = true;
    if (onComplete_) onComplete_();
}

void Tween::Seek(float position) {
    position_ = std::max(position, 0.0f);
    if (position_ < delay_) return;
    BeginOnce();
    const float time = position_ - delay_;
    // The end needs its own case: a single loop of 1 s at time 1 would otherwise read as loop 1 at
    // progress 0, the start value.
    if (time >= Span() - delay_) {
        Apply(Eased(ease_, EndProgress()));
        Finish();
        return;
    }
    Apply(Eased(ease_, LoopProgress(time)));
}

void Tween::Complete() {
    BeginOnce();
    if (!EndsForever()) position_ = Span();
    Apply(Eased(ease_, EndProgress()));
    Finish();
}

}  // namespace engine
