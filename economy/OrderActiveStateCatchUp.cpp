// The catch-up of one running order: a tick of any length is cut at the order's own events (a breakdown, a salary
// moment, wear-out, a cycle end, the end of an over-quota run), each step going on from the last one's moment, so a
// player away for days gets what being there gives.
#include <fmt/format.h>

#include <exception>

#include "core/Singleton.h"
#include "core/utils/DebugQuor.h"
#include "economy/OrderActiveState.h"

namespace {

// The running span for the steps of one catch-up; the previous one back however it ends.
class SpanScope {
public:
    SpanScope(const OrderActiveState::Span& span, const OrderActiveState::Span*& slot)
        : slot_(slot), previous_(slot) {
        slot_ = &span;
    }
    ~SpanScope() { slot_ = previous_; }
    SpanScope(const SpanScope&) = delete;
    SpanScope& operator=(const SpanScope&) = delete;

private:
    const OrderActiveState::Span*& slot_;
    const OrderActiveState::Span* previous_;
};

}  // namespace

engine::DateTime OrderActiveState::Now() { return span_ ? moment_ : Singleton::CurrentDateTime(); }

void OrderActiveState::SetMoment(double orderSeconds, double spanSeconds) {
    if (!span_) return;
    moment_ = orderSeconds >= spanSeconds ? span_->until : span_->scale->WallAfter(stepFrom_, orderSeconds);
}

void OrderActiveState::AdvanceTo(engine::DateTime until, const OrderTimeScale& scale) {
    try {
        const Span span{&scale, until};
        const SpanScope scope(span, span_);
        moment_ = until;
        dateTimeNow = until;
        if (lastTickTime.Ticks() == 0) {
            lastTickTime = until;
            return;
        }
        // Kept alive through a cancellation, which drops the running list's hold.
        const auto keepAlive = weak_from_this().lock();
        for (int event = 0; event < MAX_EVENTS_PER_ADVANCE; ++event) {
            const double a = scale.OrderSeconds(lastTickTime, until);
            const double pre = processedTime;
            moment_ = until;
            // A status change inside the step may move lastTickTime; the step is measured from where it began.
            stepFrom_ = lastTickTime;
            // Most ticks of most orders hold no event: only the arithmetic of the advance.
            if (AdvanceQuietly(a)) {
                lastTickTime = until;
                return;
            }
            // A clock set back adds nothing and times on from the new time.
            if (a > 0.0) processedTime += a;
            Update(a, pre);
            const double advanced = processedTime - pre;
            // Spent, stopped or stuck at an event that changed nothing: the rest of the span waits for the next tick.
            if (!(a > 0.0) || !(advanced > 0.0) || advanced >= a || curStatus != Status::Process) {
                lastTickTime = until;
                return;
            }
            lastTickTime = scale.WallAfter(stepFrom_, advanced);
            if (!(lastTickTime < until)) {
                lastTickTime = until;
                return;
            }
        }
        DebugQuor::LogWarning(fmt::format("OrderActiveState.AdvanceTo() | {0}: more than {1} events in one tick",
                                          OrderId(), MAX_EVENTS_PER_ADVANCE));
        lastTickTime = until;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("OrderActiveState.AdvanceTo() | {0}", error.what()));
        lastTickTime = until;
    }
}
