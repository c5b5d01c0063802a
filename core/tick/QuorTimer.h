#pragma once
// A one-shot countdown: when the frame times it is given add up to its interval, its actions run once, in the
// order they subscribed. Counted in whole milliseconds, so each frame's time is rounded to the millisecond first.
#include <functional>
#include <memory>

#include "engine/object/Event.h"
#include "engine/time/TimeSpan.h"

class QuorTimer final : public std::enable_shared_from_this<QuorTimer> {
    struct Key {};

public:
    static std::shared_ptr<QuorTimer> Create(engine::TimeSpan interval);
    QuorTimer(Key, engine::TimeSpan interval) : interval_(interval) {}

    // The same timer, so that creation and subscription chain.
    std::shared_ptr<QuorTimer> Subscribe(std::function<void()> action);
    // A failing action is logged and the actions after it do not run; the timer is spent either way.
    void DoTick(float deltaTime);
    // Cancels: the actions never run.
    void Dispose() { isDeleted_ = true; }

    // What is still to run.
    engine::TimeSpan Interval() const { return interval_; }
    // Fired or cancelled; the controller drops it on its next frame.
    bool IsDeleted() const { return isDeleted_; }

private:
    engine::TimeSpan interval_;
    bool isDeleted_ = false;
    engine::Event<> events_;
};
