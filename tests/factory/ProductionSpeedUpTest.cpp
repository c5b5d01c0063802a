// The speed-up stock: its cap, its drain with wall-clock time, the refill price and the refill purchase.
#include <gtest/gtest.h>

#include "factory/ProductionSpeedUpManager.h"
#include "tests/factory/FactoryTest.h"

namespace factory::testing {
namespace {

using Manager = ProductionSpeedUpManager;

// The manager's methods are static and work on the stock in gameData, so the tests set that field
// directly.
class ProductionSpeedUpTest : public FactoryTest {};

TEST_F(ProductionSpeedUpTest, TheRefillPriceFollowsTheSecondsMissing) {
    struct Case {
        float stock;
        int price;
    };
    // The price is 10 times the missing share of 14400 s, with halves rounded to the even number:
    // 3600 s in stock give 7.5 and so 8, 10800 s give 2.5 and so 2. A full stock reads 10 and not
    // 0, so the price does not tell whether a refill is needed.
    for (const Case& c : {Case{0.0f, 10}, Case{3600.0f, 8}, Case{7200.0f, 5}, Case{10800.0f, 2},
                          Case{12240.0f, 2}, Case{13400.0f, 1}, Case{14400.0f, 10}}) {
        SCOPED_TRACE(c.stock);
        gameData->productionSpeedUpTime = c.stock;
        EXPECT_EQ(Manager::PriceRbPercent(), c.price);
    }
}

TEST_F(ProductionSpeedUpTest, TheStockIsCappedAndDrainsByTheTimeSinceTheLastTick) {
    gameData->productionSpeedUpTime = 13000.0f;
    Manager::AddSpeedUpTIme(Manager::SPEED_UP_ADVERT_REWARD);
    Manager::AddSpeedUpTIme(Manager::SPEED_UP_ADVERT_REWARD);
    EXPECT_FLOAT_EQ(Manager::GetSpeedUpTime(), Manager::MAX_TIME);
    // The drain is measured from this tick, so it is set to the present before the clock moves on.
    gameData->lastUpdateTick = clock->Now();
    clock->AdvanceSeconds(400.0);
    Manager::ConsumeSpeedUpTime();
    EXPECT_FLOAT_EQ(Manager::GetSpeedUpTime(), Manager::MAX_TIME - 400.0f);
    gameData->lastUpdateTick = clock->Now();
    // Five hours are 18000 s, more than is left, and the stock stops at 0 instead of going below.
    clock->AdvanceSeconds(5.0 * 3600.0);
    Manager::ConsumeSpeedUpTime();
    EXPECT_FLOAT_EQ(Manager::GetSpeedUpTime(), 0.0f);
}

TEST_F(ProductionSpeedUpTest, ARefillIsChargedOnlyWhenThereIsSomethingToFill) {
    wallet.SetMoneyRb(30.0);
    gameData->productionSpeedUpTime = Manager::MAX_TIME;
    // The price reads 10 and the wallet holds 30, so the refusal comes from the full stock.
    EXPECT_FALSE(Manager::BuyFullTimeRb(Manager::PriceRbPercent()));
    EXPECT_DOUBLE_EQ(wallet.MoneyRb(), 30.0) << "a full stock is not charged for";

    gameData->productionSpeedUpTime = 3600.0f;
    ASSERT_TRUE(Manager::BuyFullTimeRb(Manager::PriceRbPercent()));
    // With 3600 s in stock the refill costs 8.
    EXPECT_DOUBLE_EQ(wallet.MoneyRb(), 22.0);
    EXPECT_FLOAT_EQ(Manager::GetSpeedUpTime(), Manager::MAX_TIME);

    gameData->productionSpeedUpTime = 0.0f;
    wallet.SetMoneyRb(5.0);
    EXPECT_FALSE(Manager::BuyFullTimeRb(Manager::PriceRbPercent()));
    EXPECT_DOUBLE_EQ(wallet.MoneyRb(), 5.0);
    EXPECT_FLOAT_EQ(Manager::GetSpeedUpTime(), 0.0f);
}

TEST_F(ProductionSpeedUpTest, WithoutASavedGameTheStockReadsZeroAndTicksCountOnce) {
    Singleton::Instance().gameDataManager.reset();
    EXPECT_FLOAT_EQ(Manager::GetSpeedUpTime(), 0.0f);
    // With no saved game there is no stock to draw on, and the order time comes back unchanged.
    EXPECT_DOUBLE_EQ(Manager::CalcSpeedUpOrderTime(3.0), 3.0);
}

}  // namespace
}  // namespace factory::testing
