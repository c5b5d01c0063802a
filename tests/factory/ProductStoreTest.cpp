// The product store: its capacity and load, goods past the capacity, the full-store transition, the forecast gate,
// the rising cell price and the cell purchase with its refusals.
#include <gtest/gtest.h>

#include <limits>

#include "core/lang/LangManager.h"
#include "core/save/AbstractDataSaveManager.h"
#include "engine/serial/Reader.h"
#include "engine/serial/Writer.h"
#include "tests/factory/MachineTest.h"

namespace factory::testing {
namespace {

using ProductStoreTest = MachineTest;
using Store = ProductStoreDataManager;

TEST_F(ProductStoreTest, ANewStoreHoldsThirtyFiveCellsOfAHundred) {
    // Two names meet here: Store followed by :: is the type alias, while Store() is the fixture's
    // method, found first in class scope, and returns the game's one store. Changes made through
    // it therefore last from line to line.
    ASSERT_EQ(Store::Instance(), gameData->productStoreDataManager.get());
    EXPECT_EQ(Store().cellQty, 35);
    EXPECT_EQ(Store().CellSize(), 100);
    EXPECT_FLOAT_EQ(Store().StoreSize(), 3500.0f);
    EXPECT_FLOAT_EQ(Store().LoadValue(), 0.0f);
    EXPECT_EQ(Store().OverflowDateTime(), engine::DateTime::MaxValue());
    EXPECT_FLOAT_EQ(Store::CalcLoadForInterval(60.0f, 2), 12.0f);
}

TEST_F(ProductStoreTest, GoodsPastTheCapacityStayAndShowOnceCellsAreBought) {
    // The whole amount is booked, 100 past the capacity, while ProductQty reads no more than the
    // 3500 that fit. The surplus shows again once 37 cells hold 3700.
    EXPECT_FLOAT_EQ(Store().AddProduct(3600.0f), 3600.0f);
    EXPECT_FLOAT_EQ(Store().ProductQty(), 3500.0f);
    EXPECT_TRUE(Store().IsFullStore());
    EXPECT_FLOAT_EQ(Store().LoadValuePercent(), 100.0f);
    EXPECT_FLOAT_EQ(Store().LeftStoreSize(), 0.0f);
    Store().cellQty = 37;
    EXPECT_FLOAT_EQ(Store().ProductQty(), 3600.0f);
    EXPECT_FALSE(Store().IsFullStore());

    // Removals stop at an empty store; an amount that is no number is refused.
    Store().AddProduct(-5000.0f);
    EXPECT_FLOAT_EQ(Store().ProductQty(), 0.0f);
    EXPECT_FLOAT_EQ(Store().AddProduct(std::numeric_limits<float>::infinity()), 0.0f);
    // The field is read here because ProductQty caps what it returns and could hide a bad stored
    // value.
    EXPECT_FLOAT_EQ(Store().productQty, 0.0f);
    Store().cellQty = 0;
    // Without cells both the stock and the capacity are 0, and the load must still be a number.
    EXPECT_FLOAT_EQ(Store().LoadValue(), 0.0f);
}

TEST_F(ProductStoreTest, TheGateOpensWhenProducingOrdersCouldFillTheRestWithinTheTick) {
    EXPECT_FALSE(Store::OverflowGate(0.0f, 5, 10.0));
    EXPECT_FALSE(Store::OverflowGate(10.0f, 0, 10.0));
    // One order makes 0.1 goods a second, so a tick of 10 s brings 1.0, and the gate opens when
    // that just equals the free space. At 1.5 it stays shut, as it does with no space left or no
    // order producing.
    EXPECT_TRUE(Store::OverflowGate(1.0f, 1, 10.0));
    EXPECT_FALSE(Store::OverflowGate(1.5f, 1, 10.0));
    EXPECT_FALSE(Store().NeedRecalcOverflowDateTime());
    EXPECT_EQ(Store().CalcOverflowTime(false), engine::DateTime::MaxValue());
    // The time of the calculation is noted even when no overflow is found.
    EXPECT_EQ(Store().lastOverflowCalcDateTime, clock->Now());
}

TEST_F(ProductStoreTest, CellPricesStepUpEveryTwentyCellsFromCellFiftySix) {
    struct Case {
        std::int32_t cells;
        std::int32_t qty;
        std::int32_t price;
    };
    // Prices go by the number of the cell bought: from 50, ten more are cells 51 to 55 at 10000
    // and 56 to 60 at 20000, together 150000. Zero costs nothing, and a negative count gives a
    // negative price.
    const Case cases[] = {
        {35, 1, 10000}, {54, 1, 10000}, {55, 1, 20000}, {50, 10, 150000}, {75, 1, 30000}, {35, 0, 0}, {35, -2, -20000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.cells << " cells, " << c.qty << " more");
        Store().cellQty = c.cells;
        EXPECT_EQ(Store::CalcStoreCellPrice(c.qty, Store::DEFAULT_CELL_PRICE), c.price);
    }
    // A price that cannot be given is an empty result, which is different from the price of 0 in
    // the next check.
    EXPECT_FALSE(Store::CellPrice(35, 1000000, Store::DEFAULT_CELL_PRICE).has_value());
    EXPECT_EQ(Store::CellPrice(35, 3, 0), 0);
}

TEST_F(ProductStoreTest, BuyingCellsCommitsFirstAndGrantsAPointPerCell) {
    wallet.SetMoneyRUB(100000.0);
    const std::int32_t exp = wallet.Experience();
    Store().BuyCell(2);
    EXPECT_EQ(Store().cellQty, 37);
    EXPECT_DOUBLE_EQ(wallet.MoneyRUB(), 80000.0);
    EXPECT_EQ(wallet.Experience(), exp + 2);

    // Short of money: the add-money prompt, and nothing changes.
    wallet.SetMoneyRUB(5000.0);
    Store().BuyCell(1);
    EXPECT_EQ(Store().cellQty, 37);
    EXPECT_EQ(Message(), LangManager::Translate(Store::NOT_ENOUGH_MONEY_LABEL));
}

TEST_F(ProductStoreTest, APurchaseWithoutAPriceIsRefused) {
    wallet.SetMoneyRUB(1.0e9);
    Store().BuyCell(0);
    Store().BuyCell(Store::MAX_CELL_QTY + 1);
    // Three more cells would still fit a 32-bit count, but at this height the price would not. The
    // purse is large, so lack of money is not the reason for these refusals.
    Store().cellQty = std::numeric_limits<std::int32_t>::max() - 5;
    Store().BuyCell(3);
    EXPECT_EQ(Store().cellQty, std::numeric_limits<std::int32_t>::max() - 5);
    EXPECT_DOUBLE_EQ(wallet.MoneyRUB(), 1.0e9);
    EXPECT_TRUE(log.Contains("ProductStoreDataManager.BuyCell() | no price"));

    gameData->productStoreDataManager.reset();
    // The price depends on the cells already owned, so without a store the answer is 0 and a log
    // entry, not a crash.
    EXPECT_EQ(Store::CalcStoreCellPrice(1, Store::DEFAULT_CELL_PRICE), 0);
    EXPECT_TRUE(log.Contains("ProductStoreDataManager.CalcStoreCellPrice() error"));
}

TEST_F(ProductStoreTest, TheDialogPricesTheSlidersCells) {
    Store::RunBuyCellDialog([] {}, [] {});
    ASSERT_TRUE(DialogOpen());
    dialog->slider->SetValue(3.0f);
    Store().SetSliderInfoProductStoreBuyCell();
    EXPECT_EQ(dialog->sliderInfoText->GetText(),
              Store::BuildProductStoreCellPriceInfoStr(3, Store::DEFAULT_CELL_PRICE, Currency::RUB));
    // Three cells cost 30000. Looking for 30 alone keeps the check independent of how thousands
    // are separated.
    EXPECT_NE(dialog->sliderInfoText->GetText().find("30"), std::string::npos);
}

TEST_F(ProductStoreTest, ASaveWithoutAStoreLoadsWithANewOneAndCellsOutOfRangeAreMended) {
    const auto& registry = AbstractDataSaveManager::ConstructBinaryFormatter();
    gameData->currentVersion = GameDataManager::CurrentVersion();
    // The game is written with no store at all, so the one found after reading must have been made
    // on loading.
    gameData->productStoreDataManager.reset();
    const auto read = engine::serial::Read<GameDataManager>(registry, engine::serial::Write(registry, *gameData));
    ASSERT_NE(read->productStoreDataManager, nullptr);
    EXPECT_EQ(read->productStoreDataManager->cellQty, Store::DEFAULT_CELL_QTY);

    read->productStoreDataManager->cellQty = -4;
    // NaN compares false with every bound, so a plain range check would let it through. The round
    // trip has to turn it into 0.
    read->productStoreDataManager->productQty = std::numeric_limits<float>::quiet_NaN();
    const auto mended = engine::serial::Read<ProductStoreDataManager>(
        registry, engine::serial::Write(registry, *read->productStoreDataManager));
    EXPECT_EQ(mended->cellQty, Store::DEFAULT_CELL_QTY);
    EXPECT_FLOAT_EQ(mended->productQty, 0.0f);
}

}  // namespace
}  // namespace factory::testing
