// A save run forward in one tick and in one-second ticks ends in the same factory: the same goods, money, gold,
// experience, wear, cycles, statuses, cancellations and stops at the same order times, for staff paid and owed, no
// staff, an over-quota run, a store that fills, a premium that ends and breakdowns. The one difference the rules
// make is named and bounded: the first machine of an order takes each completion's split remainder, so a completion
// of many cycles at once shares the same total a little differently among the machines.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/tick/HeadlessSimulation.h"
#include "personnel/HRManager.h"
#include "personnel/HeadEmplDescription.h"
#include "tests/economy/SimulationTest.h"

namespace economy::testing {
namespace {

// What one run leaves, read from the live game after it.
struct MachineFigures {
    double processed = 0.0;
    double wear = 0.0;
    double rub = 0.0;
    double gold = 0.0;
    double exp = 0.0;
    double goods = 0.0;
    int status = 0;
    std::size_t stopReasons = 0;
};
struct OrderFigures {
    double processed = 0.0;
    double rewarded = 0.0;
    int status = 0;
    bool running = false;
    std::vector<MachineFigures> machines;
};
struct Factory {
    double goods = 0.0;
    double staffExp = 0.0;
    double staffDebt = 0.0;
    std::int64_t doneUnits = 0;
    std::map<std::string, OrderFigures> orders;
};

Factory Read(const std::vector<std::string>& orderIds) {
    Factory factory;
    const GameDataManager* gameData = GameDataManager::Instance();
    factory.goods = gameData->productStoreDataManager->productQty;
    factory.doneUnits = gameData->doneOrderCounter;
    for (const auto& man : HRManager::GetEmpsList()) {
        factory.staffExp += man->curExp;
        factory.staffDebt += man->salaryDebt;
    }
    for (const std::string& id : orderIds) {
        OrderFigures figures;
        const auto found = std::ranges::find_if(gameData->orderActiveList,
                                                [&](const auto& order) { return order->OrderId() == id; });
        figures.running = found != gameData->orderActiveList.end();
        if (figures.running) {
            figures.processed = (*found)->ProcessedTime();
            figures.rewarded = (*found)->rewardedTime;
            figures.status = static_cast<int>((*found)->CurStatus());
            for (const auto& machine : (*found)->MachineList())
                figures.machines.push_back({machine->ProcessedTime(), machine->degradation, machine->ProfitRub(),
                                            machine->ProfitGold(), machine->ProfitExp(), machine->ProductStoreValue(),
                                            static_cast<int>(machine->CurStatus()), machine->stopReasons.size()});
        }
        factory.orders[id] = figures;
    }
    return factory;
}

// Per machine, a split remainder is below the machine count for every completion, which pays at least one cycle.
void ExpectSameShare(double once, double stepped, double total, std::size_t machines, double perCycle) {
    const double completions = perCycle > 0.0 ? std::ceil(total / perCycle) : 0.0;
    EXPECT_NEAR(once, stepped, static_cast<double>(machines) * completions + 1e-3);
}

void ExpectSame(const Factory& once, const Factory& stepped) {
    EXPECT_FLOAT_EQ(static_cast<float>(once.goods), static_cast<float>(stepped.goods));
    EXPECT_EQ(once.doneUnits, stepped.doneUnits);
    EXPECT_NEAR(once.staffExp, stepped.staffExp, 1e-2);
    EXPECT_FLOAT_EQ(static_cast<float>(once.staffDebt), static_cast<float>(stepped.staffDebt));
    for (const auto& [id, a] : once.orders) {
        SCOPED_TRACE(id);
        const OrderFigures& b = stepped.orders.at(id);
        ASSERT_EQ(a.running, b.running);
        EXPECT_EQ(a.status, b.status);
        EXPECT_NEAR(a.processed, b.processed, 1e-6);
        EXPECT_NEAR(a.rewarded, b.rewarded, 1e-6);
        ASSERT_EQ(a.machines.size(), b.machines.size());
        double rubA = 0.0, rubB = 0.0, expA = 0.0, expB = 0.0, goodsA = 0.0, goodsB = 0.0;
        for (std::size_t i = 0; i < a.machines.size(); ++i) {
            const MachineFigures& x = a.machines[i];
            const MachineFigures& y = b.machines[i];
            EXPECT_NEAR(x.processed, y.processed, 1e-6) << "machine " << i;
            EXPECT_NEAR(x.wear, y.wear, 0.05) << "machine " << i;
            EXPECT_EQ(x.status, y.status) << "machine " << i;
            EXPECT_EQ(x.stopReasons, y.stopReasons) << "machine " << i;
            EXPECT_FLOAT_EQ(static_cast<float>(x.gold), static_cast<float>(y.gold)) << "machine " << i;
            rubA += x.rub;
            rubB += y.rub;
            expA += x.exp;
            expB += y.exp;
            goodsA += x.goods;
            goodsB += y.goods;
        }
        // The order's totals are the same; only how the remainders fall among its machines differs.
        EXPECT_NEAR(rubA, rubB, 1e-3);
        EXPECT_NEAR(expA, expB, 1e-3);
        EXPECT_NEAR(goodsA, goodsB, 1e-2);
        for (std::size_t i = 0; i < a.machines.size(); ++i) {
            ExpectSameShare(a.machines[i].rub, b.machines[i].rub, rubA, a.machines.size(), 10.0);
            ExpectSameShare(a.machines[i].goods, b.machines[i].goods, goodsA, a.machines.size(), 6.0);
        }
    }
}

class CatchUpPropertyTest : public SimulationTest {
protected:
    Factory Simulate(const std::filesystem::path& fixture, double seconds, double tick,
                     const std::vector<std::string>& orderIds) {
        HeadlessSimulation::Options options;
        options.loadFile = fixture;
        options.seconds = seconds;
        options.tick = tick;
        options.seed = 11;
        EXPECT_TRUE(HeadlessSimulation::Run(options, clock));
        return Read(orderIds);
    }
    std::shared_ptr<OrderActiveState> Order(bool staffed, std::int32_t machines = 3, std::int32_t cycle = 60) {
        std::vector<std::shared_ptr<MachineState>> list;
        for (std::int32_t i = 0; i < machines; ++i) list.push_back(staffed ? StaffedMachine() : Machine());
        return Take(NewProduct(cycle, 10.0f, machines), list);
    }
    // Owed since yesterday's payday.
    void Owe(const std::shared_ptr<OrderActiveState>& order) {
        for (const auto& machine : order->MachineList())
            for (const ManType role : {ManType::Worker, ManType::Engineer})
                if (const auto man = machine->GetEmplState(role)) man->AddSalaryDebt(1);
    }
    void Premium(HeadEmplDescription::HeadEmplType type, double secondsLeft) {
        HeadEmplState& state = *gameData->headEmplDataManager->GetHeadEmplState(type);
        state.isActive = true;
        state.isPremiumActive = true;
        state.lastTickTime = clock->Now();
        state.premiumTimer = HeadEmplDescription::PremiumTimeLen() - secondsLeft;
    }
};

TEST_F(CatchUpPropertyTest, OneLongTickEndsInTheFactoryOneSecondTicksMake) {
    struct Case {
        const char* name;
        double seconds;
        std::function<void()> build;
        // What the case is about, read from the stepped run: the statuses of the orders in taking order (-1 for
        // one that ended) and the first order's clock (below 0: not checked; 0: it produced nothing).
        std::vector<int> statuses;
        double firstClock;
    };
    using S = OrderActiveState::Status;
    const auto of = [](S status) { return static_cast<int>(status); };
    constexpr double Hour = 3600.0;
    // From 12:00, past the 19:00 payday into the next afternoon.
    constexpr double Away = 27.0 * 3600.0;
    const Case cases[] = {
        {"staff paid until the payday", Away, [&] { Order(true); }, {of(S::WaitEmplSalary)}, 7.0 * Hour},
        {"staff owed since yesterday",
         Away,
         [&] {
             const auto order = Order(true);
             gameData->lastSalaryPaymentDateTime = clock->Now().Date().AddDays(-2).AddHours(19);
             Owe(order);
             gameData->lastSalaryPaymentDateTime = clock->Now().Date().AddDays(-1).AddHours(19);
         },
         {of(S::WaitEmplSalary)},
         0.0},
        {"no staff", Away, [&] { Order(false); }, {of(S::Process)}, Away},
        // 3.7 goods a cycle is no float sum: added cycle by cycle to a store of 200,000 each sum rounded to 1/64.
        {"goods of an inexact amount into a large store",
         Away,
         [&] {
             Store().cellQty = 3000;
             Store().productQty = 200000.0f;
             Order(false, 1, 37);
         },
         {of(S::Process)},
         Away},
        {"a store that fills",
         Away,
         [&] {
             Order(false);
             Order(false, 2);
             Store().productQty = Store().StoreSize() - 4000.0f;
         },
         {of(S::FullStore), of(S::FullStore)},
         // 12 goods a minute from both: the 334th cycle end brings 4002.
         334.0 * 60.0},
        {"an over-quota run whose premium ends",
         Away,
         [&] {
             HireCfo(1, true);
             Premium(HeadEmplDescription::HeadEmplType::CFO, 5.0 * 3600.0 + 17.0);
             const auto order = Order(false);
             order->isOverAllowedQty = true;
             Order(false);
         },
         // The premium's end plans new breakdowns, which stop the other order in the night.
         {-1, of(S::WaitMachineBroke)},
         -1.0},
        {"speed-up that runs out", Away,
         [&] {
             Order(false);
             gameData->productionSpeedUpTime = 3.0f * 3600.0f + 25.0f;
         },
         {of(S::Process)},
         Away + 3.0 * Hour + 25.0},
        {"breakdowns",
         Away,
         [&] {
             const auto order = Order(false);
             order->MachineList()[1]->SetNextBrokenTime(4.0 * 3600.0 + 0.37);
             order->CalcMinNextBrokenTime();
             const auto other = Order(false, 2);
             other->MachineList()[0]->SetNextBrokenTime(20.0 * 3600.0 + 13.5);
             other->CalcMinNextBrokenTime();
         },
         {of(S::WaitMachineBroke), of(S::WaitMachineBroke)},
         4.0 * Hour + 0.37},
        {"wear-out",
         Away,
         [&] {
             const auto order = Order(false, 2);
             order->MachineList()[0]->degradation = static_cast<float>(order->MachineList()[0]->LifeTime()) - 7777.0f;
             order->CalcStopIntervals(nullptr, false, false);
             for (const auto& machine : order->MachineList()) machine->SetNextBrokenTime(0.0);
             order->CalcMinNextBrokenTime();
         },
         {of(S::WaitMachineFullDegradation)},
         7800.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        At(12, 0, 0);
        gameData->orderActiveList.clear();
        workshop->machinesInsideList.clear();
        workshop->workersInsideList.clear();
        // Room for a day of every case; the filling case fills what is left.
        Store().cellQty = 1000;
        Store().productQty = 0.0f;
        gameData->productionSpeedUpTime = 0.0f;
        gameData->lastSalaryPaymentDateTime = clock->Now().Date().AddDays(-1).AddHours(19);
        for (const auto& state : gameData->headEmplDataManager->headEmplStateList) {
            state->isActive = false;
            state->isPremiumActive = false;
        }
        c.build();
        std::vector<std::string> ids;
        for (const auto& order : gameData->orderActiveList) ids.push_back(order->OrderId());
        const auto file = SaveFixture();
        const Factory once = Simulate(file, c.seconds, c.seconds, ids);
        const Factory stepped = Simulate(file, c.seconds, 1.0, ids);
        EXPECT_EQ(stepped.goods > 0.0, c.firstClock != 0.0);
        for (std::size_t i = 0; i < ids.size(); ++i) {
            const OrderFigures& order = stepped.orders.at(ids[i]);
            EXPECT_EQ(order.running ? order.status : -1, c.statuses.at(i)) << "order " << i;
        }
        if (c.firstClock > 0.0) {
            EXPECT_NEAR(stepped.orders.at(ids[0]).processed, c.firstClock, 1e-6);
        }
        ExpectSame(once, stepped);
        Singleton::Instance().gameDataManager = gameData;
    }
}

}  // namespace
}  // namespace economy::testing
