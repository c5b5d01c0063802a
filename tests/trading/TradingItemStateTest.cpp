// A product's life on its machine and in a store, tools on it, its match against order lines, rewards and debts,
// and an order's delivery, timer, completion and failure.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "economy/OrderDescription.h"
#include "economy/OrderItemRepository.h"
#include "factory/ItemDescription.h"
#include "tests/trading/TradingTest.h"

namespace trading::testing {
namespace {

using ProductState = TradingItemStateProduct::TradingProductState;

// Makes products on a machine, lets them ripen by stepping frames, moves them to a store slot,
// drops tools on them and hands them to orders. The helpers build on each other: a product must be
// ready before it is moved, and in the store before a tool takes hold. Orders are activated by
// hand through the generator, whose product pool stays empty here, so passing frames bring no
// others. An order needs its slot, and a button for each product, set up before it is activated.
// Results are read from the states, from the view doubles and from the counters of the generator
// and the game data.
class TradingItemStateTest : public TradingTest {
protected:
    // A product made on a machine and left to become ready.
    std::shared_ptr<TradingItemStateProduct> ReadyProduct(std::shared_ptr<TradingItemProduct> product) {
        // Steps until the state leaves Production, whatever the product's time; a product that
        // could not become ready would keep this loop running forever.
        auto state = Place(std::move(product), *machine);
        while (state->ProductState() == ProductState::Production) Step(0.5f);
        return state;
    }
    // Ready, moved to the store and packed, with the tools given.
    std::shared_ptr<TradingItemStateProduct> StoredProduct(std::shared_ptr<TradingItemProduct> product,
                                                           const std::vector<TradingToolType>& tools) {
        // Each call uses the same machine slot and store slot 0, so a test that needs two stored
        // products at once must place the second itself.
        auto state = ReadyProduct(std::move(product));
        Move(*state, store);
        for (TradingToolType type : tools) state->OnDropObject(*Tool(type));
        return state;
    }

