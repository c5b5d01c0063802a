// A running order's statuses, its clock restart, its cycle progress and its place in the save beside the workshop
// that holds the same machines.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/save/AbstractDataSaveManager.h"
#include "core/save/GameDataManager.h"
#include "engine/serial/Reader.h"
#include "engine/serial/Writer.h"
#include "engine/time/TimeSpan.h"
#include "tests/economy/OrderTest.h"

namespace economy::testing {
namespace {

using MStatus = MachineStatus;

// Orders are put together here by hand over machines of one workshop, and the tests read what
// those orders then work out. OrderOn links both ways: each machine carries the order's id, and
// the order stands in the game's active list. Most tests then write statuses, moments or seconds
// straight into the fields and call one operation, so the result depends only on the values set.
// The later ones write the whole game to bytes, read it back, and check which objects are still
// shared and which values were mended.
class OrderActiveStateTest : public OrderTest {
protected:
    // Both links are needed: a machine reaches its order through the id, and the lookup by id goes
    // through the active list. No status is worked out here, so a test has to set one or have it
    // calculated.
    std::shared_ptr<OrderActiveState> OrderOn(std::vector<std::shared_ptr<MachineState>> machines) {
        auto order = NewOrder(*product, std::move(machines), *workshop);
        for (const auto& machine : order->MachineList()) machine->SetOrderId(order->OrderId());
        gameData->orderActiveList.push_back(order);
        return order;
    }

