/*
 * Places tweens on one time axis and seeks each to its local time whenever the sequence itself is
 * applied. The sequence is a tween too, so its progress times its duration is the time on that
 * axis. Adding steps stretches the duration, and lastStart_ keeps the start that Join reuses.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/log/Log.h"

namespace engine {

Sequence::Sequence() : Tween(0.0f) { SetEase(Ease::Linear); }

bool Sequence::CanTake(const Tween& step) const {
    if (HasBegun()) {
        Log::Warning("Sequence: a step added after the sequence began is ignored");
        return false;
    }
    // An infinite span would reach SetDuration, which turns it into 0.
    if (!std::isfinite(step.Span())) {
        Log::Warning("Sequence: a step that loops forever is ignored");
        return false;
    }
    return true;
}

void Sequence::Insert(std::unique_ptr<Tween> step, float start) {
    // Joining a 0.5 s step at 1 s to a 2 s timeline keeps 2 s. Span is read before the step is
    // moved from.
    SetDuration(std::max(Duration(), start + step->Span()));
    lastStart_ = start;
    steps_.push_back({std::move(step), start});
}

void Sequence::Append(std::unique_ptr<Tween> step) { Insert(std::move(step), Duration()); }

void Sequence::Join(std::unique_ptr<Tween> step) { Insert(std::move(step), lastStart_); }

void Sequence::AppendInterval(float seconds) {
    if (HasBegun()) {
        Log::Warning("Sequence: an interval added after the sequence began is ignored");
        return;
    }
    // A Join after a pause therefore starts together with the pause.
    lastStart_ = Duration();
    SetDuration(Duration() + std::max(seconds, 0.0f));
}

void Sequence::Apply(float easedProgress) {
    const float time = easedProgress * Duration();
    for (Step& step : steps_) {
        Tween& tween = *step.tween;
        if (tween.LinkBroken()) continue;
        const float local = std::clamp(time - step.start, 0.0f, tween.Span());
        // Steps not reached yet stay untouched, and finished ones do not write their end value again over a later
        // step of the same property.
        if (local == tween.Position() && (tween.IsFinished() || time < step.start)) continue;
        tween.Seek(local);
    }
}

}  // namespace engine
