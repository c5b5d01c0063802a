// The visit: free machine and order slots, the start buttons and tool slots handed out, the trash, the delayed
// actions and the reset between visits.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/utils/Random.h"
#include "tests/trading/TradingTest.h"

namespace trading::testing {
namespace {

// The manager is called directly here, with doubles standing in for slots, views and start
// buttons, so each test lays out just the slots it needs and sets rules such as levels and order
// limits by hand. The checks read the manager's own lists next to what the doubles recorded.
// Throwing a piece away and resetting a visit are followed by a Step() before their results are
// read. The tutorial flag in the save changes the rules for orders and for the trash, so two tests
// clear it halfway through.
class TradingGameManagerTest : public TradingTest {};

TEST_F(TradingGameManagerTest, ProductionGoesToTheFirstFreeMachineSlotThatIsOpen) {
    // The middle slot asks for level 20, which the player here does not have. The first piece
    // therefore goes to slot 0, the second skips slot 1 for slot 2, and the third finds nothing
    // and adds no state.
    parm.machineAvailableLvl = {1, 20, 1};
    auto machines = Slots(TradingSlotKind::Machine, 3);
    manager.StartProductionProduct(Product(1));
    EXPECT_EQ(ViewOf(*manager.tradingItemStateList.back()).slot, machines[0]);
    manager.StartProductionProduct(Product(2));
    EXPECT_EQ(ViewOf(*manager.tradingItemStateList.back()).slot, machines[2]);
    const std::size_t pieces = manager.tradingItemStateList.size();
    manager.StartProductionProduct(Product(3));
    EXPECT_EQ(manager.tradingItemStateList.size(), pieces);
    EXPECT_EQ(manager.GetFreeMachineSlot(), nullptr);
    EXPECT_EQ(manager.MachineSlotIndex(machines[2]), 2);
}

// The arguments are the number of free slots, whether the tutorial runs, and the tutorial's slot
// index. Outside the tutorial the last index is left out: 4 free slots give 0 to 2, and 2 always
// give 0. A single free slot is still used, and none gives -1.
TEST_F(TradingGameManagerTest, TheLastOfSeveralFreeOrderSlotsIsNeverDrawnOutsideTheTutorial) {
    // The draw is random, so many seeds are tried; one seed could miss the excluded index by luck.
    for (std::uint32_t seed = 1; seed <= 100; ++seed) {
        Random::InitState(seed);
        EXPECT_EQ(TradingGameManager::ChooseOrderSlot(2, false, 1), 0);
        EXPECT_LT(TradingGameManager::ChooseOrderSlot(4, false, 1), 3);
    }
    EXPECT_EQ(TradingGameManager::ChooseOrderSlot(1, false, 1), 0);
    EXPECT_EQ(TradingGameManager::ChooseOrderSlot(0, false, 1), -1);
    // The tutorial's slot, or its last free one when fewer are free.
    EXPECT_EQ(TradingGameManager::ChooseOrderSlot(3, true, 1), 1);
    EXPECT_EQ(TradingGameManager::ChooseOrderSlot(1, true, 1), 0);

    // The same rule through the manager. The first order takes index 1 of two free slots. Then one
    // slot is free, so the index falls back to 0, which is orders[0]. The third order finds no
    // slot and comes back null.
    gameData->isTradingEduDone = false;
    auto orders = Slots(TradingSlotKind::Order, 2);
    auto tutorial = manager.CreateTradingOrder(Order({{Product(1), {}}}));
    ASSERT_TRUE(tutorial);
    EXPECT_EQ(ViewOf(*tutorial).slot, orders[1]);
    EXPECT_EQ(ViewOf(*tutorial).shown, 1);
    auto next = manager.CreateTradingOrder(Order({{Product(2), {}}}));
    ASSERT_TRUE(next);
    EXPECT_EQ(ViewOf(*next).slot, orders[0]);
    EXPECT_FALSE(manager.CreateTradingOrder(Order({{Product(3), {}}})));
}

// With both buttons taken, c is refused, and removing it fails because it was never bound.
// Removing a frees button 0, the only free one, so c gets that button on the second try.
TEST_F(TradingGameManagerTest, StartButtonsAreHandedOutInOrderAndComeBackAtTheEndOfTheQueue) {
    auto buttons = Buttons(2);
    auto a = Product(1), b = Product(2), c = Product(3);
    EXPECT_TRUE(manager.AddProductToCurrentList(a));
    EXPECT_TRUE(manager.AddProductToCurrentList(b));
    EXPECT_FALSE(manager.AddProductToCurrentList(c));
    EXPECT_EQ(buttons[0]->BoundProduct(), a.get());
    EXPECT_EQ(buttons[1]->BoundProduct(), b.get());
    EXPECT_FALSE(manager.RemoveProductFromCurrentList(*c));
    EXPECT_TRUE(manager.RemoveProductFromCurrentList(*a));
    EXPECT_EQ(buttons[0]->BoundProduct(), nullptr);
    EXPECT_TRUE(manager.AddProductToCurrentList(c));
    EXPECT_EQ(buttons[0]->BoundProduct(), c.get());
}

// Slots are given out in order of first use: packing gets slot 0 and paint slot 1, while slot 2
// stays hidden. Deactivating paint only disables its slot; enabling it again reuses the tool
// already there, so the count of tool states stays at 2.
TEST_F(TradingGameManagerTest, AToolKeepsItsSlotForTheVisitAndIsEnabledAgainThere) {
    auto slots = Slots(TradingSlotKind::Tool, 3);
    auto paint = manager.GetTradingItemTool(TradingToolType::Paint);
    EXPECT_TRUE(manager.ActivateTradingItemTool(manager.TradingItemToolPack()));
    EXPECT_TRUE(manager.ActivateTradingItemTool(paint));
    EXPECT_TRUE(slots[1]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(slots[2]->GetGameObject().ActiveSelf());
    EXPECT_TRUE(manager.DeactivateTradingItemTool(TradingToolType::Paint));
    EXPECT_FALSE(slots[1]->enabled);
    EXPECT_FALSE(manager.DeactivateTradingItemTool(TradingToolType::Lacquer));

    EXPECT_TRUE(manager.ActivateTradingItemTool(paint));
    EXPECT_TRUE(slots[1]->enabled);
    EXPECT_EQ(manager.FindTradingItemStates<TradingItemStateTool>().size(), 2u);
    // The last never-used slot goes to lacquer; then even a tool that owns a slot gets no more.
    EXPECT_TRUE(manager.ActivateTradingItemTool(manager.GetTradingItemTool(TradingToolType::Lacquer)));
    EXPECT_TRUE(manager.DeactivateTradingItemTool(TradingToolType::Paint));
    EXPECT_FALSE(manager.ActivateTradingItemTool(paint));
    EXPECT_FALSE(manager.ActivateTradingItemTool(manager.GetTradingItemTool(TradingToolType::Furniture)));
    EXPECT_EQ(manager.GetEduPackToolDragDropObject(), slots[0]->CurrentTradingItemView());
}

TEST_F(TradingGameManagerTest, TheTrashCostsTheProductsHalfRewardWithItsToolsAndNeverTakesTheTotalBelowZero) {
    auto machine = Slots(TradingSlotKind::Machine, 1)[0];
    SlotDouble& store = Slot(TradingSlotKind::Store, 0);
    Slots(TradingSlotKind::Tool, 2);
    manager.CreateTradingItemToolPack();
    manager.ActivateTradingItemTool(manager.GetTradingItemTool(TradingToolType::Paint));
    // The piece takes 1 s and gets three frames of 0.5 s, so it is finished before it is moved to
    // the store and both tools are applied. The view is gone only after the step that follows the
    // throw.
    auto thrown = [&](std::int32_t reward) {
        auto state = Place(Product(1, 1.0, reward), *machine);
        Frames(3, 0.5f);
        Move(*state, store);
        state->OnDropObject(*manager.FindTradingItemStateTool(TradingToolType::Pack));
        state->OnDropObject(*manager.FindTradingItemStateTool(TradingToolType::Paint));
        EXPECT_EQ(state->appliedToolList.size(), 2u);
        ViewDouble& view = ViewOf(*state);
        manager.ThrowInTheTrash(view);
        EXPECT_EQ(view.trashChecks, 1);
        Step();
        EXPECT_EQ(state->TradingItemView(), nullptr);
    };
    // A reward of 100 costs 50, so 80 becomes 30. The next piece, at 101, costs more than the 30
    // left, and the total stops at 0.
    manager.SetRewardAmount(80);
    thrown(100);
    EXPECT_EQ(manager.RewardAmount(), 30);
    thrown(101);
    EXPECT_EQ(manager.RewardAmount(), 0);

    // While the tutorial is not done the trash refuses the piece, which keeps its view even after
    // a frame.
    gameData->isTradingEduDone = false;
    auto kept = Place(Product(2), store);
    manager.ThrowInTheTrash(ViewOf(*kept));
    Step();
    EXPECT_NE(kept->TradingItemView(), nullptr);
}

// The action with delay 3 is added first but runs last, so the delay decides and not the order of
// adding. The one added from inside the first pass also has delay 1; if the running pass picked it
// up, 2 would already appear after the first step.
TEST_F(TradingGameManagerTest, ADelayedActionRunsInItsFrameAndOneAddedDuringThePassWaitsForTheNext) {
    std::vector<int> ran;
    manager.AddNextFrameAction([&] { ran.push_back(3); }, 3);
    manager.AddNextFrameAction(
        [&] {
            ran.push_back(1);
            manager.AddNextFrameAction([&] { ran.push_back(2); }, 1);
        },
        1);
    TradingGameManager::Pause = true;  // delayed actions run paused too
    Step();
    EXPECT_EQ(ran, std::vector<int>{1});
    Step();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    Step();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(manager.nextFrameActions.empty());
}

// The first visit is made as dirty as possible: a second tool, a piece in a machine, a bound
// button, coins, lost hearts, a pause and a waiting action. The second StartLevel() must undo each
// of these.
TEST_F(TradingGameManagerTest, AResetVisitHasFiveHeartsNoCoinsNoPiecesAndOnlyThePackTool) {
    auto machines = Slots(TradingSlotKind::Machine, 2);
    auto tools = Slots(TradingSlotKind::Tool, 2);
    auto buttons = Buttons(1);
    manager.StartLevel();
    manager.ActivateTradingItemTool(manager.GetTradingItemTool(TradingToolType::Lacquer));
    manager.StartProductionProduct(Product(1));
    manager.AddProductToCurrentList(Product(1));
    manager.DoReward(40);
    manager.SetHP(2);
    TradingGameManager::Pause = true;
    // With a delay of 5 this is still waiting when the visit is reset. If it were kept, it would
    // run in the middle of the next visit.
    manager.AddNextFrameAction([] {}, 5);

    manager.StartLevel();
    Step();
    EXPECT_EQ(manager.HP(), 5);
    EXPECT_EQ(manager.RewardAmount(), 0);
    EXPECT_FALSE(TradingGameManager::Pause);
    EXPECT_TRUE(manager.nextFrameActions.empty());
    EXPECT_EQ(buttons[0]->BoundProduct(), nullptr);
    // One state and one object remain, so the lacquer tool and the piece are gone from both lists.
    // The pack tool is back in tool slot 0.
    ASSERT_EQ(manager.tradingItemStateList.size(), 1u);
    auto* pack = dynamic_cast<TradingItemStateTool*>(manager.tradingItemStateList[0].get());
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->ToolType(), TradingToolType::Pack);
    EXPECT_EQ(tools[0]->CurrentTradingItemView(), pack->TradingItemView());
    EXPECT_FALSE(machines[0]->IsBusy());
    EXPECT_EQ(manager.tradingGOList.size(), 1u);
}

// Free order slots and a limit of 2 orders are provided, so the empty product list is what holds
// orders back. The 40 frames of 0.5 s give the generator 20 s to try, and the counter must stay at
// 0 as well.
TEST_F(TradingGameManagerTest, AVisitWithNoUnlockedProductMakesNoOrder) {
    Slots(TradingSlotKind::Order, 2);
    Buttons(2);
    generator.maxOrderInDifRate = {2};
    generator.ResetTrading(true);
    EXPECT_TRUE(generator.availableProducts.empty());
    Frames(40, 0.5f);
    EXPECT_TRUE(generator.CurrentOrders().empty());
    EXPECT_EQ(generator.orderCounter, 0);
}

}  // namespace
}  // namespace trading::testing
