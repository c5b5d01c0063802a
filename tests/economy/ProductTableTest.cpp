// Our own product table as the game reads it at start: every product there, opening with the machines and staff
// it needs, earning at quality 0, the tutorial's first products within a new player's reach, and named in English
// and Russian.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "core/Singleton.h"
#include "core/lang/LangTable.h"
#include "core/save/PlayerState.h"
#include "core/settings/RemoteConfigManager.h"
#include "core/utils/AssetFolder.h"
#include "economy/OrderDescription.h"
#include "economy/OrderItemRepository.h"
#include "engine/object/GameObject.h"
#include "engine/platform/BoundedFile.h"
#include "factory/MachineDescription.h"
#include "factory/MachineItemRepository.h"
#include "factory/MachineRepositoryIniter.h"
#include "personnel/EmplRepositoryIniter.h"
#include "personnel/ManDescription.h"
#include "tests/support/GameTest.h"

namespace economy::testing {
namespace {

constexpr std::size_t ProductCount = 61;

// One production cycle as the production maths figures it without a running order, no head employees hired.
class CycleMaths {
public:
    // levelFactor is the cycle-time factor of the player's level, 1 from level 6 on and the slowest.
    CycleMaths(const OrderDescription& product, float levelFactor) : product_(product) {
        const float t = levelFactor * static_cast<float>(product.productionTime());
        const float e = Efficiency();
        seconds_ = static_cast<std::int32_t>(std::nearbyint(e == 0.0f ? t : t / e));
    }

    std::int32_t Seconds() const { return seconds_; }
    std::int32_t PureProfit(Currency currency) const {
        const bool earning = currency == EarningCurrency();
        return std::max(0, product_.GetQualityProfit(0, currency) - Salary(currency) - (earning ? Wear(currency) : 0));
    }
    Currency EarningCurrency() const {
        return product_.currencyType == OrderDescription::CurrencyType::Gold ? Currency::Gold : Currency::RUB;
    }

private:
    // The first engineer's efficiency times the first worker's; 0.5 when that is 0.
    float Efficiency() const {
        std::optional<float> engineer;
        std::optional<float> worker;
        for (const auto& [man, qty] : product_.manList) {
            if (man->manType == ManType::Engineer && !engineer) engineer = man->efficiency;
            if (man->manType == ManType::Worker && !worker) worker = man->efficiency;
        }
        const float share = engineer.value_or(0.0f) * worker.value_or(0.0f);
        return share == 0.0f ? 0.5f : share;
    }
    // A day's salaries times the share of a day one cycle takes; an engineer costs a third of his per machine.
    std::int32_t Salary(Currency currency) const {
        float perDay = 0.0f;
        for (const auto& [man, qty] : product_.manList) {
            if (man->salaryCurrency != currency) continue;
            const auto daily = static_cast<float>(man->PriceValue(currency));
            perDay += man->manType == ManType::Engineer ? daily / 3.0f * static_cast<float>(product_.MachinesCountAll())
                                                        : daily * static_cast<float>(qty);
        }
        const float cyclesPerDay = 86400.0f / static_cast<float>(seconds_);
        return static_cast<std::int32_t>(perDay / cyclesPerDay);
    }
    // The share of each machine's service life one cycle uses, times its price.
    std::int32_t Wear(Currency currency) const {
        float wear = 0.0f;
        for (const auto& [machine, qty] : product_.machineList) {
            const auto price = static_cast<float>(machine->PriceValue(currency));
            if (price <= 0.0f) continue;
            wear += static_cast<float>(seconds_) / static_cast<float>(machine->lifeTime) * 100.0f *
                    static_cast<float>(qty) / 100.0f * price;
        }
        return static_cast<std::int32_t>(wear);
    }

    const OrderDescription& product_;
    std::int32_t seconds_ = 0;
};

class ProductTableTest : public joinery::testing::GameTest {
protected:
    // The catalogues as the main scene builds them, the staff's builder not started yet.
    ProductTableTest() {
        engine::GameObject& repositories = engine::GameObject::Create("repositories");
        repositories.AddComponent<MachineRepositoryIniter>();
        repositories.AddComponent<EmplRepositoryIniter>();
        Step();
    }

