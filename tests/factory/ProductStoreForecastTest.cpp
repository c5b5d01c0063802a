// The product store's forecast of the moment it fills, over the cycle ends of the producing orders.
#include <gtest/gtest.h>

#include "factory/ProductStoreDataManager.h"
#include "tests/factory/FactoryTest.h"

namespace factory::testing {
namespace {

using Store = ProductStoreDataManager;

class ProductStoreForecastTest : public FactoryTest {
protected:
    engine::DateTime At(double seconds) const { return start + engine::TimeSpan::FromSeconds(seconds); }
    // The arguments are seconds: the first cycle end and the stop count from start, the cycle is a
    // length. Goods follow from the cycle, so 60 s give 6 and 30 s give 3.
    Store::OverflowOrder Order(double firstEnd, double cycle, double stop) const {
        Store::OverflowOrder order;
        order.firstEnd = At(firstEnd);
        order.cycle = cycle;
        order.goods = Store::CalcLoadForInterval(static_cast<float>(cycle), 1);
        order.stop = At(stop);
        return order;
    }

    engine::DateTime start = engine::DateTime(2024, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc);
};

TEST_F(ProductStoreForecastTest, TheStoreFillsAtTheCycleEndThatReachesTheFreeSpace) {
    struct Case {
        const char* name;
        std::vector<Store::OverflowOrder> orders;
        float freeSpace;
        engine::DateTime fills;
    };
    // Two orders of 6 and 3 goods a cycle.
    const Case cases[] = {
        {"one order", {Order(10, 60, 1e6)}, 18.0f, At(130)},
        {"two orders interleaved", {Order(10, 60, 1e6), Order(20, 30, 1e6)}, 18.0f, At(70)},
        {"stopped before", {Order(10, 60, 100)}, 18.0f, engine::DateTime::MaxValue()},
        {"never enough", {Order(10, 60, 200)}, 100.0f, engine::DateTime::MaxValue()},
        {"nothing runs", {}, 1.0f, engine::DateTime::MaxValue()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Store::OverflowFacts facts;
        facts.orders = c.orders;
        facts.freeSpace = c.freeSpace;
        EXPECT_EQ(Store::OverflowForecast(facts), c.fills);
    }
}

TEST_F(ProductStoreForecastTest, AnOverQuotaRunBringsOneCycleUnlessTheCfoPremiumRuns) {
    Store::OverflowFacts facts;
    facts.freeSpace = 12.0f;
    facts.orders = {Order(10, 60, 1e6)};
    facts.orders[0].overQuota = true;
    // Over quota the order brings its 6 goods once, half of the 12 needed.
    EXPECT_EQ(Store::OverflowForecast(facts), engine::DateTime::MaxValue());
    // Ends at 10 and 70 s both fall before this limit, and together they bring the 12.
    facts.orders[0].quotaRunsUntil = At(100);
    EXPECT_EQ(Store::OverflowForecast(facts), At(70));
}

TEST_F(ProductStoreForecastTest, WithTheWarehousePremiumStoredGoodsCountAgainstTheSmallerCapacity) {
    Store::OverflowFacts facts;
    facts.orders = {Order(10, 60, 1e6)};
    facts.freeSpace = 1000.0f;
    facts.productQty = 95.0f;
    facts.capacityWithoutPremium = 100.0f;
    // At 10 s the stock is already 101, over the smaller capacity, but the premium still runs. It
    // ends at 100 s, between the cycle ends at 70 and 130.
    facts.premiumEnd = At(100);
    // 95 stored: the first cycle end after the premium's end exceeds the capacity without it.
    EXPECT_EQ(Store::OverflowForecast(facts), At(130));
}

TEST_F(ProductStoreForecastTest, TheWalkIsBoundedByWhatOneOrderCanFill) {
    Store::OverflowFacts facts;
    // A cycle of 1 s brings 0.1 goods, so the tenth end fills the space, although the stop would
    // allow a billion cycles.
    facts.orders = {Order(1, 1, 1e9)};
    facts.freeSpace = 1.0f;
    EXPECT_EQ(Store::OverflowForecast(facts), At(10));
}

}  // namespace
}  // namespace factory::testing