    SlotDouble* machine = Slots(TradingSlotKind::Machine, 1)[0];
    SlotDouble& store = Slot(TradingSlotKind::Store, 0);
};

TEST_F(TradingItemStateTest, AProductIsReadyInTheFirstFramePastItsTimeAndSpoilsOnItsMachineButNeverInTheStore) {
    // One entry per rate. They differ so that raising the rate later shows whether a product
    // already ready keeps its spoiling time.
    parm.productDefectTimeDiffFactor = {5, 1};
    auto left = Place(Product(1, 8.0), *machine);
    auto stored = Place(Product(2, 8.0), Slot(TradingSlotKind::Machine, 1));
    // Quarter seconds add up exactly in binary, so 32 frames give 8.0 sharp and the test can tell
    // "past" from "reached".
    Frames(32, 0.25f);  // 8 s: not past the production time yet
    EXPECT_EQ(left->ProductState(), ProductState::Production);
    EXPECT_FALSE(left->IsDraggable());
    Step(0.25f);
    ASSERT_EQ(left->ProductState(), ProductState::Ready);
    EXPECT_DOUBLE_EQ(left->StateTime(), 0.25);  // the surplus counts toward spoiling
    EXPECT_EQ(ViewOf(*left).animationState, 1);
    Move(*stored, store);
    EXPECT_TRUE(stored->OnStock());

    // The spoiling time is that of the rate at which it became ready: 10 + 5 s.
    generator.SetDifficultyRate(1);
    // With the surplus of 0.25 s, 59 frames bring the state time to 15.0, which is not past the
    // limit; the next frame makes it 15.25 and the product spoils.
    Frames(59, 0.25f);
    EXPECT_EQ(left->ProductState(), ProductState::Ready);
    Step(0.25f);
    EXPECT_EQ(left->ProductState(), ProductState::Defected);
    // A spoiled product can only be thrown away: the store refuses it, the basket takes it.
    EXPECT_FALSE(left->ValidateDropToItemSlot(store));
    EXPECT_TRUE(left->ValidateDropToItemSlot(Slot(TradingSlotKind::TrashBasket, 0)));

    // 100 s is far beyond the 15 s that spoiled the other product, which became ready in the same
    // frame.
    Frames(200, 0.5f);
    EXPECT_EQ(stored->ProductState(), ProductState::Ready);
}

TEST_F(TradingItemStateTest, TheSubproductNeverSpoilsNeedsNoPackingAndRefusesPack) {
    SlotDouble& own = *Slots(TradingSlotKind::SubproductStore, 1)[0];
    auto state = Place(subproduct, own);
    // 50 s pass without spoiling, although the subproduct is ready from the start and is not in a
    // product store.
    Frames(100, 0.5f);
    EXPECT_EQ(state->ProductState(), ProductState::Ready);
    EXPECT_TRUE(state->IsReadyForOrder());
    EXPECT_FALSE(state->CanToolBeAppliedPack());
    EXPECT_FALSE(state->AllowChangeSlot(&store));
    EXPECT_TRUE(state->AllowChangeSlot(&Slot(TradingSlotKind::TrashBasket, 0)));

    // No tools are given, so this product is still unpacked and Pack applies to it; the same tool
    // object is refused by the subproduct.
    auto product = StoredProduct(Product(1), {});
    auto pack = Tool(TradingToolType::Pack);
    EXPECT_FALSE(pack->CanToolBeApplied(*state));
    EXPECT_TRUE(pack->CanToolBeApplied(*product));
}

TEST_F(TradingItemStateTest, ATurnedProductTakesEachToolOnceAndOnlyInAStoreSlot) {
    auto onMachine = ReadyProduct(Product(1));
    auto paint = Tool(TradingToolType::Paint);
    // Dropping a tool on a product still on its machine is ignored, not stored for later: the list
    // stays empty until the drop is repeated in the store.
    onMachine->OnDropObject(*paint);
    EXPECT_TRUE(onMachine->appliedToolList.empty());

    Move(*onMachine, store);
    onMachine->OnDropObject(*paint);
    onMachine->OnDropObject(*paint);
    EXPECT_EQ(onMachine->appliedToolList.size(), 1u);
    EXPECT_EQ(ViewOf(*onMachine).toolIcons, 1);
    // Only Pack makes a product packed; Paint alone does not.
    EXPECT_FALSE(onMachine->IsPacked());
}

// Matching and delivery are expected separately, because an unpacked product can match a line and
// still not go out.
struct MatchCase {
    const char* name;
    std::vector<TradingToolType> applied;
    std::vector<TradingToolType> line;
    bool matches;
    bool delivered;
};

TEST_F(TradingItemStateTest, AProductMatchesALineWhoseToolsAreExactlyItsOwnPackAsideAndGoesOnlyPacked) {
    using T = TradingToolType;
    // The order in which tools were applied does not matter, but their number does. In "paint
    // twice" both lists have two entries, so Pack has to be set aside before counting: that leaves
    // one Paint against two.
    const std::vector<MatchCase> cases{
        {"paint and lacquer", {T::Pack, T::Paint, T::Lacquer}, {T::Paint, T::Lacquer}, true, true},
        {"lacquer and paint", {T::Pack, T::Lacquer, T::Paint}, {T::Paint, T::Lacquer}, true, true},
        {"paint alone asked", {T::Pack, T::Paint, T::Lacquer}, {T::Paint}, false, false},
        {"no tool asked", {T::Pack, T::Paint, T::Lacquer}, {}, false, false},
        {"none on either", {T::Pack}, {}, true, true},
        {"paint twice", {T::Pack, T::Paint}, {T::Paint, T::Paint}, false, false},
        {"unpacked", {T::Paint}, {T::Paint}, true, false},
    };
    Slots(TradingSlotKind::Order, 1);
    Slots(TradingSlotKind::Tool, 3);
    Buttons(2);
    for (const MatchCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto item = Product(1);
        auto product = StoredProduct(item, c.applied);
        // The second line asks for a product that is never delivered, so the order stays open
        // after a delivery and the list goes from 2 lines to 1 instead of the order completing.
        auto order = generator.ActivateOrder(Order({{item, c.line}, {Product(2), {}}}));
        ASSERT_TRUE(order);
        // The match looks at product and tools only; being packed is tested at the drop below.
        EXPECT_EQ(product->findMatchToOrder(*order) != nullptr, c.matches);
        order->OnDropObject(*product);
        EXPECT_EQ(order->ProductList().size(), c.delivered ? 1u : 2u);
        EXPECT_EQ(ViewOf(*product).released, c.delivered);
        // There is a single order slot, so this order has to end before the next case can activate
        // its own.
        order->DoFailOrder();
        Step();
    }
}

TEST_F(TradingItemStateTest, RewardsFollowTheHourlyProfitAndTheRateAndDebtsAreTheirHalves) {
    // 1000 x 0.05 gives 50 at rate 0; rate 2 triples it to 150.
    EXPECT_EQ(TradingItemProduct::RewardFromProfit(1000.0f, 0.05f, 0), 50);
    EXPECT_EQ(TradingItemProduct::RewardFromProfit(1000.0f, 0.05f, 2), 150);
    // Halves go to the even neighbour.
    EXPECT_EQ(TradingItemProduct::RewardFromProfit(50.0f, 0.05f, 0), 2);
    // 70 x 0.05 is 3.5 and goes up to 4, while 2.5 above went down to 2; plain rounding up would
    // have given 3 there.
    EXPECT_EQ(TradingItemProduct::RewardFromProfit(70.0f, 0.05f, 0), 4);

    auto description = ItemDescription::Create<OrderDescription>(OrderItemRepository::Id2OrderId("950"), "950");
    // 3600 s is one hour, so the profit of 1000 is also the hourly profit and the reward is again
    // 50. The gold profit is set to 0 to keep it out of the sum.
    description->SetProductionTime(3600);
    description->SetProfitRUB(1000.0f);
    description->SetProfitGold_Orig(0.0f);
    auto product = Product(1);
    product->orderDescription = description;
    EXPECT_EQ(product->Reward(), 50);
    EXPECT_EQ(product->CostPrice(), 25);
    generator.SetDifficultyRate(2);
    EXPECT_EQ(product->Reward(), 150);
    EXPECT_EQ(product->CostPrice(), 75);
    // Without a factory product the asset's own reward counts.
    EXPECT_EQ(subproduct->Reward(), 15);
    // Half of 15 is cut down to 7; rounding 7.5 to the even neighbour would give 8.
    EXPECT_EQ(subproduct->CostPrice(), 7);
}

TEST_F(TradingItemStateTest, ADeliveryAddsTenSecondsAndTheLastCompletesTheOrderOnceAndCountsIt) {
    Slots(TradingSlotKind::Order, 1);
    Buttons(2);
    // Both pieces and both lines share this one product, so either piece fits either line.
    auto item = Product(1);
    auto first = StoredProduct(item, {TradingToolType::Pack});
    auto second = ReadyProduct(item);
    // The first piece still holds store slot 0.
    Move(*second, Slot(TradingSlotKind::Store, 1));
    second->OnDropObject(*Tool(TradingToolType::Pack));
    auto order = generator.ActivateOrder(Order({{item, {}}, {item, {}}}));
    ASSERT_TRUE(order);
    // A low value makes the added time plain: 3 + 10 = 13.
    order->timerSec = 3.0f;
    order->OnDropObject(*first);
    EXPECT_FLOAT_EQ(order->timerSec, 13.0f);
    EXPECT_EQ(ViewOf(*order).linesRemoved, 1);
    EXPECT_EQ(generator.DoneProductCounter(), 1);

    order->OnDropObject(*second);
    EXPECT_TRUE(ViewOf(*order).completed);
    EXPECT_EQ(generator.DoneOrderCounter(), 1);
    EXPECT_EQ(gameData->tradingOrderCounter, 1);
    // Completion also takes the order off the current list and releases its product, which no
    // other order asks for.
    EXPECT_TRUE(generator.CurrentOrders().empty());
    EXPECT_TRUE(generator.currentProducts.empty());
    order->DoFailOrder();  // an ended order fails no more
    EXPECT_EQ(gameData->tradingOrderCounter, 1);
}

TEST_F(TradingItemStateTest, AnOrderRunningOutCostsAHeartWhileATutorialOrderNeverRunsOut) {
    Slots(TradingSlotKind::Order, 2);
    Buttons(2);
    auto timed = generator.ActivateOrder(Order({{Product(1), {}}}));
    auto tutorial = Order({{Product(2), {}}});
    tutorial->IsEduOrder = true;
    auto untimed = generator.ActivateOrder(tutorial);
    ASSERT_TRUE(timed && untimed);
    Frames(80, 0.5f);  // 40 s: the base timer, not yet below 0
    EXPECT_FALSE(ViewOf(*timed).failed);
    // The timer stood at exactly 0 and has to fall below it before the order fails.
    Frames(2, 0.5f);
    EXPECT_TRUE(ViewOf(*timed).failed);
    EXPECT_EQ(manager.HP(), 4);
    // The timer is now negative, yet the share shown stops at 0.
    EXPECT_FLOAT_EQ(timed->GetTimerValuePercent(), 0.0f);
    // 200 s more: the failed order costs no second heart, and the tutorial order is still open.
    Frames(400, 0.5f);
    EXPECT_FALSE(ViewOf(*untimed).failed);
    EXPECT_EQ(manager.HP(), 4);
    EXPECT_EQ(generator.CurrentOrders().size(), 1u);
}

}  // namespace
}  // namespace trading::testing