    static const OrderItemRepository& Products() { return *OrderItemRepository::Instance(); }
    static const OrderDescription& Product(std::string_view number) {
        return *Products().FindOrder(OrderItemRepository::Id2OrderId(number), true);
    }
    static LangTable::Labels Labels(std::string_view table) {
        const std::optional<std::string> text =
            engine::BoundedFile::Read(AssetFolder::File(table, ".txt"), LangTable::MAX_FILE_BYTES);
        return text ? LangTable::Parse(*text, table) : LangTable::Labels{};
    }
};

TEST_F(ProductTableTest, EveryRowReadsAndTheProductsRunFromZeroToSixtyWithoutGaps) {
    for (const auto& entry : log.entries) EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.message;
    ASSERT_NE(OrderItemRepository::Instance(), nullptr);
    std::set<std::string> numbers;
    for (const auto& product : Products().GetProductList(OrderItemRepository::OrderFilter::All)) {
        numbers.insert(product->OrderIdOrig);
        EXPECT_TRUE(product->visible) << product->OrderIdOrig;
    }
    std::set<std::string> expected;
    for (std::size_t number = 0; number < ProductCount; ++number) expected.insert(std::to_string(number));
    EXPECT_EQ(numbers, expected);
    EXPECT_EQ(Products().itemList.size(), ProductCount);
}

TEST_F(ProductTableTest, EveryProductOpensWithTheMachinesAndStaffItNeeds) {
    for (const auto& product : Products().GetProductList(OrderItemRepository::OrderFilter::All)) {
        SCOPED_TRACE(product->OrderIdOrig);
        EXPECT_GE(product->MachinesCountAll(), 1);
        EXPECT_GT(product->priceAg(), 0);
        EXPECT_GT(product->priceAu(), 0);
        std::int32_t staffLvl = 0;
        for (const auto& [machine, qty] : product->machineList) {
            EXPECT_LE(machine->playerLvl, product->playerLvl) << machine->ItemId();
            // Premium models run only their own special-offer products.
            EXPECT_EQ(machine->isSpecOffer, product->isSpecOffer) << machine->ItemId();
            staffLvl = std::max(staffLvl, machine->workersLvl);
        }
        EXPECT_EQ(product->GetNeededEmpls(ManType::Worker, false), product->MachinesCountAll());
        bool worker = false;
        bool engineer = false;
        for (const auto& [man, qty] : product->manList) {
            EXPECT_LE(man->playerLvl, product->playerLvl) << man->ItemId();
            EXPECT_GE(man->lvl, staffLvl) << man->ItemId();
            worker = worker || man->manType == ManType::Worker;
            engineer = engineer || man->manType == ManType::Engineer;
        }
        EXPECT_TRUE(worker && engineer);
    }
}

TEST_F(ProductTableTest, EveryProductEarnsAtQualityZero) {
    for (const auto& product : Products().GetProductList(OrderItemRepository::OrderFilter::All)) {
        SCOPED_TRACE(product->OrderIdOrig);
        const CycleMaths cycle(*product, 1.0f);
        EXPECT_GT(cycle.PureProfit(cycle.EarningCurrency()), 0);
        EXPECT_GT(product->expUp(), 0);
    }
}

TEST_F(ProductTableTest, EveryPremiumModelHasItsProduct) {
    for (const auto& entry : Singleton::Instance().machineItemRepository->itemList) {
        const auto& machine = static_cast<const MachineDescription&>(*entry);
        if (!machine.isSpecOffer) continue;
        const auto products = Products().GetProductList(OrderItemRepository::OrderFilter::SpecOffer);
        EXPECT_TRUE(std::ranges::any_of(products, [&](const auto& product) {
            return product->SpecOfferMachineDescription().get() == &machine;
        })) << machine.ItemId();
    }
}

TEST_F(ProductTableTest, TheTutorialsProductsAreWithinANewPlayersReach) {
    const OrderDescription& first = Product(OrderDescription::FIRST_ORDER_ID);
    const OrderDescription& second = Product(OrderDescription::SECOND_ORDER_ID);
    const auto lp1 = MachineItemRepository::FindMachine(MachineDescription::TypeOfMachine::LP1);
    for (const OrderDescription* product : {&first, &second}) {
        SCOPED_TRACE(product->OrderIdOrig);
        EXPECT_EQ(product->playerLvl, 1);
        ASSERT_EQ(product->machineList.Count(), 1u);
        EXPECT_EQ(product->machineList.begin()->first, lp1);
        EXPECT_EQ(product->NeedEmplsLvl(), 0);
    }
    EXPECT_EQ(Product(OrderDescription::THIRD_ORDER_ID).playerLvl, 2);

    // A new game's RUB buy the first machine, a day of its worker and engineer, and the first product.
    const double start = PlayerState::Create()->MoneyRUB();
    const double needed = lp1->PriceValue(Currency::RUB) + ManDescription::Find(ManType::Worker, 0, true)->SalaryValue() +
                          ManDescription::Find(ManType::Engineer, 0, true)->SalaryValue() +
                          static_cast<double>(first.priceAg());
    EXPECT_GE(start, needed);
}

TEST_F(ProductTableTest, TheFirstProductBreaksDownWithinItsFirstOrder) {
    // A new LP1 with level-0 staff and the default remote settings.
    const OrderDescription& first = Product(OrderDescription::FIRST_ORDER_ID);
    const std::int32_t lifeTime = first.machineList.begin()->first->lifeTime;
    const float share = RemoteConfigManager::InitialOrderBrokeChanceFactor();
    const float hoursPerBreakdown = RemoteConfigManager::InitialMachineBrokenFactorPerTime();
    const std::int32_t hours = lifeTime / 3600;
    const float breakingHours = static_cast<float>(hours) - share * static_cast<float>(hours);
    const auto breakdowns = static_cast<std::int32_t>(
        std::nearbyint(std::min({breakingHours, std::nearbyint(lifeTime / 3600.0f), static_cast<float>(hours)}) /
                       hoursPerBreakdown));
    ASSERT_GE(breakdowns, 1);

    // Whatever the level's cycle time: the window opens once wear passes its share and closes ten seconds before
    // the cycle in which the machine wears out ends; the first of its slots lies within the order.
    for (const float levelFactor : {RemoteConfigManager::InitialOrderSpeedFactorLvl_1(), 1.0f}) {
        SCOPED_TRACE(levelFactor);
        const std::int32_t cycle = CycleMaths(first, levelFactor).Seconds();
        ASSERT_GT(cycle, 0);
        const float start = share * static_cast<float>(lifeTime) + 1.0f;
        const float end = std::ceil(static_cast<float>(lifeTime) / static_cast<float>(cycle)) * cycle - 10.0f;
        EXPECT_GT(end - start, 60.0f);
        EXPECT_LE(start + (end - start) / static_cast<float>(breakdowns), static_cast<float>(lifeTime));
    }
}

TEST_F(ProductTableTest, EveryProductIsNamedInEnglishAndRussian) {
    const LangTable::Labels russian = Labels("XFont/XFont1");
    for (std::size_t table = 2; table <= 10; ++table) {
        const LangTable::Labels english = Labels("XFont/XFont" + std::to_string(table));
        for (const auto& product : Products().GetProductList(OrderItemRepository::OrderFilter::All)) {
            SCOPED_TRACE(product->descriptionLbl);
            ASSERT_TRUE(english.contains(product->descriptionLbl));
            ASSERT_TRUE(russian.contains(product->descriptionLbl));
            const std::string& text = english.at(product->descriptionLbl);
            EXPECT_NE(text, product->descriptionLbl);
            EXPECT_NE(russian.at(product->descriptionLbl), text);
        }
    }
}

}  // namespace
}  // namespace economy::testing
