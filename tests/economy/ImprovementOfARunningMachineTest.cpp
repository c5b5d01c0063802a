// An improvement bought for a machine of a running order: its order plans the machine's breakdown again, and only
// that machine's.
#include <gtest/gtest.h>

#include <memory>

#include "core/utils/Random.h"
#include "factory/MachineImprovementDescription.h"
#include "tests/economy/SimulationTest.h"

namespace economy::testing {
namespace {

// Buys a reliability level for one of two machines sharing an order and follows the effect from
// the machine's breakdown plan to the order's earliest stop.
class ImprovementOfARunningMachineTest : public SimulationTest {};

TEST_F(ImprovementOfARunningMachineTest, AReliabilityLevelPlansTheMachinesNextBreakdownAgain) {
    const auto improved = Machine();
    const auto other = Machine();
    const auto order = Take(NewProduct(60, 100.0f, 2), {improved, other});
    // Neither the machine nor the order has a breakdown planned yet, so a time found later must
    // come from the purchase.
    ASSERT_FALSE(improved->HasBrokenTime());
    ASSERT_EQ(order->minBrokenTime, SceneObjectState::NO_TIME);

    // Fixes the random sequence before the purchase, so the planned time is repeatable.
    Random::InitState(7);
    const auto entry = MachineImprovementDescription::Construct(
        improved, MachineImprovementDescription::ImprovementType::Reliability, false);
    ASSERT_TRUE(entry->BuyMethod(Currency::RUB));
    EXPECT_EQ(improved->ReliabilityLvl(), 1);
    ASSERT_TRUE(improved->HasBrokenTime()) << "the plan is made again for the better machine";
    EXPECT_GT(improved->NextBrokenTime(), 0.0);
    // With the other machine unplanned, the order's minimum is exactly this machine's time.
    EXPECT_DOUBLE_EQ(order->minBrokenTime, improved->NextBrokenTime()) << "and the order's next stop follows it";
    EXPECT_FALSE(other->HasBrokenTime()) << "its partner keeps its own plan";
}

}  // namespace
}  // namespace economy::testing
