// The advance of a running order from one event to the next: the store filling up, breakdowns, the salary moment,
// the leading machine's wait and the production speed-up, each at its boundary values.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/utils/Random.h"
#include "factory/ProductionSpeedUpManager.h"
#include "personnel/HRManager.h"
#include "tests/economy/SimulationTest.h"

namespace economy::testing {
namespace {

// Runs orders through stretches of game time and checks, to the second, how much of it the
// machines and the order count as worked. A typical test takes an order, puts one obstacle in its
// way (a full store, a breakdown, wear, unpaid staff), moves the clock and compares times and
// statuses with a sum done by hand. Advance steps a single order directly, while Tick comes from
// the base fixture. Game data and clock last for the whole test, so loops over cases drop the
// previous order before taking the next.
class OrderSimulationTest : public SimulationTest {
protected:
    // One cycle of 60 s on `machines` plain machines, advanced once by `seconds`.
    std::shared_ptr<OrderActiveState> SixtySecondOrder(int machines) {
        std::vector<std::shared_ptr<MachineState>> list;
        for (int i = 0; i < machines; ++i) list.push_back(Machine());
        auto order = Take(NewProduct(60, 10.0f, machines), list);
        order->totalTime = 60.0;
        return order;
    }
    // IncProcessedTime is given no duration, so the clock has to move first; the other way round
    // the order would see no time passed.
    void Advance(OrderActiveState& order, double seconds) {
        clock->AdvanceSeconds(seconds);
        order.IncProcessedTime(true);
    }
    static double StoreValue(const OrderActiveState& order) {
        double sum = 0.0;
        for (const auto& machine : order.MachineList()) sum += machine->ProductStoreValue();
        return sum;
    }
};

// The second cycle ends at 120 s. A store filling up 0.2 s before that still lets it finish, so
// two cycles are rewarded (120 s, value 12). Filling up 0.4 s before it stops the machine on the
// spot, with only the first cycle rewarded (60 s, value 6).
TEST_F(OrderSimulationTest, AStoreFillingNearACycleEndLetsTheCycleFinish) {
    struct Case {
        double fillsAt;
        double stopsAt;
        int units;
    };
    for (const Case& c : {Case{119.8, 120.0, 2}, Case{119.6, 119.6, 1}}) {
        SCOPED_TRACE(c.fillsAt);
        gameData->orderActiveList.clear();
        const auto order = SixtySecondOrder(1);
        // Set from the order's last tick, so fillsAt reads as seconds of its work. The 200 s tick
        // runs past both cases, which leaves the store to decide where work stops.
        Store().SetOverflowDateTime(order->LastTickTime() + engine::TimeSpan::FromSeconds(c.fillsAt));
        Advance(*order, 200.0);
        EXPECT_DOUBLE_EQ(order->ProcessedTime(), c.stopsAt);
        EXPECT_DOUBLE_EQ(order->MachineList()[0]->ProcessedTime(), c.stopsAt);
        EXPECT_DOUBLE_EQ(order->rewardedTime, 60.0 * c.units);
        EXPECT_NEAR(StoreValue(*order), 6.0 * c.units, 1e-4);
    }
}

TEST_F(OrderSimulationTest, AStoreFullAtTheTickStopsEveryMachineAndTheOrder) {
    const auto order = SixtySecondOrder(2);
    Store().productQty = Store().StoreSize();
    Tick(30.0);
    EXPECT_DOUBLE_EQ(order->ProcessedTime(), 0.0);
    for (const auto& machine : order->MachineList()) {
        EXPECT_DOUBLE_EQ(machine->ProcessedTime(), 0.0);
        EXPECT_EQ(machine->CurStatus(), MStatus::FullStore);
    }
    EXPECT_EQ(order->CurStatus(), Status::FullStore);
}

// The first machine is 5 s ahead in a 60 s cycle. With all at work it waits 5 s, then runs 15 s
// with the others: 50 + 15 = 65 and 45 + 20 = 65. With the third stopped, the other two run only
// to the cycle's end, 50 + 10 and 45 + 15.
TEST_F(OrderSimulationTest, ALeadingMachineWaitsWhileAllWorkAndOnlyFinishesItsCycleOtherwise) {
    struct Case {
        bool otherStopped;
        double leaderEnds;
        double followerEnds;
    };
    for (const Case& c : {Case{false, 65.0, 65.0}, Case{true, 60.0, 60.0}}) {
        SCOPED_TRACE(c.otherStopped);
        gameData->orderActiveList.clear();
        const auto order = SixtySecondOrder(3);
        const auto& machines = order->MachineList();
        order->processedTime = 45.0;
        machines[0]->processedTime = 50.0;
        machines[1]->processedTime = 45.0;
        machines[2]->processedTime = 45.0;
        if (c.otherStopped) machines[2]->status = MStatus::EmplLeave;
        Advance(*order, 20.0);
        EXPECT_DOUBLE_EQ(machines[0]->ProcessedTime(), c.leaderEnds);
        EXPECT_DOUBLE_EQ(machines[1]->ProcessedTime(), c.followerEnds);
    }
}

TEST_F(OrderSimulationTest, PartnersStopAtABreakdownInALongTickAsInShortOnes) {
    for (const double tick : {1.0, 100.0}) {
        SCOPED_TRACE(tick);
        gameData->orderActiveList.clear();
        const auto order = SixtySecondOrder(2);
        const auto& machines = order->MachineList();
        machines[1]->SetNextBrokenTime(30.0);
        // The breakdown was set on the machine by hand, so the order's earliest one has to be
        // worked out again before it advances.
        order->CalcMinNextBrokenTime();
        for (double done = 0.0; done < 100.0; done += tick) Advance(*order, tick);
        EXPECT_TRUE(machines[1]->IsBroken());
        EXPECT_EQ(order->CurStatus(), Status::WaitMachineBroke);
        for (const auto& machine : machines) {
            EXPECT_DOUBLE_EQ(machine->ProcessedTime(), 30.0);
            // Wear grows by one per second worked, so 30 also shows that the healthy machine does
            // not wear while it waits.
            EXPECT_FLOAT_EQ(machine->degradation, 30.0f);
        }
        EXPECT_DOUBLE_EQ(order->ProcessedTime(), 30.0);
    }
}

// The checked bounds put the window's end 10 s before the argument: 71 gives 1 to 61, exactly 60 s
// and no plan, while 72 gives 1 to 62, where a breakdown may fall.
TEST_F(OrderSimulationTest, NoBreakdownIsPlannedInAWindowOfSixtySecondsOrLess) {
    auto machine = Machine();
    // Worn past the share where breakdowns begin, so the window opens at the machine's time + 1.
    machine->degradation = 0.9f * static_cast<float>(machine->LifeTime());
    int planned = 0;
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        Random::InitState(seed);
        machine->CalcNextBrokenTime(71.0);
        EXPECT_FALSE(machine->HasBrokenTime()) << "window of 60 s, seed " << seed;
        // The same seed again, so that only the window's length can make the two calls differ.
        Random::InitState(seed);
        machine->CalcNextBrokenTime(72.0);
        if (!machine->HasBrokenTime()) continue;
        ++planned;
        EXPECT_GE(machine->NextBrokenTime(), 1.0);
        EXPECT_LE(machine->NextBrokenTime(), 62.0);
    }
    // Even the longer window may yield no breakdown for a seed; without this check the bounds
    // above might never have been tested.
    EXPECT_GT(planned, 0);
}

// Each second covered by the stock counts twice. Of 500 s with 100 in stock, 100 count double and
// 400 once: 200 + 400 = 600. An empty stock adds nothing.
TEST_F(OrderSimulationTest, SpeedUpDoublesTheCoveredPartOfATick) {
    struct Case {
        float stock;
        double tick;
        double orderSeconds;
    };
    for (const Case& c : {Case{100.0f, 1.0, 2.0}, Case{100.0f, 500.0, 600.0}, Case{0.0f, 500.0, 500.0}}) {
        SCOPED_TRACE(c.tick);
        gameData->orderActiveList.clear();
        gameData->productionSpeedUpTime = c.stock;
        const auto order = SixtySecondOrder(1);
        order->fullDegradationInterval = SceneObjectState::NO_TIME;
        EXPECT_DOUBLE_EQ(ProductionSpeedUpManager::CalcSpeedUpOrderTime(c.tick), c.orderSeconds);
        Advance(*order, c.tick);
        EXPECT_DOUBLE_EQ(order->MachineList()[0]->ProcessedTime(), c.orderSeconds);
    }
}

// The tick runs from 16:00 to 22:00 of the next day, over an unpaid 19:00 payday. Work must end at
// that moment inside the tick, and a further hour adds nothing.
TEST_F(OrderSimulationTest, ThirtyHoursAwayWithPaydayInThreeProduceExactlyThreeHours) {
    At(16, 0, 0);
    const auto first = StaffedMachine();
    const auto second = StaffedMachine();
    const auto order = Take(NewProduct(60, 10.0f, 2), {first, second});
    Tick(30.0 * 3600.0);
    EXPECT_DOUBLE_EQ(order->ProcessedTime(), 3.0 * 3600.0);
    for (const auto& machine : {first, second}) {
        EXPECT_DOUBLE_EQ(machine->ProcessedTime(), 3.0 * 3600.0);
        EXPECT_EQ(machine->CurStatus(), MStatus::EmplDebtSalary);
    }
    EXPECT_EQ(order->CurStatus(), Status::WaitEmplSalary);
    Tick(3600.0);
    EXPECT_DOUBLE_EQ(order->ProcessedTime(), 3.0 * 3600.0);
}

TEST_F(OrderSimulationTest, ProductionRunsToSevenPmAndStopsAtTheNextTickUntilPaid) {
    At(18, 59, 50);
    auto machine = StaffedMachine();
    const auto order = Take(NewProduct(60, 10.0f, 1), {machine});
    for (int i = 0; i < 12; ++i) Tick(1.0);
    // 19:00:00 counts as after payday; the debt arises at 19:00:01.
    EXPECT_DOUBLE_EQ(order->ProcessedTime(), 10.0);
    EXPECT_EQ(machine->CurStatus(), MStatus::EmplDebtSalary);
    EXPECT_EQ(order->CurStatus(), Status::WaitEmplSalary);

    // The machine waits for both payments, and the last one puts the statuses back without a tick
    // in between.
    ASSERT_TRUE(machine->GetEmplState(ManType::Worker)->PaySalary(true));
    EXPECT_EQ(machine->CurStatus(), MStatus::EmplDebtSalary) << "the engineer is still owed";
    ASSERT_TRUE(machine->GetEmplState(ManType::Engineer)->PaySalary(true));
    EXPECT_EQ(machine->CurStatus(), MStatus::Work);
    EXPECT_EQ(order->CurStatus(), Status::Process);
    EXPECT_FALSE(HRManager::HasSalaryDebt());
    // The wait is not produced.
    Tick(5.0);
    EXPECT_DOUBLE_EQ(order->ProcessedTime(), 15.0);
}

// Both cases hire at 14:00 and run to 21:00. Begun at 10:00, the 19:00 payday counts: hiring costs
// 500 * 5 / 24 = 104.17, charged as 105, and work stops after 5 h. Begun at 13:00, that payday is
// skipped, so a whole day is charged and all 7 h are produced.
TEST_F(OrderSimulationTest, TheStartDaysPaydayIsKeptOnlyByAGameBegunBeforeOneOClock) {
    struct Case {
        int startHour;
        std::int32_t hirePrice;
        double produced;
        bool owed;
    };
    // Room for the whole span's goods.
    Store().cellQty *= 4;
    // A level-0 worker's 500 a day: five hours of it to the evening, or the whole day.
    for (const Case& c : {Case{10, 105, 5.0 * 3600.0, true}, Case{13, 500, 7.0 * 3600.0, false}}) {
        SCOPED_TRACE(c.startHour);
        gameData->orderActiveList.clear();
        workshop->machinesInsideList.clear();
        workshop->workersInsideList.clear();
        At(c.startHour, 0, 0);
        // The call takes no arguments, so the clock and startGame must hold the case's start
        // before it; only then does the clock move to the hiring hour.
        gameData->startGame = clock->Now();
        gameData->lastSalaryPaymentDateTime = HRManager::InitGetCurretSalaryPaymentDateTime();
        At(14, 0, 0);
        EXPECT_EQ(ManDescription::Find(ManType::Worker, 0, true)->AdvanceSalary(), c.hirePrice);
        auto machine = StaffedMachine();
        const auto order = Take(NewProduct(60, 10.0f, 1), {machine});
        // One tick from two to nine.
        Tick(7.0 * 3600.0);
        EXPECT_DOUBLE_EQ(order->ProcessedTime(), c.produced);
        EXPECT_EQ(machine->GetEmplState(ManType::Worker)->daysDebt, c.owed ? 1 : 0);
        EXPECT_EQ(order->CurStatus(), c.owed ? Status::WaitEmplSalary : Status::Process);
    }
}

// One UpdateStates call catches up on three days: it counts each missed payday and ages the worker
// to match, but keeps the sum at one day's price and the debt's moment at the first payday missed.
TEST_F(OrderSimulationTest, ThreeMissedPaydaysOweOneDaysSalaryForThreeDays) {
    auto machine = StaffedMachine();
    const auto worker = machine->GetEmplState(ManType::Worker);
    const engine::DateTime firstUnpaid = gameData->lastSalaryPaymentDateTime.AddDays(1);
    const std::int32_t age = worker->age;
    clock->JumpDays(3);
    HRManager::UpdateStates();
    EXPECT_EQ(worker->daysDebt, 3);
    EXPECT_EQ(worker->age, age + 3);
    EXPECT_FLOAT_EQ(worker->salaryDebt, static_cast<float>(worker->ManDescription()->PriceValue(Currency::RUB)));
    EXPECT_EQ(worker->debtSalaryTime, firstUnpaid);
    EXPECT_EQ(machine->WorkerDebtSalaryTime(), firstUnpaid);
    // A later payday raises the days, never the debt.
    clock->JumpDays(1);
    HRManager::UpdateStates();
    EXPECT_EQ(worker->daysDebt, 4);
    EXPECT_FLOAT_EQ(worker->salaryDebt, static_cast<float>(worker->ManDescription()->PriceValue(Currency::RUB)));
}

TEST_F(OrderSimulationTest, ADebtAtTheOrdersStartStopsItsMachinesAtOnce) {
    auto machine = StaffedMachine();
    auto worker = machine->GetEmplState(ManType::Worker);
    const auto order = Take(NewProduct(60, 10.0f, 1), {machine});
    worker->salaryDebt = 100.0f;
    worker->debtSalaryTime = order->StartTime();
    // The worker's fields were written directly, so the machine is given the debt's moment by
    // hand. It equals the order's start, which leaves no time to work.
    machine->SetEmplDebtSalaryTime(*worker);
    Advance(*order, 10.0);
    EXPECT_DOUBLE_EQ(order->ProcessedTime(), 0.0);
    EXPECT_EQ(machine->CurStatus(), MStatus::EmplDebtSalary);
}


// Wear starts 120 short of the machine's life and grows by one per second, so the 200 s tick ends
// after two cycles. The breakdown plan depends on chance, hence several seeds and a check that at
// least one gave a plan.
TEST_F(OrderSimulationTest, AMachineWornOutAtAWearStopGetsABreakdownPlanForAfterItsOverhaul) {
    int planned = 0;
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        gameData->orderActiveList.clear();
        auto machine = Machine();
        machine->degradation = static_cast<float>(machine->LifeTime()) - 120.0f;
        const auto order = Take(NewProduct(60, 10.0f, 1), {machine});
        order->totalTime = 60.0;
        order->fullDegradationInterval = order->CalcFullDegradationInterval();
        Random::InitState(seed);
        Advance(*order, 200.0);
        EXPECT_DOUBLE_EQ(order->rewardedTime, 120.0);
        ASSERT_EQ(machine->CurStatus(), MStatus::FullDegradation);
        if (machine->HasBrokenTime()) ++planned;
    }
    EXPECT_GT(planned, 0);
}

}  // namespace
}  // namespace economy::testing
