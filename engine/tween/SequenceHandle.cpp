/*
 * Builds a sequence by id: each call looks it up in the scheduler, moves a checked step out of
 * there into it, and returns the handle for chaining. A refused step stays with the scheduler and
 * goes on running by itself.
 */
#include "engine/tween/SequenceHandle.h"

#include <memory>

#include "engine/log/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenScheduler.h"

namespace engine {
namespace {

// The cast gives nullptr for another kind of tween as well as for an unknown id.
Sequence* FindSequence(std::uint64_t id) { return dynamic_cast<Sequence*>(TweenScheduler::Find(id)); }

// The step, taken from the scheduler when the sequence may have it.
std::unique_ptr<Tween> TakeStep(Sequence& sequence, TweenHandle step) {
    const Tween* candidate = TweenScheduler::Find(step.Id());
    if (!candidate || candidate == &sequence || candidate->Position() > 0.0f) {
        Log::Warning("Sequence: a step must be another running tween that has not moved yet");
        return nullptr;
    }
    if (!sequence.CanTake(*candidate)) return nullptr;
    // Take may shift the scheduler's entries, but sequence stays valid because the entries hold
    // tweens by pointer.
    return TweenScheduler::Take(step.Id());
}

}  // namespace

SequenceHandle& SequenceHandle::Append(TweenHandle step) {
    if (Sequence* sequence = FindSequence(Id()))
        if (std::unique_ptr<Tween> taken = TakeStep(*sequence, step)) sequence->Append(std::move(taken));
    return *this;
}

SequenceHandle& SequenceHandle::Join(TweenHandle step) {
    if (Sequence* sequence = FindSequence(Id()))
        if (std::unique_ptr<Tween> taken = TakeStep(*sequence, step)) sequence->Join(std::move(taken));
    return *this;
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
    if (Sequence* sequence = FindSequence(Id())) sequence->AppendInterval(seconds);
    return *this;
}

}  // namespace engine
