// A product on its own: the visibility and special-offer rules, its needs, its ids, and its quality values.
#include "economy/OrderDescription.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "factory/MachineDescription.h"
#include "factory/MachineItemRepository.h"
#include "personnel/ManDescription.h"
#include "tests/economy/EconomyTest.h"

namespace economy::testing {
namespace {

using Type = MachineDescription::TypeOfMachine;

// Bare products are made with only the fields a test needs, then asked for their visibility,
// needs, identity and quality values. Machine and staff descriptions come from the repositories,
// while the products do not come from the order table. Quality values follow an order of calls:
// explicit ones are set first, then InitQualityValues fills in the rest from the profit and
// production time. Refused input is checked through the log as well as the values left behind.
class OrderDescriptionTest : public EconomyTest {
protected:
    // The number is turned into the full id, so "7" appears in the log as OrderId_7.
    static std::shared_ptr<OrderDescription> Make(std::string number) {
        return ItemDescription::Create<OrderDescription>(OrderItemRepository::Id2OrderId(number), number);
    }
    // Repeated calls give the same shared description, which lets a test compare the pointers.
    static std::shared_ptr<MachineDescription> Machine(Type type) { return MachineItemRepository::FindMachine(type); }
    static std::shared_ptr<ManDescription> Man(ManType type, std::int32_t lvl) { return ManDescription::Find(type, lvl, true); }
};

// An ordinary product needs both its flag and the level. A special offer ignores the flag, but
// needs the level and a machine that is either owned or on offer. The offer check looks at neither
// level nor flag, so the last row passes it at level 2 while staying out of the plain list.
TEST_F(OrderDescriptionTest, VisibilityFollowsTheLevelTheFlagAndTheOffer) {
    struct Case {
        bool specOffer;
        bool flag;
        OrderDescription::VisibilityFacts facts;
        bool visible;
        bool specOfferVisible;
    };
    // The product opens at level 3.
    const std::vector<Case> cases{
        {false, true, {.playerLvl = 3}, true, true},
        {false, true, {.playerLvl = 2}, false, true},
        {false, false, {.playerLvl = 9}, false, true},
        {true, true, {.playerLvl = 3}, false, false},
        {true, false, {.playerLvl = 3, .isOfferMachine = true}, true, true},
        {true, false, {.playerLvl = 3, .ownsMachine = true}, true, true},
        {true, true, {.playerLvl = 2, .isOfferMachine = true, .ownsMachine = true}, false, true},
    };
    for (std::size_t index = 0; index < cases.size(); ++index) {
        SCOPED_TRACE(index);
        const Case& c = cases[index];
        const auto product = Make("7");
        product->playerLvl = 3;
        product->isSpecOffer = c.specOffer;
        product->visible = c.flag;
        EXPECT_EQ(product->IsVisible(c.facts), c.visible);
        EXPECT_EQ(product->IsSpecOfferVisible(c.facts), c.specOfferVisible);
    }
}

TEST_F(OrderDescriptionTest, TheListsAskThePlayersLevelOfTheSavedGame) {
    const auto product = Make("7");
    product->playerLvl = 4;
    wallet.SetLvl(3);
    EXPECT_FALSE(product->Visible());
    wallet.SetLvl(4);
    EXPECT_TRUE(product->Visible());
    // With no saved game the level reads as 0, so a product opening at level 4 stays hidden and
    // nothing fails.
    Singleton::Instance().gameDataManager = nullptr;
    EXPECT_EQ(product->CurrentVisibilityFacts().playerLvl, 0);
    EXPECT_FALSE(product->Visible());
}

TEST_F(OrderDescriptionTest, NeedsCountMachinesFirstThenStaff) {
    const auto product = Make("7");
    EXPECT_EQ(product->NeedEmplsLvl(), 0);
    EXPECT_EQ(product->GetOrderItem(1), nullptr);
    EXPECT_EQ(product->GetNeededEmpls(ManType::Engineer, true), 0);

    product->machineList.Add(Machine(Type::LP1), 3);
    product->machineList.Add(Machine(Type::KO2), 1);
    product->manList.Add(Man(ManType::Worker, 1), 4);
    product->manList.Add(Man(ManType::Engineer, 0), 2);
    // The total adds the quantities, 3 + 1 = 4, while the plain count takes the two kinds of
    // machine.
    EXPECT_EQ(product->MachinesCountAll(), 4);
    EXPECT_EQ(product->MachinesCount(), 2);
    EXPECT_EQ(product->NeedEmplsLvl(), 1);
    // One worker per machine; an engineer serves three machines, so four take two, or four service slots.
    EXPECT_EQ(product->GetNeededEmpls(ManType::Worker, true), 4);
    EXPECT_EQ(product->GetNeededEmpls(ManType::Engineer, true), 2);
    EXPECT_EQ(product->GetNeededEmpls(ManType::Engineer, false), 4);
    EXPECT_EQ(product->GetNeededQtyItem(*Man(ManType::Engineer, 0), true), 2);
    EXPECT_EQ(product->GetNeededQtyItem(*Machine(Type::LP1), true), 3);
    // A machine the product does not list is needed zero times.
    EXPECT_EQ(product->GetNeededQtyItem(*Machine(Type::SG3), true), 0);

    // Positions start at 1 and run through the machines before the staff: two kinds of each fill 1
    // to 4. Positions 0 and 5 fall outside and give null, shown here as an empty id.
    const std::vector<std::pair<std::int32_t, std::string>> items{
        {0, ""}, {1, "LP1"}, {2, "KO2"}, {3, "Worker1"}, {4, "Engineer0"}, {5, ""}};
    for (const auto& [num, id] : items) {
        SCOPED_TRACE(num);
        const auto item = product->GetOrderItem(num);
        EXPECT_EQ(item ? item->ItemId() : "", id);
    }
    EXPECT_TRUE(product->MaterialsIsAivailable());
}

// The offer's machine is the first one in the list, so the order of adding matters: RP6 is named,
// not LP1. Without the offer mark the answer is null even when machines are listed.
TEST_F(OrderDescriptionTest, OnlyASpecialOfferNamesItsMachine) {
    const auto product = Make("7");
    product->machineList.Add(Machine(Type::RP6), 1);
    product->machineList.Add(Machine(Type::LP1), 1);
    EXPECT_EQ(product->SpecOfferMachineDescription(), nullptr);
    product->isSpecOffer = true;
    EXPECT_EQ(product->SpecOfferMachineDescription(), Machine(Type::RP6));
    EXPECT_EQ(Make("8")->SpecOfferMachineDescription(), nullptr);
}

TEST_F(OrderDescriptionTest, TheTutorialsProductsAreKnownByTheirNumbers) {
    EXPECT_TRUE(Make("1")->IsFirstOrder());
    EXPECT_FALSE(Make("1")->IsSecondOrder());
    EXPECT_TRUE(Make("2")->IsSecondOrder());
    EXPECT_TRUE(Make("3")->IsOrderId(OrderDescription::THIRD_ORDER_ID));
    // Numbers are compared whole; 13 does not match 3 by its last digit.
    EXPECT_FALSE(Make("13")->IsOrderId("3"));
}

// The value -1 marks a quality value as not given, which keeps it apart from a real zero.
TEST_F(OrderDescriptionTest, AFreshProductLeavesEveryQualityValueToDerive) {
    const auto product = Make("7");
    EXPECT_TRUE(product->visible);
    for (std::int32_t level = 1; level <= OrderDescription::QUALITY_MAX; ++level) {
        EXPECT_EQ(product->qualityPriceAg(level), -1);
        EXPECT_EQ(product->qualityPriceAu_Orig(level), -1);
        EXPECT_EQ(product->qualityProfitAg(level), -1);
        EXPECT_EQ(product->qualityProfitAu_Orig(level), -1);
        EXPECT_EQ(product->qualityResearchTime(level), -1);
    }
    EXPECT_EQ(product->QualityLevel(), 0);
    EXPECT_EQ(product->QualityLevelLeft(), 5);
    EXPECT_FALSE(product->IsMaxQualityLvl());
    // Each of the five levels adds a fifth, so level 2 gives 2 / 5 = 0.4.
    EXPECT_FLOAT_EQ(OrderDescription::QualityPercent(2), 0.4f);
}

TEST_F(OrderDescriptionTest, ProfitsReadByLevelAndCurrency) {
    const auto product = Make("7");
    product->SetProfitRUB(99.9f);
    product->SetProfitGold_Orig(0.5f);
    product->SetProductionTime(600);
    // Set before the derivation, level 2 keeps its own values; only the missing levels are filled
    // in.
    product->SetQualityProfit(2, 150, 3);
    product->InitQualityValues();
    struct Case {
        std::int32_t level;
        Currency currency;
        std::int32_t profit;
    };
    // Level 1 adds a fifth to the unrounded profit: 99.9 * 1.2 = 119.88, cut to 119. Level 6 does
    // not exist and falls back to the base 99. Gold is multiplied by 5: the base 0.5 gives 2.5,
    // cut to 2, and level 2 gives 3 * 5 = 15. Level 1 gold is 0.5 * 1.2 = 0.6, cut to 0 before
    // multiplying. A currency without a profit gives 0.
    const std::vector<Case> cases{
        {0, Currency::RUB, 99},  {2, Currency::RUB, 150}, {1, Currency::RUB, 119}, {6, Currency::RUB, 99},
        {0, Currency::Gold, 2},  {2, Currency::Gold, 15}, {1, Currency::Gold, 0},  {2, Currency::Rb, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(product->GetQualityProfit(c.level, c.currency), c.profit);
    }
}

TEST_F(OrderDescriptionTest, QualityValuesOfAnotherLevelAreRefused) {
    const auto product = Make("7");
    product->SetQualityPrice(0, 10, 1);
    product->SetQualityProfit(6, 10, 1);
    EXPECT_TRUE(log.Contains("OrderId_7: quality level 0 is not 1..5"));
    EXPECT_TRUE(log.Contains("OrderId_7: quality level 6 is not 1..5"));
    // A level out of range reads as 0, not as the -1 of a missing value, and the refused call
    // leaves levels 1 to 5 untouched.
    EXPECT_EQ(product->qualityPriceAg(0), 0);
    EXPECT_EQ(product->qualityProfitAg(6), 0);
    for (std::int32_t level = 1; level <= OrderDescription::QUALITY_MAX; ++level)
        EXPECT_EQ(product->qualityPriceAg(level), -1);
}

// The cycle time is checked before anything is derived, so even with a profit set all values keep
// their -1 and the log names the product.
TEST_F(OrderDescriptionTest, WithoutACycleTimeNothingIsDerived) {
    const auto product = Make("7");
    product->SetProfitRUB(1000.0f);
    product->InitQualityValues();
    EXPECT_TRUE(log.Contains("OrderId_7: production time 0 is not positive"));
    EXPECT_EQ(product->qualityPriceAg(1), -1);
    EXPECT_EQ(product->qualityResearchTime(5), -1);
}

TEST_F(OrderDescriptionTest, DerivedPricesAreNeverBelowOne) {
    const auto product = Make("7");
    // A profit of 0.1 over an hour gives prices below one, which are raised to 1.
    product->SetProfitRUB(0.1f);
    product->SetProductionTime(3600);
    product->InitQualityValues();
    EXPECT_EQ(product->qualityPriceAg(1), 1);
    EXPECT_EQ(product->qualityPriceAu_Orig(1), 1);
    // The gold price is read at ten times the stored one, so the lowest it shows here is 10.
    EXPECT_EQ(product->qualityPriceAu(1), 10);
    // Profits have no such lower limit: 0.1 * 1.2 = 0.12 is cut to 0.
    EXPECT_EQ(product->qualityProfitAg(1), 0);
}

}  // namespace
}  // namespace economy::testing
