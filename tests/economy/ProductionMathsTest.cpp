// The production maths on the figures the game's balance is written in: one product per case, its machines and
// staff set as the case says.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "core/lang/LangManager.h"
#include "core/settings/RemoteConfigManager.h"
#include "economy/OrderActiveState.h"
#include "economy/OrderDescription.h"
#include "tests/economy/OrderTest.h"

namespace economy::testing {
namespace {

class ProductionMathsTest : public OrderTest {
protected:
    void Efficiencies(float worker, float engineer) {
        Entry(ManType::Worker)->efficiency = worker;
        Entry(ManType::Engineer)->efficiency = engineer;
    }
    // The salary case: two workers at 1200 RUB and an engineer at 900 RUB a day over two machines, 300 s a cycle.
    std::shared_ptr<OrderDescription> SalaryProduct(float profitRub) {
        Efficiencies(1.0f, 1.0f);
        Entry(ManType::Worker)->SetPriceRUB(1200.0f);
        Entry(ManType::Engineer)->SetPriceRUB(900.0f);
        auto product = NewProduct(300, profitRub, 2);
        product->manList.Add(Entry(ManType::Worker), 2);
        product->manList.Add(Entry(ManType::Engineer), 1);
        return product;
    }
};

TEST_F(ProductionMathsTest, CycleOfARunningOrderFollowsItsStaffAndPerformance) {
    Efficiencies(1.0f, 0.8f);
    auto product = NewProduct(1000, 100.0f, 1);
    auto machine = StaffedMachine();
    machine->performanceLvl = 3;  // 30 %
    const auto order = NewOrder(*product, {machine}, *workshop);
    EXPECT_FLOAT_EQ(product->CalcAverageEfficiency(order.get()), 0.8f);
    // 1000 / 0.8 = 1250, less a third of it times 0.3.
    EXPECT_EQ(product->CalcProductionTime(order.get()), 1125);
    EXPECT_EQ(order->CalcProductionTime(), 1125);
}

TEST_F(ProductionMathsTest, MissingStaffCountsAsHalfEfficiency) {
    // Without staff entries the catalogue's view takes twice the factored time: level 1 factors it by 0.3.
    auto product = NewProduct(1000, 100.0f, 1, false);
    EXPECT_FLOAT_EQ(product->CalcAverageEfficiency(nullptr), 0.5f);
    EXPECT_EQ(product->CalcProductionTime(nullptr), 600);
    // A running order whose machines lack an engineer sums to 0, which reads as 0.5 too.
    Efficiencies(1.0f, 0.8f);
    auto machine = Machine();
    Staff(*machine, ManType::Worker, *workshop);
    EXPECT_FLOAT_EQ(product->CalcAverageEfficiency(NewOrder(*product, {machine}, *workshop).get()), 0.5f);
}

TEST_F(ProductionMathsTest, CycleIsNeverBelowOneSecond) {
    Efficiencies(1.0f, 1.0f);
    // Level 1 makes 1 s into 0.3 s, which would round to 0.
    auto product = NewProduct(1, 1.0f, 1, false);
    product->manList.Add(Entry(ManType::Worker), 1);
    product->manList.Add(Entry(ManType::Engineer), 1);
    EXPECT_EQ(product->CalcProductionTime(nullptr), 1);
    // Halving a 1 s cycle in a premium workshop keeps 1 s.
    auto special = NewProduct(1, 1.0f, 1);
    const auto order = NewOrder(*special, {StaffedMachine(*premiumWorkshop)}, *premiumWorkshop);
    ASSERT_TRUE(order->IsPremiumWorkshop());
    EXPECT_EQ(order->CalcProductionTime(), 1);
}

TEST_F(ProductionMathsTest, PremiumWorkshopHalvesTheCycleTruncated) {
    Efficiencies(1.0f, 1.0f);
    for (const auto& [seconds, halved] : {std::pair{75, 37}, std::pair{76, 38}}) {
        auto product = NewProduct(seconds, 10.0f, 1);
        const auto premium = NewOrder(*product, {StaffedMachine(*premiumWorkshop)}, *premiumWorkshop);
        const auto normal = NewOrder(*product, {StaffedMachine()}, *workshop);
        EXPECT_TRUE(premium->IsPremiumWorkshop());
        EXPECT_FALSE(normal->IsPremiumWorkshop());
        EXPECT_EQ(premium->CalcProductionTime(), halved) << seconds;
        EXPECT_EQ(normal->CalcProductionTime(), seconds) << seconds;
    }
}

TEST_F(ProductionMathsTest, SalaryWearAndPureProfitOfOneCycle) {
    auto product = SalaryProduct(100.0f);
    ASSERT_EQ(product->CalcProductionTime(nullptr), 300);
    // 2400 + 600 a day over 288 cycles.
    EXPECT_EQ(product->CalcSalaryAmount(Currency::RUB, nullptr), 10);
    EXPECT_EQ(product->CalcSalaryAmount(Currency::Gold, nullptr), 0);
    // 300 / 216000 of two 5000 RUB machines.
    EXPECT_EQ(product->MachineDepreciationAmount(Currency::RUB, nullptr), 13);
    EXPECT_EQ(product->PureProfit(Currency::RUB, nullptr), 77);
    // Asked in gold, a RUB product's wear is left out.
    product->SetProfitGold_Orig(4.0f);
    EXPECT_EQ(product->PureProfit(Currency::Gold, nullptr), 20);
    // Never below 0.
    EXPECT_EQ(SalaryProduct(5.0f)->PureProfit(Currency::RUB, nullptr), 0);
}

TEST_F(ProductionMathsTest, AdditionalProfitIsAShareOfThePureProfitInTheEarningCurrency) {
    auto product = SalaryProduct(100.0f);
    EXPECT_EQ(product->Profit(Currency::RUB, nullptr, true), 100);
    RemoteConfigManager& config = engine::GameObject::Create("config").AddComponent<RemoteConfigManager>();
    config.SetOrderProfitFactor_01_05(0.5f);
    // Half of 77, truncated, on top of the RUB profit; gold is not the product's currency.
    EXPECT_EQ(product->Profit(Currency::RUB, nullptr, true), 138);
    EXPECT_EQ(product->Profit(Currency::RUB, nullptr, false), 100);
    product->SetProfitGold_Orig(4.0f);
    EXPECT_EQ(product->Profit(Currency::Gold, nullptr, true), 20);
    // Level 6 reads the next band, still 0.
    wallet.SetLvl(6);
    EXPECT_FLOAT_EQ(product->GetAdditionalFactor(), 0.0f);
    EXPECT_EQ(product->Profit(Currency::RUB, nullptr, true), 100);
}

struct TaskCase {
    std::int32_t seconds;
    std::int32_t cfoLevel;  // -1: no CFO
    bool useCFOFactor;
    std::int32_t baseSec;
    std::int32_t expected;
};

TEST_F(ProductionMathsTest, PlayerTaskQuantities) {
    Efficiencies(1.0f, 1.0f);
    const TaskCase cases[] = {
        {600, 1, true, 86400, 129},  // quota 3: floor(3 x 144 x 0.3)
        {3000, -1, true, 3600, 1},   // the computed 0 becomes 1 for a cycle under an hour
        {7200, -1, true, 3600, 0},
        {600, 1, false, 86400, 43},
    };
    for (const TaskCase& c : cases) {
        if (c.cfoLevel >= 0) HireCfo(c.cfoLevel, false);
        auto product = NewProduct(c.seconds, 10.0f, 1);
        product->manList.Add(Entry(ManType::Worker), 1);
        product->manList.Add(Entry(ManType::Engineer), 1);
        EXPECT_EQ(product->PlayerTaskReqQty(c.useCFOFactor, c.baseSec), c.expected) << c.seconds;
    }
}

TEST_F(ProductionMathsTest, QuotaOfSimultaneousRuns) {
    auto product = NewProduct(60, 10.0f, 1, false);
    EXPECT_TRUE(product->ValidateTakeOrder());
    gameData->orderActiveList.push_back(NewOrder(*product, {Machine()}, *workshop));
    // Without a CFO one run is the quota.
    EXPECT_FALSE(product->ValidateTakeOrder());
    EXPECT_FALSE(product->IsOverAllowedQty());
    gameData->orderActiveList.push_back(NewOrder(*product, {Machine()}, *workshop));
    EXPECT_TRUE(product->IsOverAllowedQty());
    // The CFO at level 1 allows 3, doubled by his premium; only the quota without it decides over-quota runs.
    HireCfo(1, true);
    EXPECT_TRUE(product->ValidateTakeOrder());
    EXPECT_FALSE(product->IsOverAllowedQty());
    // A special offer has no quota.
    auto offer = NewProduct(60, 10.0f, 1);
    for (int i = 0; i < 8; ++i) gameData->orderActiveList.push_back(NewOrder(*offer, {Machine()}, *workshop));
    EXPECT_TRUE(offer->ValidateTakeOrder());
    EXPECT_FALSE(offer->IsOverAllowedQty());
    EXPECT_EQ(offer->GetQtyActiveOrders(), 8);
}

TEST_F(ProductionMathsTest, ARefusedRunExplainsItselfByTheCfo) {
    auto product = NewProduct(60, 10.0f, 1, false);
    EXPECT_TRUE(product->ValidateTakeOrderWithMessage());
    EXPECT_FALSE(dialog->IsActive());
    struct Case {
        std::int32_t cfoLevel;  // -1: not hired
        std::string_view message;
        // The left button leading to the CFO; none once he is at the top.
        std::string_view leftButton;
    };
    const Case cases[] = {
        {-1, OrderDescription::QUOTA_NO_CFO_LABEL, OrderDescription::HIRE_CFO_LABEL},
        {3, OrderDescription::QUOTA_IMPROVE_CFO_LABEL, OrderDescription::IMPROVE_CFO_LABEL},
        {HeadEmplDescription::LEVEL_MAX, OrderDescription::QUOTA_CFO_AT_TOP_LABEL, {}},
    };
    for (const Case& c : cases) {
        // Fill the quota the CFO's standing allows.
        if (c.cfoLevel >= 0) HireCfo(c.cfoLevel, false);
        while (product->ValidateTakeOrder())
            gameData->orderActiveList.push_back(NewOrder(*product, {Machine()}, *workshop));
        EXPECT_FALSE(product->ValidateTakeOrderWithMessage());
        EXPECT_EQ(Message(), LangManager::Translate(c.message)) << c.cfoLevel;
        EXPECT_EQ(dialog->leftButton->GetGameObject().ActiveSelf(), !c.leftButton.empty()) << c.cfoLevel;
        if (!c.leftButton.empty()) {
            EXPECT_EQ(dialog->leftButtonTxt->GetText(), LangManager::Translate(c.leftButton)) << c.cfoLevel;
        }
        EXPECT_TRUE(dialog->rightButton->GetGameObject().ActiveSelf());
        dialog->CloseWindow();
        Step(1.0f);
    }
}

}  // namespace
}  // namespace economy::testing
