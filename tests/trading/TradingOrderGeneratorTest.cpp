// When orders come and what they ask for: the first order, the probabilities, the quantities, the subproduct line,
// the products held back, the tool chance, forced orders, releases and the rising rate.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <set>
#include <vector>

#include "core/utils/Random.h"
#include "tests/trading/TradingTest.h"

namespace trading::testing {
namespace {

// Runs the order generator on small tables of its own, so that each test changes just the values
// it is about. Tests in which the generator makes orders itself fill the product pool first; the
// others activate orders built by hand. Activating an order puts its products and tools in play
// and takes buttons and slots for them, and ending it gives back what no other order needs. The
// difficulty rate picks the table entry in use and starts at 0. Where chance decides, the tests
// use certain values, fixed seeds or many repeats.
class TradingOrderGeneratorTest : public TradingTest {
protected:
    TradingOrderGeneratorTest() {
        generator.maxOrderInDifRate = {1};
        generator.doneOrderPerDifRate = {3};
        generator.noNewOrderRateSpreading = {0.6f};
        // A row starting at 0 gives one product per order, and a tool chance of 0 gives no tools:
        // the plainest order, from which the tests depart.
        generator.productInOrderProbability = {ArrayInt{{0}}};
        generator.toolInOrderProbability = {0};
        generator.productTypeInOrderProbabilitySpreading = {1.0f};
        Slots(TradingSlotKind::Order, 5);
        Slots(TradingSlotKind::Tool, 5);
        buttons = Buttons(8);
    }

    // A pool of `count` products of types 1 and up, with their weights.
    void Pool(std::int32_t count) {
        for (std::int32_t type = 1; type <= count; ++type) generator.availableProducts.push_back(Product(type));
        // Comes after the last push so that the weights cover the whole pool.
        generator.BuildProductTypeProbability();
    }
    // Cast to a signed type so that comparing with plain int literals mixes no signedness.
    std::int32_t Orders() const { return static_cast<std::int32_t>(generator.CurrentOrders().size()); }

