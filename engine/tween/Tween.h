#pragma once
// One animation over time: after its delay it runs its duration once per loop, feeding the eased progress of the
// loop to Apply. Loops restart from the start or run back and forth (yoyo); a negative loop count never ends.
// Start values are taken when the tween begins, after its delay, so a tween queued behind another starts from
// where that one left off. A tween may be linked to an object; once that object is destroyed the tween is dropped
// without completing.
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/object/LifeTable.h"
#include "engine/tween/Ease.h"

namespace engine {

class Object;

enum class LoopType { Restart, Yoyo };

class Tween {
public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    std::uint64_t Id() const { return id_; }

    // Settings: meant for before the tween begins; changing them later moves it to where the new timing says.
    engine::Ease GetEase() const { return ease_; }
    void SetEase(engine::Ease ease) { ease_ = ease; }
    float Delay() const { return delay_; }
    // Negative delays count as none.
    void SetDelay(float seconds);
    int Loops() const { return loops_; }
    // A count of 0 counts as 1; a negative count loops forever.
    void SetLoops(int loops, LoopType type = LoopType::Restart);
    void SetOnComplete(std::function<void()> callback) { onComplete_ = std::move(callback); }
    void SetLink(const Object& target);
    // Linked, and the object is gone.
    bool LinkBroken() const { return linked_ && !LifeTable::IsAlive(link_); }
    bool IsLinkedTo(ObjectId target) const { return linked_ && link_ == target; }

    // Seconds of one loop.
    float Duration() const { return duration_; }
    // Delay and every loop; infinite when it loops forever.
    float Span() const;
    // Seconds since the tween was made, delay included.
    float Position() const { return position_; }
    bool HasBegun() const { return begun_; }
    // Reached its end (or was completed) and ran its completion callback.
    bool IsFinished() const { return finished_; }

    // Shows the tween as it is `position` seconds after it was made; reaching the end for the first time finishes
    // it and runs the completion callback. Going back (inside a sequence) shows earlier values again.
    void Seek(float position);
    void Advance(float seconds) { Seek(position_ + seconds); }
    // Jumps to the end at once; a tween that loops forever stops where a forward loop ends.
    void Complete();

protected:
    explicit Tween(float duration);

    void SetDuration(float seconds);
    // Takes the start values; called once, when the delay is over.
    virtual void Begin() {}
    virtual void Apply(float easedProgress) = 0;

private:
    // Linear progress within the current loop for `time` seconds after the delay.
    float LoopProgress(float time) const;
    float EndProgress() const;
    bool EndsForever() const { return loops_ < 0 && duration_ > 0.0f; }
    void BeginOnce();
    void Finish();

    static inline std::uint64_t lastId_ = 0;

    std::uint64_t id_;
    float duration_ = 0.0f;
    float delay_ = 0.0f;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    engine::Ease ease_ = engine::Ease::OutQuad;
    std::function<void()> onComplete_;
    ObjectId link_;
    bool linked_ = false;
    float position_ = 0.0f;
    bool begun_ = false;
    bool finished_ = false;
};

}  // namespace engine
