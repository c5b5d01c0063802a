// Completion of finished cycles: the units counted, the clock moved, goods, profit and experience put on the
// machines by the sharing rules, and nothing on the wallet.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/economy/SimulationTest.h"

namespace economy::testing {
namespace {

// A finished cycle is followed from the clock to the machines. The tests set the cycle length and
// processed seconds by hand; Complete counts the cycles since the rewarded time, moves that time
// forward, and spreads the results over the store and the machines. The sharing rules are checked
// both alone and through the order's machines.
class OrderCompletionTest : public SimulationTest {};

TEST_F(OrderCompletionTest, UnitsAreWholeCyclesAndAtAStopTheLastOneToo) {
    struct Case {
        double processed;
        bool isStop;
        int units;
        double rewardedAfter;
    };
    // 179.9 seconds hold two whole cycles of 60, so the rewarded time moves to 120. At a stop the
    // unfinished third counts too, but the rewarded time goes only to 179.9, never past the
    // processed one. Exactly 180 gives three, with no extra unit for the stop.
    for (const Case& c : {Case{179.9, false, 2, 120.0}, Case{179.9, true, 3, 179.9}, Case{59.9, false, 0, 0.0},
                          Case{180.0, true, 3, 180.0}}) {
        SCOPED_TRACE(c.processed);
        EXPECT_EQ(OrderActiveState::CompletedQty(c.processed, 0.0, 60.0, c.isStop), c.units);
        gameData->orderActiveList.clear();
        auto order = Take(NewProduct(60, 10.0f, 1), {Machine()});
        order->totalTime = 60.0;
        order->processedTime = c.processed;
        // The result tells whether at least one unit was completed.
        EXPECT_EQ(order->Complete(c.isStop), c.units > 0);
        EXPECT_DOUBLE_EQ(order->rewardedTime, c.rewardedAfter);
    }
    EXPECT_EQ(OrderActiveState::CompletedQty(100.0, 0.0, 0.0, true), 0) << "no cycle length, no units";
}

TEST_F(OrderCompletionTest, TheSharingRulesGiveTheFirstMachineTheRemainder) {
    struct Case {
        float value;
        bool whole;
        float share;
        float remainder;
    };
    // Three machines split 20 into 6 each with 2 over, and 12.5 into 4 each with 0.5 over. A value
    // of 2 is too small to share and is all remainder, so nothing is lost.
    for (const Case& c : {Case{20.0f, true, 6.0f, 2.0f}, Case{10.0f, true, 3.0f, 1.0f}, Case{12.5f, false, 4.0f, 0.5f},
                          Case{2.0f, true, 0.0f, 2.0f}, Case{0.0f, true, 0.0f, 0.0f}}) {
        SCOPED_TRACE(c.value);
        const auto split =
            c.whole ? OrderActiveState::SplitWhole(c.value, 3) : OrderActiveState::SplitFloor(c.value, 3);
        EXPECT_FLOAT_EQ(split.share, c.share);
        EXPECT_FLOAT_EQ(split.remainder, c.remainder);
    }
    auto order = Take(NewProduct(60, 10.0f, 3), {Machine(), Machine(), Machine()});
    // The first machine gets its share plus the remainder: 6 + 2 = 8 of the profit, and 4 + 0.5 =
    // 4.5 of the goods.
    order->SplitProfitToMachines(20.0f, Currency::RUB);
    order->SplitProductStoreValueToMachines(12.5f);
    const auto& machines = order->MachineList();
    EXPECT_FLOAT_EQ(machines[0]->ProfitRub(), 8.0f);
    EXPECT_FLOAT_EQ(machines[1]->ProfitRub(), 6.0f);
    EXPECT_FLOAT_EQ(machines[2]->ProfitRub(), 6.0f);
    EXPECT_FLOAT_EQ(machines[0]->ProductStoreValue(), 4.5f);
    EXPECT_FLOAT_EQ(machines[2]->ProductStoreValue(), 4.0f);
}

TEST_F(OrderCompletionTest, FinishedCyclesGoToTheStoreAndTheMachinesNotTheWallet) {
    const auto product = NewProduct(60, 3.0f, 2);
    product->SetProfitGold_Orig(0.0f);
    auto order = Take(product, {Machine(), Machine()});
    order->totalTime = 60.0;
    order->processedTime = 300.0;
    const double money = wallet.MoneyRUB();
    const std::int32_t unit = order->Profit(Currency::RUB);
    ASSERT_TRUE(order->Complete(false));
    // 300 / 60 makes 5 cycles, each giving 3 * 2 = 6 units.
    EXPECT_FLOAT_EQ(Store().productQty, 30.0f);
    const auto& machines = order->MachineList();
    // Only the sum is compared, since an uneven profit would leave the first machine with more.
    EXPECT_FLOAT_EQ(machines[0]->ProfitRub() + machines[1]->ProfitRub(), static_cast<float>(unit * 5));
    EXPECT_FLOAT_EQ(machines[0]->ProfitGold() + machines[1]->ProfitGold(), 0.0f) << "no gold profit, no gold";
    EXPECT_DOUBLE_EQ(wallet.MoneyRUB(), money);
    EXPECT_EQ(gameData->doneOrderCounter, 5);
    EXPECT_EQ(gameData->orderDoneList, std::vector<std::string>{product->itemId});
    // The rewarded time already stands at 300, so this adds just the sixth cycle.
    order->processedTime = 360.0;
    order->Complete(false);
    EXPECT_EQ(gameData->orderDoneList.size(), 1u) << "a product finished before is listed once";
}

}  // namespace
}  // namespace economy::testing