    std::vector<ButtonDouble*> buttons;
};

TEST_F(TradingOrderGeneratorTest, TheFirstOrderComesAtTheFirstCheckPastTwoSeconds) {
    Pool(1);
    // Eight frames reach exactly 2.0 s, which is not enough; the ninth, at 2.25 s, brings the
    // order.
    Frames(8, 0.25f);
    EXPECT_EQ(Orders(), 0);
    Step(0.25f);
    EXPECT_EQ(Orders(), 1);
    EXPECT_EQ(generator.orderCounter, 1);
    EXPECT_EQ(buttons[0]->BoundProduct(), generator.availableProducts[0].get());
    // At rate 0 one order is allowed.
    Frames(20, 0.25f);
    // Five more seconds bring no second order although four order slots are free: the cap for the
    // rate decides, not the slots.
    EXPECT_EQ(Orders(), 1);
}

TEST_F(TradingOrderGeneratorTest, WithoutOrdersTheChanceIs333UntilThreeSecondsThenCertainAndNoneAtTheCap) {
    // Switches off the rule for the opening order, which would otherwise take part in the result.
    generator.CreateOrderStartGame = false;
    generator.NoOrderTimeCounter = 2.9f;
    EXPECT_EQ(generator.CalcOrderProbability(), 333);
    generator.NoOrderTimeCounter = 3.0f;
    // The limit is inclusive: at 3.0 the chance is already the largest int, not merely 1000.
    EXPECT_EQ(generator.CalcOrderProbability(), std::numeric_limits<std::int32_t>::max());

    // Two orders at rate 0, maxOrderQty 5 and a spreading entry of 0.6: 0.6 x (1 - 1/4).
    auto order = std::make_shared<TradingOrder>();
    // The states go straight into the list, without slots or buttons, because only their number
    // counts here.
    for (int i = 0; i < 2; ++i) generator.currentOrders.push_back(std::make_shared<TradingItemStateOrder>(order));
    // 0.6 x 0.75 = 0.45, expressed in thousandths. Three more orders reach the maximum of 5, where
    // the chance is 0.
    EXPECT_EQ(generator.CalcOrderProbability(), 450);
    for (int i = 0; i < 3; ++i) generator.currentOrders.push_back(std::make_shared<TradingItemStateOrder>(order));
    EXPECT_EQ(generator.CalcOrderProbability(), 0);
}

TEST_F(TradingOrderGeneratorTest, AQuantityRowGivesTwoThreeFourOrOneByTheDrawAndARowStartingAtZeroOne) {
    // The row holds rising limits, not separate chances: draws 0 to 399 give two products, 400 to
    // 699 three, 700 to 899 four, and 900 to 999 one.
    generator.productInOrderProbability = {ArrayInt{{400, 700, 900}}};
    std::set<std::int32_t> seen;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        // The seed is set twice: once to look at the draw, then again so that the generator gets
        // the same one. This holds only while CalcProductQtyInOrder takes its quantity from a
        // first draw over the same range, 0 to 1000.
        Random::InitState(seed);
        const std::int32_t draw = Random::Range(0, 1000);
        const std::int32_t expected = draw < 400 ? 2 : draw < 700 ? 3 : draw < 900 ? 4 : 1;
        Random::InitState(seed);
        ASSERT_EQ(generator.CalcProductQtyInOrder(), expected) << "draw " << draw;
        seen.insert(expected);
    }
    // Makes sure that the 200 seeds reached all four outcomes; otherwise a branch could go
    // untested.
    EXPECT_EQ(seen.size(), 4u);
    // A draw of 500 lies below 999 and would give three, but the leading 0 settles on one before
    // the rest of the row counts.
    generator.productInOrderProbability = {ArrayInt{{0, 999}}};
    for (int i = 0; i < 50; ++i) EXPECT_EQ(generator.CalcProductQtyInOrder(), 1);
}

TEST_F(TradingOrderGeneratorTest, ASubproductOnlyOrderIsFollowedByOneWithoutASubproduct) {
    Pool(2);
    generator.subproductProbability = 100.0f;
    generator.orderCounter = 1;
    auto alone = generator.BuildOrder();
    ASSERT_EQ(alone->productList.size(), 1u);
    EXPECT_EQ(alone->productList[0]->tradingItemProduct, subproduct);
    // The flag carries over to the next BuildOrder, which leaves the subproduct out even at a
    // probability of 100 and clears the flag again.
    EXPECT_TRUE(generator.isPreOrderSubproduct);

    auto next = generator.BuildOrder();
    ASSERT_EQ(next->productList.size(), 1u);
    EXPECT_NE(next->productList[0]->tradingItemProduct, subproduct);
    EXPECT_FALSE(generator.isPreOrderSubproduct);

    // The subproduct takes a line of the largest order.
    generator.productInOrderProbability = {ArrayInt{{1000, 1000, 1000}}};
    // Each draw is below 1000, so the row gives two products, and with a maximum of 2 that is the
    // largest order. The subproduct comes first and replaces a product instead of making a third
    // line.
    generator.maxProductInOrder = 2;
    auto largest = generator.BuildOrder();
    ASSERT_EQ(largest->productList.size(), 2u);
    EXPECT_EQ(largest->productList[0]->tradingItemProduct, subproduct);
}

TEST_F(TradingOrderGeneratorTest, AfterTheSeventhProductInPlayThreeOfThemAreAskedForNoMore) {
    Pool(10);
    generator.productInOrderProbability = {ArrayInt{{1000, 1000, 1000}}};
    // Six products in play hold none back; the seventh, added below, is what triggers it. The
    // fixture's eight buttons leave room for all seven.
    for (std::size_t i = 0; i < 6; ++i) ASSERT_TRUE(generator.AddProductToCurrentList(generator.availableProducts[i]));
    EXPECT_TRUE(generator.currentProductsException.empty());
    ASSERT_TRUE(generator.AddProductToCurrentList(generator.availableProducts[6]));
    ASSERT_EQ(generator.currentProductsException.size(), 3u);
    // The product that just came into play is never among them.
    for (const auto& held : generator.currentProductsException)
        EXPECT_NE(held, generator.availableProducts[6]);

    // The choice of products is random, so many orders are built to give a held product the chance
    // to show up.
    for (int round = 0; round < 100; ++round) {
        const auto order = generator.BuildOrder();
        for (const TradingOrderLine& line : order->productList) {
            const auto& product = line->tradingItemProduct;
            EXPECT_EQ(std::count(generator.currentProductsException.begin(), generator.currentProductsException.end(),
                                 product),
                      0);
            // A count of exactly 1 means that the product is in play and is not listed twice.
            // Pointers are compared, so it has to be the same object.
            EXPECT_EQ(std::count(generator.currentProducts.begin(), generator.currentProducts.end(), product), 1);
        }
    }
}

TEST_F(TradingOrderGeneratorTest, AToolTableShorterThanTheRateServesItsLastEntryAndTheTutorialAsksForNone) {
    // 0 and 100 leave nothing to chance. Rate 0 reads the first entry; rate 4 lies past the end
    // and reads the last.
    generator.toolInOrderProbability = {0, 100};
    EXPECT_FALSE(generator.NeedToAddToolToOrderProduct());
    generator.SetDifficultyRate(4);
    EXPECT_TRUE(generator.NeedToAddToolToOrderProduct());
    // The tutorial overrides the table, which still says 100 at this rate.
    gameData->isTradingEduDone = false;
    EXPECT_FALSE(generator.NeedToAddToolToOrderProduct());
}

TEST_F(TradingOrderGeneratorTest, AForcedProcessMakesAnOrderAtTheCapAndAnEmptyPoolMakesNone) {
    generator.Process(true);
    EXPECT_EQ(Orders(), 0);
    // A forced call that finds no product does not count as an order.
    EXPECT_EQ(generator.orderCounter, 0);

    Pool(3);
    generator.Process(true);
    ASSERT_EQ(Orders(), 1);
    // Lets enough time go by for a check, so that the cap of one order is what stops the unforced
    // call.
    generator.ProcessIntervalCounter = 5.0f;
    generator.Process(false);
    EXPECT_EQ(Orders(), 1);
    // Forcing skips the cap, not the need for a free order slot, of which four are left.
    generator.Process(true);
    EXPECT_EQ(Orders(), 2);
    EXPECT_EQ(generator.orderCounter, 2);
}

TEST_F(TradingOrderGeneratorTest, AnOrderEndingReleasesOnlyWhatNoOtherOrderAsksFor) {
    auto shared = Product(1, 8.0, 100, {TradingToolType::Paint});
    auto own = Product(2);
    auto first = generator.ActivateOrder(Order({{shared, {TradingToolType::Paint}}, {own, {}}}));
    auto second = generator.ActivateOrder(Order({{shared, {TradingToolType::Paint}}}));
    ASSERT_TRUE(first && second);
    // The shared product is listed once although two orders ask for it.
    EXPECT_EQ(generator.currentProducts.size(), 2u);

    first->DoFailOrder();
    EXPECT_EQ(generator.currentProducts, std::vector{shared});
    EXPECT_EQ(generator.currentTools, std::vector{TradingToolType::Paint});
    // One button is still bound, to the shared product; the one for the other product was freed
    // with its order.
    EXPECT_EQ(std::count_if(buttons.begin(), buttons.end(), [](auto* b) { return b->BoundProduct(); }), 1);

    second->DoFailOrder();
    EXPECT_TRUE(generator.currentProducts.empty());
    EXPECT_TRUE(generator.currentTools.empty());
    EXPECT_EQ(std::count_if(buttons.begin(), buttons.end(), [](auto* b) { return b->BoundProduct(); }), 0);
}

TEST_F(TradingOrderGeneratorTest, AnOrderThatCannotBeActivatedLeavesNothingInPlay) {
    // No tool slot for the lacquer: the product's button is given back.
    manager.toolSlotsArray.clear();
    auto product = Product(1);
    EXPECT_FALSE(generator.ActivateOrder(Order({{product, {TradingToolType::Lacquer}}})));
    // Failure undoes the steps already taken, so a later order finds the product and its button
    // free.
    EXPECT_TRUE(generator.currentProducts.empty());
    EXPECT_EQ(buttons[0]->BoundProduct(), nullptr);

    // No free order slot: nothing is appended either.
    manager.ordersArray.clear();
    // This line asks for no tool, so the missing tool slots play no part and the order slot alone
    // decides.
    EXPECT_FALSE(generator.ActivateOrder(Order({{product, {}}})));
    EXPECT_TRUE(generator.CurrentOrders().empty());
    EXPECT_TRUE(generator.currentProducts.empty());
}

TEST_F(TradingOrderGeneratorTest, CompletedOrdersRaiseTheRateToFourAsTheNoNewOrderTimeFallsFromTwentyToSeven) {
    // One completed order is enough to leave each of the rates 0 to 3.
    generator.doneOrderPerDifRate = {1, 1, 1, 1};
    // The fall of 13 s is spread evenly over four rises, 3.25 s each: 20 - 3.25 = 16.75, and so on
    // down to 7.
    const std::vector<float> times{16.75f, 13.5f, 10.25f, 7.0f};
    EXPECT_FLOAT_EQ(generator.NoNewOrderTime, 20.0f);
    for (std::size_t i = 0; i < times.size(); ++i) {
        generator.IncDoneOrderCounter();
        EXPECT_EQ(generator.DifficultyRate(), static_cast<std::int32_t>(i) + 1);
        EXPECT_FLOAT_EQ(generator.NoNewOrderTime, times[i]);
        // The counter within the rate starts again at 0 on each rise, unlike the total in the game
        // data.
        EXPECT_EQ(generator.DoneOrderCounterInCurRate(), 0);
    }
    // At the top the counter goes on and the progress shows full.
    generator.IncDoneOrderCounter();
    EXPECT_EQ(generator.DifficultyRate(), 4);
    EXPECT_EQ(generator.DoneOrderCounterInCurRate(), 1);
    EXPECT_FLOAT_EQ(generator.NewDiffRateProgress(), 1.0f);
    // Four rises and one completion at the top make 5.
    EXPECT_EQ(gameData->tradingOrderCounter, 5);

    generator.ResetTrading(false);
    EXPECT_EQ(generator.DifficultyRate(), 0);
    EXPECT_FLOAT_EQ(generator.NoNewOrderTime, 20.0f);
}

}  // namespace
}  // namespace trading::testing
