/*
 * Counts an interval down by the frame times it is given and raises the subscribed actions from
 * the tick that uses it up.
 */
#include "core/tick/QuorTimer.h"

#include <exception>
#include <string>
#include <utility>

#include "core/utils/DebugQuor.h"

std::shared_ptr<QuorTimer> QuorTimer::Create(engine::TimeSpan interval) {
    return std::make_shared<QuorTimer>(Key{}, interval);
}

std::shared_ptr<QuorTimer> QuorTimer::Subscribe(std::function<void()> action) {
    events_.Subscribe(std::move(action));
    return shared_from_this();
}

void QuorTimer::DoTick(float deltaTime) {
    if (isDeleted_) return;
    interval_ -= engine::TimeSpan::FromSeconds(deltaTime);
    // With 20 ms left, a 16 ms frame leaves 4 and the next leaves -12, which fires.
    if (interval_.TotalMilliseconds() > 0) return;
    // Set before the raise, so an action that ticks this timer again returns at once.
    isDeleted_ = true;
    try {
        events_.Raise();
    } catch (const std::exception& error) {
        DebugQuor::LogError(std::string("Timer error: ") + error.what());
    }
}