    // All orders of OrderOn share this one product. Two of them therefore give a single entry in
    // the list of started products.
    std::shared_ptr<OrderDescription> product = NewProduct(60, 10.0f, 2);
};

TEST_F(OrderActiveStateTest, AMachineReadsItsOrdersProductWorkshopAndNextBreakdown) {
    const auto machine = Machine();
    EXPECT_EQ(machine->CurOrderDescription(), nullptr);
    // The largest date stands for "never", so a comparison with the current time needs no separate
    // check for a missing order.
    EXPECT_EQ(machine->NextBrokenDateTime(), engine::DateTime::MaxValue()) << "no order, no breakdown";
    EXPECT_EQ(machine->WorkshopState(), workshop);
    const auto order = OrderOn({machine, Machine()});
    EXPECT_EQ(machine->CurOrderDescription(), product);
    EXPECT_EQ(machine->GetCurOrderDescription(), product);
    // The 600 seconds count from the start of the order, not from the moment of the call.
    machine->SetNextBrokenTime(600.0);
    EXPECT_EQ(machine->NextBrokenDateTime(), order->StartTime() + engine::TimeSpan::FromSeconds(600.0));
    EXPECT_EQ(MachineState::ConstructFromMachineDescription(*model, false)->WorkshopState(), nullptr)
        << "a machine no workshop holds";
}

// The machine list is read from the front, and the first status other than Work decides. No status
// outranks another.
TEST_F(OrderActiveStateTest, StatusIsTheFirstStoppedMachineInListOrder) {
    struct Case {
        MStatus first;
        MStatus second;
        Status expected;
    };
    // The second and third rows hold the same two statuses in swapped places, and the result swaps
    // with them. In the fourth and sixth rows a working first machine is passed over.
    const Case cases[] = {
        {MStatus::Work, MStatus::Work, Status::Process},
        {MStatus::FullDegradation, MStatus::Broke, Status::WaitMachineFullDegradation},
        {MStatus::Broke, MStatus::FullDegradation, Status::WaitMachineBroke},
        {MStatus::Work, MStatus::EmplDebtSalary, Status::WaitEmplSalary},
        {MStatus::EmplLeave, MStatus::Work, Status::WaitEmplLeave},
        {MStatus::Work, MStatus::FullStore, Status::FullStore},
    };
    for (const Case& c : cases) {
        auto order = OrderOn({Machine(), Machine()});
        order->MachineList()[0]->status = c.first;
        order->MachineList()[1]->status = c.second;
        order->CalcNewStatus(false);
        EXPECT_EQ(order->CurStatus(), c.expected);
    }
}

// The flag lets a completed order be worked out again from its machines, so the broken one shows
// through. A cancelled order is final even with the flag set.
TEST_F(OrderActiveStateTest, CancelledStaysAndCompletedStaysUnlessAnalysed) {
    auto order = OrderOn({Machine()});
    order->MachineList()[0]->status = MStatus::Broke;
    // The field is written directly, so the order starts in this status without going through a
    // transition.
    order->curStatus = Status::Completed;
    order->CalcNewStatus(false);
    EXPECT_EQ(order->CurStatus(), Status::Completed);
    order->CalcNewStatus(true);
    EXPECT_EQ(order->CurStatus(), Status::WaitMachineBroke);
    order->curStatus = Status::Cancelled;
    order->CalcNewStatus(true);
    EXPECT_EQ(order->CurStatus(), Status::Cancelled);
}

TEST_F(OrderActiveStateTest, AMachineStatusChangeMovesItsOrder) {
    auto machine = StaffedMachine();
    auto order = OrderOn({machine});
    machine->CalcNewStatus(true, false);
    EXPECT_EQ(machine->CurStatus(), MStatus::Work);
    EXPECT_EQ(order->CurStatus(), Status::Process);
    // The order is not asked to recalculate: adding the reason to the machine is enough to move
    // the order as well.
    machine->AddStopReason(MachineStopReason::New(machine, MStatus::Broke, 10.0));
    EXPECT_EQ(order->CurStatus(), Status::WaitMachineBroke);
}

// Whether a departure stops the order depends on the staff the product lists, not on who happens
// to serve the machine.
TEST_F(OrderActiveStateTest, AnEngineerTheProductDoesNotNeedStopsNothingWhenHeLeaves) {
    auto machine = StaffedMachine();
    auto order = OrderOn({machine});
    const auto engineer = machine->GetEmplState(ManType::Engineer);
    machine->AddStopReason(MachineStopReason::New(engineer, MStatus::EmplLeave, 0.0));
    EXPECT_EQ(order->CurStatus(), Status::Process);
    // From here on the product needs an engineer. The same reason is added a second time so that
    // the statuses are worked out against the changed list.
    product->manList.Add(Entry(ManType::Engineer), 1);
    machine->AddStopReason(MachineStopReason::New(engineer, MStatus::EmplLeave, 0.0));
    EXPECT_EQ(machine->CurStatus(), MStatus::EmplLeave);
    EXPECT_EQ(order->CurStatus(), Status::WaitEmplLeave);
}

TEST_F(OrderActiveStateTest, ResumingRestartsTheClockAtTheRepairOrAtNow) {
    // One reading serves every row. Rows expecting `now` compare exactly, so the game clock must
    // stand still during the test.
    const engine::DateTime now = Singleton::CurrentDateTime();
    // The old tick lies 1000 seconds back, apart from both the repair moments and the present, so
    // a clock left alone cannot be taken for a restarted one.
    const engine::DateTime before = now - engine::TimeSpan::FromSeconds(1000);
    struct Case {
        Status waited;
        engine::DateTime repaired;
        engine::DateTime restored;
        bool reset;
        engine::DateTime expected;
    };
    // The smallest date means that no repair or restoration moment is set.
    const engine::DateTime none = engine::DateTime::MinValue();
    // A repair 300 seconds ago restarts the clock there, so production since then still counts. A
    // repair set 300 seconds ahead is cut to now, or the clock would run before the time. Full
    // degradation reads the restoration moment instead, and a salary wait ignores repairs
    // altogether. Without the reset flag, or when the order was already in process, the old tick
    // stays.
    const Case cases[] = {
        {Status::WaitMachineBroke, now - engine::TimeSpan::FromSeconds(300), none, true,
         now - engine::TimeSpan::FromSeconds(300)},
        {Status::WaitMachineBroke, now + engine::TimeSpan::FromSeconds(300), none, true, now},
        {Status::WaitMachineBroke, none, none, true, now},
        {Status::WaitMachineFullDegradation, none, now - engine::TimeSpan::FromSeconds(60), true,
         now - engine::TimeSpan::FromSeconds(60)},
        {Status::WaitEmplSalary, now - engine::TimeSpan::FromSeconds(300), none, true, now},
        {Status::WaitMachineBroke, now - engine::TimeSpan::FromSeconds(300), none, false, before},
        {Status::Process, none, none, true, before},
    };
    for (const Case& c : cases) {
        auto order = OrderOn({Machine()});
        order->MachineList()[0]->repairedDateTime = c.repaired;
        order->MachineList()[0]->restoredDateTime = c.restored;
        order->curStatus = c.waited;
        order->lastTickTime = before;
        order->SetStatus(Status::Process, c.reset, false);
        EXPECT_EQ(order->CurStatus(), Status::Process);
        EXPECT_EQ(order->LastTickTime(), c.expected) << static_cast<int>(c.waited);
    }
}

// An order needs all its machines, so the latest moment counts: of 50 and 20 seconds ahead it
// takes 50.
TEST_F(OrderActiveStateTest, RepairForecastsTakeTheLatestSetTime) {
    auto order = OrderOn({Machine(), Machine()});
    const engine::DateTime now = Singleton::CurrentDateTime();
    EXPECT_EQ(order->FindRepairedMachineTime(), engine::DateTime::MinValue());
    order->MachineList()[0]->repairedDateTime = now + engine::TimeSpan::FromSeconds(50);
    order->MachineList()[1]->repairedDateTime = now + engine::TimeSpan::FromSeconds(20);
    EXPECT_EQ(order->FindRepairedMachineTime(), now + engine::TimeSpan::FromSeconds(50));
    // The waiting status selects which moment is used. Unlike a resume, this forecast may lie in
    // the future and is not cut to now.
    order->curStatus = Status::WaitMachineBroke;
    EXPECT_EQ(order->StartDateTimeAfterRestoreOrRepare(), now + engine::TimeSpan::FromSeconds(50));
    order->MachineList()[0]->isBroken = true;
    EXPECT_FALSE(order->AllMachinesIsRepaired());
    // The machine is still marked as broken; the repaired mark alone is enough to let it pass.
    order->MachineList()[0]->isRepaired = true;
    EXPECT_TRUE(order->AllMachinesIsRepaired());
    // NO_TIME means no breakdown is planned, and it must become the largest date instead of
    // entering the sum.
    order->minBrokenTime = SceneObjectState::NO_TIME;
    EXPECT_EQ(order->MinBrokenDateTime(), engine::DateTime::MaxValue());
    // Both values are seconds of production, so 130 - 100 leaves 30 seconds, counted from the last
    // tick.
    order->minBrokenTime = 130.0;
    order->processedTime = 100.0;
    EXPECT_EQ(order->MinBrokenDateTime(), order->LastTickTime() + engine::TimeSpan::FromSeconds(30));
}

TEST_F(OrderActiveStateTest, ProgressAndTimeLeftOfTheCurrentCycle) {
    auto order = OrderOn({Machine()});
    EXPECT_FLOAT_EQ(order->ProgressPartOfOne(), 0.0f);
    order->totalTime = 60.0;
    // The current cycle begins where the rewarded time ends. With both at 120 nothing is done and
    // all 60 seconds are left; at 150 it is (150 - 120) / 60 = 0.5.
    order->rewardedTime = 120.0;
    order->processedTime = 120.0;
    EXPECT_FLOAT_EQ(order->ProgressPartOfOne(), 0.0f);
    EXPECT_DOUBLE_EQ(order->TimeLeft(), 60.0);
    order->processedTime = 150.0;
    EXPECT_FLOAT_EQ(order->ProgressPartOfOne(), 0.5f);
    // Past the cycle end before the completion ran.
    order->processedTime = 200.0;
    // 80 seconds since the last reward exceed the cycle by 20, and the time left is held at zero
    // instead of turning negative.
    EXPECT_DOUBLE_EQ(order->TimeLeft(), 0.0);
    // A machine without an order holds an empty id, so the lookup has to answer it with null.
    EXPECT_EQ(OrderActiveState::Find(""), nullptr);
    EXPECT_EQ(OrderActiveState::Find(order->OrderId()), order);
}

// Order and workshop point to the same machine objects. If loading made two copies, a change to
// one would not reach the other, so the checks below compare pointers, not contents.
TEST_F(OrderActiveStateTest, SaveKeepsOneCopyOfTheMachinesAndStaffItSharesWithItsWorkshop) {
    auto first = StaffedMachine();
    auto second = StaffedMachine();
    auto order = OrderOn({first, second});
    order->curStatus = Status::WaitMachineBroke;
    order->rewardedTime = 120.0;
    order->minBrokenTime = SceneObjectState::NO_TIME;

    const auto& registry = AbstractDataSaveManager::ConstructBinaryFormatter();
    auto loaded = engine::serial::Read<GameDataManager>(registry, engine::serial::Write(registry, *gameData));
    ASSERT_TRUE(loaded);
    // The loaded game becomes the current one, because the lookup by id at the end searches the
    // current game's orders.
    Singleton::Instance().gameDataManager = loaded;
    ASSERT_EQ(loaded->orderActiveList.size(), 1u);
    const auto& loadedOrder = *loaded->orderActiveList.front();
    const auto& inside = loaded->workshopList.front()->machinesInsideList;
    ASSERT_EQ(loadedOrder.MachineList().size(), 2u);
    EXPECT_EQ(loadedOrder.MachineList()[0], inside[0]);
    EXPECT_EQ(loadedOrder.MachineList()[1], inside[1]);
    EXPECT_EQ(loadedOrder.OrderId(), order->OrderId());
    EXPECT_EQ(loadedOrder.CurStatus(), Status::WaitMachineBroke);
    EXPECT_DOUBLE_EQ(loadedOrder.rewardedTime, 120.0);
    EXPECT_DOUBLE_EQ(loadedOrder.minBrokenTime, SceneObjectState::NO_TIME);
    // The staff the machines name are the workshop's own records.
    const auto& staff = loaded->workshopList.front()->workersInsideList;
    const auto worker = loadedOrder.MachineList()[0]->GetEmplState(ManType::Worker);
    ASSERT_TRUE(worker);
    // The search compares pointers, so an equal copy of the worker would not be found.
    EXPECT_NE(std::ranges::find(staff, worker), staff.end());
    EXPECT_EQ(OrderActiveState::Find(order->OrderId()).get(), &loadedOrder);
}

// Reading alone does the mending; no validation is called here. An unknown status becomes
// Completed, a negative rewarded time becomes zero, and an empty machine entry is dropped.
TEST_F(OrderActiveStateTest, LoadMendsWhatTheGameNeverWrites) {
    auto order = OrderOn({Machine()});
    order->curStatus = static_cast<Status>(42);
    order->rewardedTime = -5.0;
    order->machineList.push_back(nullptr);
    const auto& registry = AbstractDataSaveManager::ConstructBinaryFormatter();
    auto loaded = engine::serial::Read<GameDataManager>(registry, engine::serial::Write(registry, *gameData));
    const auto& mended = *loaded->orderActiveList.front();
    EXPECT_EQ(mended.CurStatus(), Status::Completed);
    EXPECT_DOUBLE_EQ(mended.rewardedTime, 0.0);
    EXPECT_EQ(mended.MachineList().size(), 1u);
}

// An id is kept only while an order in the active list bears it; otherwise it is emptied, which
// leaves the machine without an order.
TEST_F(OrderActiveStateTest, ValidateDataDropsLinksToOrdersNoLongerRunning) {
    auto running = StaffedMachine();
    auto stale = StaffedMachine();
    auto order = OrderOn({running});
    stale->SetOrderId("OA_gone");
    gameData->ValidateData();
    EXPECT_EQ(running->OrderId(), order->OrderId());
    EXPECT_EQ(stale->OrderId(), "");
}

TEST_F(OrderActiveStateTest, StartedListOfAnOlderSaveComesFromItsRunningOrders) {
    OrderOn({Machine()});
    OrderOn({Machine()});
    // An empty list stands for the older save. Both running orders make the same product, so its
    // id is entered once.
    gameData->orderStartedList.clear();
    gameData->InitOrderStartedList();
    EXPECT_EQ(gameData->orderStartedList, std::vector<std::string>{product->itemId});
    auto other = NewProduct(60, 1.0f, 1);
    // A list that already has an entry is left as it is: the running orders' product is not added
    // to it.
    gameData->orderStartedList = {other->itemId};
    gameData->InitOrderStartedList();
    EXPECT_EQ(gameData->orderStartedList, std::vector<std::string>{other->itemId});
}

}  // namespace
}  // namespace economy::testing
