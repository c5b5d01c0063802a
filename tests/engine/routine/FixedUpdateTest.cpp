// The wait for one fixed-update step: at most one step a frame, none in a frame too short to reach the next step,
// none while the time scale is 0.
#include <gtest/gtest.h>

#include "engine/routine/FixedUpdate.h"
#include "tests/engine/routine/RoutineWorldTest.h"

namespace engine::testing {
namespace {

Routine CountSteps(int& steps) {
    while (true) {
        co_await WaitForFixedUpdate();
        ++steps;
    }
}

using FixedUpdateTest = RoutineWorldTest;

TEST_F(FixedUpdateTest, AWaitEndsOnceANewStepHasBegunAndAtMostOnceAFrame) {
    int steps = 0;
    MakeOwner("owner").StartCoroutine(CountSteps(steps));

    Step(0.25f);  // many steps long: one resume
    EXPECT_EQ(steps, 1);
    Step(0.004f);  // still inside the step the wait began in
    Step(0.004f);
    EXPECT_EQ(steps, 1);
    Step(0.01f);
    EXPECT_EQ(steps, 2);

    Time::SetTimeScale(0.0f);
    Step(0.25f);
    Step(0.25f);
    EXPECT_EQ(steps, 2);
    Time::SetTimeScale(1.0f);
    Step(0.25f);
    EXPECT_EQ(steps, 3);
}

}  // namespace
}  // namespace engine::testing
