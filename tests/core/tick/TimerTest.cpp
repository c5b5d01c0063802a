// The one-second tick: its steps in order, a failing step, the backup counter's own guard, a long absence and a
// stopped factory.
#include "core/tick/Timer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/object/GameObject.h"
#include "tests/support/GameTest.h"

namespace core::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Builds timers from small step tables and watches which steps each tick reaches. Steps made by
// Record and Fail note their names in a shared list, and Fail notes its name before throwing, so a
// failed step is still seen as reached. Some tests call UpdateStates for single ticks; others step
// frames to check the waiting between ticks and the stopping and starting. The game's own step
// table is used where the backup counter matters.
class TimerTest : public joinery::testing::GameTest {
protected:
    TickStep Record(std::string name, TickGuard guard = TickGuard::Shared) {
        return {[this, name](Timer&) { calls.push_back(name); }, guard};
    }

    // Throws on the first `failures` ticks that reach it.
    TickStep Fail(std::string name, int failures = 1, TickGuard guard = TickGuard::Shared) {
        // The count lives inside the lambda, hence mutable, and carries over from tick to tick.
        // With two failures the step throws on its first two ticks and passes on the third.
        return {[this, name, failures, count = 0](Timer&) mutable {
                    calls.push_back(name);
                    if (count++ < failures) throw std::runtime_error(name + " failed");
                },
                guard};
    }

    Timer& MakeTimer(std::vector<TickStep> steps) {
        return engine::GameObject::Create("timer").AddComponent<Timer>(std::move(steps));
    }

    std::vector<std::string> calls;
};

TEST_F(TimerTest, TicksAtOnceWhenStartedAndThenOncePerWaitTimeInTheTableOrder) {
    MakeTimer({Record("research"), Record("staff"), Record("orders")});
    Step();
    EXPECT_THAT(calls, ElementsAre("research", "staff", "orders"));

    calls.clear();
    // Three quarter-second frames make 0.75 s, short of the one-second wait; the fourth completes
    // it.
    for (int frame = 0; frame < 3; ++frame) Step(0.25f);
    EXPECT_THAT(calls, IsEmpty());
    Step(0.25f);
    EXPECT_THAT(calls, ElementsAre("research", "staff", "orders"));
}

TEST_F(TimerTest, AFailingStepSkipsTheLaterStepsOfThatTickOnlyAndIsLogged) {
    Timer& timer = MakeTimer({Record("research"), Fail("orders"), Record("workshops")});
    timer.UpdateStates();
    EXPECT_THAT(calls, ElementsAre("research", "orders"));
    EXPECT_TRUE(log.Contains("Ошибка в таймере: orders failed"));

    calls.clear();
    timer.UpdateStates();
    EXPECT_THAT(calls, ElementsAre("research", "orders", "workshops"));
}

TEST_F(TimerTest, AStepWithItsOwnGuardRunsAfterAFailureAndItsOwnFailureSkipsNothing) {
    // On the first tick both failing steps throw; the backup is still reached because it has its
    // own guard. On the second only the orders fail, and the later shared steps stay skipped
    // although the backup between them succeeded. On the third nothing fails and all four run.
    Timer& timer = MakeTimer({Fail("orders", 2), Fail("backup", 1, TickGuard::Own), Record("promotions"),
                              Record("statistics")});
    timer.UpdateStates();
    EXPECT_THAT(calls, ElementsAre("orders", "backup"));

    calls.clear();
    timer.UpdateStates();
    EXPECT_THAT(calls, ElementsAre("orders", "backup"));

    calls.clear();
    timer.UpdateStates();
    EXPECT_THAT(calls, ElementsAre("orders", "backup", "promotions", "statistics"));
}

TEST_F(TimerTest, TheGameTableKeepsCountingBackupTicksWhileAnEarlierManagerFailsEveryTick) {
    std::vector<TickStep> steps = Timer::GameTickSteps();
    // Placed ahead of every game step and failing far more often than the three ticks below, so
    // the shared steps behind it never get a turn.
    steps.insert(steps.begin(), Fail("orders", 1000));
    steps.push_back(Record("last"));
    Timer& timer = MakeTimer(std::move(steps));

    for (int tick = 0; tick < 3; ++tick) timer.UpdateStates();
    // One count per tick despite the failure in front, while the shared step added at the end is
    // never recorded.
    EXPECT_FLOAT_EQ(timer.saveTimer, 3.0f);
    EXPECT_THAT(calls, ElementsAre("orders", "orders", "orders"));
}

TEST_F(TimerTest, ALongAbsenceIsOneTickInWhichEachStepRunsOnceAndSeesTheNewTime) {
    std::vector<engine::DateTime> seen;
    MakeTimer({{[&seen](Timer&) { seen.push_back(Singleton::CurrentDateTime()); }}, Record("orders")});
    Step();
    const engine::DateTime before = seen.back();

    calls.clear();
    seen.clear();
    // 259200 seconds, which a float holds exactly, so the time difference below can be compared
    // for equality.
    constexpr float ThreeDays = 3 * 86400.0f;
    Step(ThreeDays);
    EXPECT_THAT(calls, ElementsAre("orders"));
    ASSERT_EQ(seen.size(), 1u);
    // The step sees the whole three days in its single run, so it has to work out elapsed time
    // from the clock and not from the number of ticks.
    EXPECT_EQ(seen.front() - before, engine::TimeSpan::FromSeconds(ThreeDays));

    // And the routine goes on at its usual pace afterwards.
    calls.clear();
    // One more second gives one more tick; no backlog from the absence is worked off.
    for (int frame = 0; frame < 4; ++frame) Step(0.25f);
    EXPECT_THAT(calls, ElementsAre("orders"));
}

TEST_F(TimerTest, AStoppedTimerKeepsItsRoutineButRunsNoStepAndCountsNoBackupTick) {
    std::vector<TickStep> steps = Timer::GameTickSteps();
    steps.push_back(Record("orders"));
    Timer& timer = MakeTimer(std::move(steps));
    // The tick made at the start already counts once, which is the 1 that must stay unchanged
    // while the timer is stopped.
    Step();
    EXPECT_FLOAT_EQ(timer.saveTimer, 1.0f);

    timer.StopTimer();
    calls.clear();
    // Twelve quarter-second frames are three seconds, enough for three ticks had the timer been
    // running.
    for (int frame = 0; frame < 12; ++frame) Step(0.25f);
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_FLOAT_EQ(timer.saveTimer, 1.0f);

    timer.StartTimer();
    for (int frame = 0; frame < 4; ++frame) Step(0.25f);
    EXPECT_THAT(calls, ElementsAre("orders"));
    // One second after the restart the counter stands at 2, not 5: the three stopped seconds are
    // not made up.
    EXPECT_FLOAT_EQ(timer.saveTimer, 2.0f);
}

// The scene-service look-up (SceneServiceTest), inactive timers included.
TEST_F(TimerTest, InstanceIsTheFirstTimerOfTheSceneOrNothingLogged) {
    EXPECT_EQ(Timer::Instance(), nullptr);
    EXPECT_TRUE(log.Contains("Timer is not found"));

    engine::GameObject& inactive = engine::GameObject::Create("inactive");
    const Timer& first = inactive.AddComponent<Timer>(std::vector<TickStep>{});
    // The inactive timer was created first and must still be chosen over the active one made next.
    inactive.SetActive(false);
    MakeTimer({});
    EXPECT_EQ(Timer::Instance(), &first);
}

}  // namespace
}  // namespace core::testing
