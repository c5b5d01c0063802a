#pragma once
// A handle to a running sequence, with the calls that build its timeline. A tween given to it must not have
// moved yet (made this frame); from then on the sequence owns it and the tween's own handle reads as done.
//     SequenceHandle flight = Tweens::Sequence();
//     flight.Append(Tweens::MoveTo(icon, target, 1.0f)).Join(Tweens::FadeTo(image, 0.0f, 0.1f));
//     flight.Append(Tweens::ScaleTo(icon, {0, 0, 0}, 0.5f));
#include "engine/tween/TweenHandle.h"

namespace engine {

class SequenceHandle : public TweenHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::uint64_t id) : TweenHandle(id) {}

    // Refused (logged) for a tween that already moved or loops forever, and once the sequence has begun.
    SequenceHandle& Append(TweenHandle step);
    SequenceHandle& Join(TweenHandle step);
    SequenceHandle& AppendInterval(float seconds);
};

}  // namespace engine
