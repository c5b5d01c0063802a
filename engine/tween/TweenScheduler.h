#pragma once
// Keeps every running tween and moves them once a frame (TweenRunner calls Advance). A tween added during a frame
// first moves on the next one, so it always starts from a whole frame. Tweens whose linked object is gone are
// dropped without completing. A callback or setter that throws is logged and ends its tween only.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/object/LifeTable.h"
#include "engine/tween/Tween.h"

namespace engine {

class TweenScheduler {
public:
    // Takes the tween and makes sure a runner exists to move it.
    static std::uint64_t Add(std::unique_ptr<Tween> tween);
    // A tween still running, or nullptr.
    static Tween* Find(std::uint64_t id);
    // Hands a running tween over to its new owner (a sequence); nullptr when there is none.
    static std::unique_ptr<Tween> Take(std::uint64_t id);
    // With `complete` the tween jumps to its end first, callbacks included.
    static void Kill(std::uint64_t id, bool complete);
    // Every tween linked to the target; returns how many.
    static int KillLinkedTo(ObjectId target, bool complete);
    static std::size_t RunningCount();

    // Moves every tween added before `frame` by `seconds`.
    static void Advance(float seconds, std::int64_t frame);
    // Forgets every tween; no callbacks run.
    static void Reset();

private:
    struct Entry {
        std::unique_ptr<Tween> tween;
        std::int64_t addedFrame;
        bool ended = false;  // finished, killed or taken; removed once no walk runs
    };

    static Entry* FindEntry(std::uint64_t id);
    static void End(Entry& entry, bool complete);
    static void Step(std::size_t index, float seconds);
    static void RemoveEnded();

    static inline std::vector<Entry> entries_;
    static inline int walkDepth_ = 0;
};

}  // namespace engine
