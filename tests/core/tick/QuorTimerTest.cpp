// One-shot countdowns: whole-millisecond sums of frame times, their actions, cancelling, and the controller's walk.
#include "core/tick/QuorTimer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/tick/TimerController.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectFind.h"
#include "tests/support/GameTest.h"

namespace core::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drives countdown timers in two ways: by calling DoTick directly with a frame time, and by
// stepping frames so that the controller ticks the timers in its list. Actions made by Record
// append names to a shared list, whose content and order show what fired. The controller spends
// two frames on starting and settling, so tests that need exact timing let these pass first.
constexpr float SixtiethOfASecond = 1.0f / 60.0f;

class QuorTimerTest : public joinery::testing::GameTest {
protected:
    std::function<void()> Record(std::string name) {
        // The action keeps a pointer to the fixture, so it must not run after the test has ended.
        return [this, name] { calls.push_back(name); };
    }

    // The controller's own start and settling frames, after which it ticks on every frame.
    void StartController() {
        engine::GameObject::Create("timers").AddComponent<TimerController>();
        Step(0);
        Step(0);
    }

    std::vector<std::string> calls;
};

TEST_F(QuorTimerTest, FiresOnceWhenTheFrameTimesRoundedToWholeMillisecondsReachTheInterval) {
    // Each sixtieth of a second counts as 17 ms, so three seconds are reached after 177 frames, not 180.
    const auto timer = QuorTimer::Create(engine::TimeSpan::FromSeconds(3))->Subscribe(Record("fired"));
    // 1000 / 60 is 16.67 ms, rounded to 17. After 176 frames that makes 2992 ms of the 3000, which
    // leaves the 8 ms checked below.
    for (int frame = 0; frame < 176; ++frame) timer->DoTick(SixtiethOfASecond);
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_EQ(timer->Interval(), engine::TimeSpan::FromMilliseconds(8));

    // Frame 177 brings the sum to 3009 ms; passing the interval is enough, it need not be hit
    // exactly.
    timer->DoTick(SixtiethOfASecond);
    EXPECT_THAT(calls, ElementsAre("fired"));
    EXPECT_TRUE(timer->IsDeleted());

    timer->DoTick(SixtiethOfASecond);
    EXPECT_THAT(calls, ElementsAre("fired"));
}

TEST_F(QuorTimerTest, RunsItsActionsInSubscriptionOrderAndAFailingOneStopsTheRestAndIsLogged) {
    // Subscribe hands the timer back, so several actions can be chained onto one countdown.
    const auto timer = QuorTimer::Create(engine::TimeSpan::FromMilliseconds(10))
                           ->Subscribe(Record("first"))
                           ->Subscribe([] { throw std::runtime_error("no store"); })
                           ->Subscribe(Record("third"));
    // Ten milliseconds against an interval of ten: the timer fires when nothing is left, not only
    // once the interval has been exceeded.
    timer->DoTick(0.010f);
    EXPECT_THAT(calls, ElementsAre("first"));
    EXPECT_TRUE(log.Contains("Timer error: no store"));
    // A failed action still spends the timer, so the error cannot come back on every later frame.
    EXPECT_TRUE(timer->IsDeleted());
}

TEST_F(QuorTimerTest, ADisposedTimerNeverRunsItsActions) {
    const auto timer = QuorTimer::Create(engine::TimeSpan::FromMilliseconds(10))->Subscribe(Record("fired"));
    timer->Dispose();
    // A hundred times the interval, so only the disposal can keep the action from running.
    timer->DoTick(1.0f);
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_TRUE(timer->IsDeleted());
}

TEST_F(QuorTimerTest, TheControllerTicksOnEveryFrameAfterItsFirstAndDropsSpentTimersOnTheNextFrame) {
    TimerController& controller = engine::GameObject::Create("timers").AddComponent<TimerController>();
    const auto timer = TimerController::Timer(engine::TimeSpan::FromMilliseconds(500))->Subscribe(Record("fired"));
    Step(0.5f);  // start
    Step(0.5f);  // settling
    EXPECT_THAT(calls, IsEmpty());
    // Two half-second frames have passed, yet the full 500 ms remain: frames before the
    // controller's first tick are not counted.
    EXPECT_EQ(timer->Interval(), engine::TimeSpan::FromMilliseconds(500));

    Step(0.5f);
    EXPECT_THAT(calls, ElementsAre("fired"));
    // One owner is the local variable, the other the controller's list. The spent timer leaves the
    // list only in the next frame, which brings the count down to 1.
    EXPECT_EQ(timer.use_count(), 2);  // still in the controller's list this frame
    Step(0.5f);
    EXPECT_EQ(timer.use_count(), 1);
    EXPECT_EQ(TimerController::Instance(), &controller);
}

TEST_F(QuorTimerTest, ATimerMadeByAnActionIsTickedInTheSameWalk) {
    StartController();
    // The inner timer joins the list while the controller is walking it, and is given the same 100
    // ms frame, so it fires at once. The walk has to cope with a list that grows under it.
    TimerController::Timer(engine::TimeSpan::FromMilliseconds(100))->Subscribe([this] {
        calls.push_back("outer");
        TimerController::Timer(engine::TimeSpan::FromMilliseconds(100))->Subscribe(Record("inner"));
    });
    Step(0.1f);
    EXPECT_THAT(calls, ElementsAre("outer", "inner"));
}

TEST_F(QuorTimerTest, ATimerCancelledByAnEarlierOneInTheSameFrameDoesNotFire) {
    StartController();
    // Declared before the first timer because that timer's action refers to it; it is filled in
    // before the frame in which the action runs.
    std::shared_ptr<QuorTimer> later;
    // Made first and so walked first. Both timers are due in the same frame, and the disposal must
    // count although the second would have fired moments later.
    TimerController::Timer(engine::TimeSpan::FromMilliseconds(100))->Subscribe([&later] { later->Dispose(); });
    later = TimerController::Timer(engine::TimeSpan::FromMilliseconds(100))->Subscribe(Record("later"));
    Step(0.1f);
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(QuorTimerTest, WithoutAControllerATimerIsMadeButNeverRuns) {
    const auto timer = TimerController::Timer(engine::TimeSpan::FromMilliseconds(100))->Subscribe(Record("fired"));
    // Ten frames of 100 ms, each long enough to finish the countdown, but nothing ticks the timer,
    // so it stays unspent and undeleted.
    for (int frame = 0; frame < 10; ++frame) Step(0.1f);
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_FALSE(timer->IsDeleted());
}

TEST_F(QuorTimerTest, ASecondControllerRemovesItselfAndTheFirstKeepsTicking) {
    TimerController& first = engine::GameObject::Create("timers").AddComponent<TimerController>();
    engine::GameObject::Create("more timers").AddComponent<TimerController>();
    // The second controller removes itself during this frame; the search below then finds a single
    // one.
    Step(0);
    EXPECT_EQ(TimerController::Instance(), &first);
    EXPECT_EQ(engine::FindObjectsOfTypeAll<TimerController>().size(), 1u);
}

}  // namespace
}  // namespace core::testing
