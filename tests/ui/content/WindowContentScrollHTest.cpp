// The horizontal row's arrows move it by whole steps from where it stands, never past its start.
#include "ui/content/WindowContentScrollHController.h"

#include <gtest/gtest.h>

#include "tests/support/GameTest.h"

namespace ui::testing {
namespace {

struct StepCase {
    float x;
    float step;
    float target;
};

using WindowContentScrollHTest = joinery::testing::GameTest;

TEST_F(WindowContentScrollHTest, AnArrowMovesToTheNextWholeStep) {
    const StepCase cases[] = {
        {-250, 100, -200}, {-250, -100, -300}, {-200, 100, -100}, {-200, -100, -300},
        {-50, 100, 0},     {0, 100, 0},        {0, -100, -100},   {-300, 0, -300},
    };
    for (const StepCase& c : cases)
        EXPECT_FLOAT_EQ(WindowContentScrollHController::OffsetScrollTarget(c.x, c.step), c.target)
            << c.x << " by " << c.step;
}

}  // namespace
}  // namespace ui::testing
