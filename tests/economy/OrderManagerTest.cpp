// Taking and cancelling orders through the manager, the links it makes and frees, the save guard around a start,
// and the tick's removal of cancelled orders.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "core/GameManager.h"
#include "core/tick/Timer.h"
#include "economy/OrderManager.h"
#include "tests/economy/OrderTest.h"

namespace economy::testing {
namespace {

using MStatus = MachineStatus;

// Starts and cancellations are checked from both sides of their links: the order's own state, and
// the order ids kept by its machines and their staff.
class OrderManagerTest : public OrderTest {
protected:
    OrderManagerTest() { Singleton::Instance().workshopState = workshop; }

    // Returns null when no order was started, since back() on an empty vector is undefined. A
    // failed start then shows up as a failed check.
    std::shared_ptr<OrderActiveState> Take(std::vector<std::shared_ptr<MachineState>> machines) {
        manager.TakeOrder(product, machines, "", false);
        return gameData->orderActiveList.empty() ? nullptr : gameData->orderActiveList.back();
    }

    OrderManager& manager = OrderManager::Instance();
    std::shared_ptr<OrderDescription> product = NewProduct(60, 10.0f, 2);
};

TEST_F(OrderManagerTest, TakingLinksMachinesAndStaffAndCountsTheStart) {
    auto first = StaffedMachine();
    auto second = StaffedMachine();
    // Leftovers of earlier work are planted on the first machine, so the checks below can tell a
    // reset value from one that was never set.
    first->processedTime = 500.0;
    first->nextBrokenTime = 90.0;
    int raised = 0;
    bool savingHeld = false;
    OrderManager::OnTakeOrder.Subscribe([&](OrderManager&, const EventArgsCommon&) {
        ++raised;
        // The guard can be seen only from inside the start, because it is lifted again before
        // TakeOrder returns. The subscriber therefore copies its state at the moment of the event.
        savingHeld = !GameManager::canSave;
    });

    const auto order = Take({first, second});

    ASSERT_TRUE(order);
    EXPECT_EQ(order->WorkshopId(), workshop->WorkshopId());
    EXPECT_EQ(order->OrderNum(), product->itemId);
    EXPECT_EQ(order->CurStatus(), OrderActiveState::Status::Process);
    for (const auto& machine : {first, second}) {
        EXPECT_EQ(machine->OrderId(), order->OrderId());
        EXPECT_EQ(machine->CurStatus(), MStatus::Work);
        for (const ManType role : {ManType::Worker, ManType::Engineer})
            EXPECT_EQ(machine->GetEmplState(role)->lastOrderId, order->OrderId());
    }
    // The machine's order clock starts afresh.
    EXPECT_DOUBLE_EQ(first->ProcessedTime(), 0.0);
    // The old breakdown plan is gone; the start plans afresh.
    EXPECT_NE(first->NextBrokenTime(), 90.0);
    // The order keeps the earliest breakdown time of its machines. It has to be computed after the
    // machines have new plans, or it would still reflect the old 90.
    EXPECT_EQ(order->minBrokenTime, order->CalcMinNextBrokenTime());
    EXPECT_EQ(gameData->startedOrderCounter, 1);
    // The list of started orders records the product's id and not the id of the running order.
    EXPECT_EQ(gameData->orderStartedList, std::vector<std::string>{product->itemId});
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(savingHeld);
    EXPECT_TRUE(GameManager::canSave);
}

// The machine is ready and staffed, but the product store is already full. The order is still
// created, with the status that this stop gives it and not as Process.
TEST_F(OrderManagerTest, AMachineStopDecidesTheNewOrdersStatus) {
    auto machine = StaffedMachine();
    ProductStoreDataManager& store = *gameData->productStoreDataManager;
    store.productQty = store.StoreSize();
    EXPECT_EQ(Take({machine})->CurStatus(), OrderActiveState::Status::FullStore);
}

// The exception must not leave TakeOrder. The order and the counter stand as after a normal start,
// and the save guard is lifted.
TEST_F(OrderManagerTest, AFailingSubscriberDoesNotStopTheStart) {
    OrderManager::OnTakeOrder.Subscribe(
        [](OrderManager&, const EventArgsCommon&) { throw std::runtime_error("hint failed"); });
    EXPECT_TRUE(Take({StaffedMachine()}));
    EXPECT_EQ(gameData->startedOrderCounter, 1);
    EXPECT_TRUE(GameManager::canSave);
}

TEST_F(OrderManagerTest, SavingIsAllowedAgainWhenAStepFails) {
    auto machine = StaffedMachine();
    // Without game data the start cannot finish. The guard must be lifted on this way out too, or
    // the game could not save from then on.
    Singleton::Instance().gameDataManager = nullptr;
    manager.TakeOrder(product, {machine}, "", false);
    EXPECT_TRUE(GameManager::canSave);
    manager.TakeOrder(nullptr, {machine}, "", false);
    EXPECT_TRUE(GameManager::canSave);
    // A start inside a longer change leaves the guard as it found it.
    Singleton::Instance().gameDataManager = gameData;
    // Saving is already held by a caller here. TakeOrder has to restore the value it found;
    // setting it to true at the end would allow a save in the middle of the caller's change.
    GameManager::canSave = false;
    manager.TakeOrder(product, {machine}, "", false);
    EXPECT_FALSE(GameManager::canSave);
    // One order in total: the two failed starts left none behind, and the held guard did not
    // prevent the third.
    EXPECT_EQ(gameData->orderActiveList.size(), 1u);
}

TEST_F(OrderManagerTest, TheLastTakeableProductOfLevel2RaisesThePlayerAtOnce) {
    Load("Header;Beams;;;2;2;LBLP0002;3;12.5;0;600;900;9;0;0\n");
    wallet.SetLvl(2);
    // Starts from zero experience, so the rise to level 3 is not owed to points gathered earlier.
    wallet.SetExperience(0);
    // Beams may still be taken.
    Take({StaffedMachine()});
    EXPECT_EQ(wallet.Lvl(), 2);
    // With Beams taken, no product of level 2 is left to try, and the level rises within this call
    // without a tick.
    manager.TakeOrder(Product("2"), {StaffedMachine()}, "", false);
    EXPECT_EQ(wallet.Lvl(), 3);
}

TEST_F(OrderManagerTest, CancellingFreesMachinesAndStaffAtOnce) {
    auto working = StaffedMachine();
    auto broken = StaffedMachine();
    auto worn = StaffedMachine();
    const auto order = Take({working, broken, worn});
    broken->status = MStatus::Broke;
    // The wear is set along with the status. A status computed again from the machine's condition
    // then still comes out as FullDegradation.
    worn->degradation = static_cast<float>(worn->LifeTime());
    worn->status = MStatus::FullDegradation;
    working->processedTime = 40.0;

    manager.CancelOrder(*order, true);

    EXPECT_TRUE(gameData->orderActiveList.empty());
    EXPECT_EQ(order->CurStatus(), OrderActiveState::Status::Cancelled);
    for (const auto& machine : {working, broken, worn}) {
        EXPECT_EQ(machine->OrderId(), "");
        EXPECT_DOUBLE_EQ(machine->ProcessedTime(), 0.0);
        EXPECT_EQ(machine->GetEmplState(ManType::Worker)->lastOrderId, "");
    }
    // Cancelling frees a machine but does not mend it. The working one becomes Idle, while the
    // broken and the worn-out ones keep their stop although their links and clocks are cleared.
    EXPECT_EQ(working->CurStatus(), MStatus::Idle);
    EXPECT_EQ(broken->CurStatus(), MStatus::Broke);
    EXPECT_EQ(worn->CurStatus(), MStatus::FullDegradation);
}

TEST_F(OrderManagerTest, AnEmployeeWhoLeavesEndsTheOrdersOfHisMachines) {
    auto machine = StaffedMachine();
    // Two machines share the order and one of them loses its worker. The order ends as a whole and
    // does not continue on the second machine.
    const auto order = Take({machine, StaffedMachine()});
    machine->GetEmplState(ManType::Worker)->Leave();
    EXPECT_TRUE(gameData->orderActiveList.empty());
    EXPECT_EQ(order->CurStatus(), OrderActiveState::Status::Cancelled);
}

TEST_F(OrderManagerTest, ACompletedOrderCannotBeCancelled) {
    auto machine = StaffedMachine();
    const auto order = Take({machine});
    order->curStatus = OrderActiveState::Status::Completed;
    manager.CancelOrder(*order, false);
    EXPECT_EQ(gameData->orderActiveList.size(), 1u);
    // The refusal must come before any link is cut: the machine still carries the order's id and
    // not just the list its entry.
    EXPECT_EQ(machine->OrderId(), order->OrderId());
}

TEST_F(OrderManagerTest, TheTickRemovesOrdersCancelledMeanwhileAndNotesAFullStore) {
    engine::GameObject::Create("Timer").AddComponent<Timer>();
    auto machine = StaffedMachine();
    const auto cancelled = Take({machine});
    const auto running = Take({StaffedMachine()});
    // Setting the status directly goes around CancelOrder. The order is still in the list and its
    // machine still linked, which leaves the clean-up to the tick.
    cancelled->curStatus = OrderActiveState::Status::Cancelled;
    ProductStoreDataManager& store = *gameData->productStoreDataManager;
    store.productQty = store.StoreSize();

    Timer::Instance()->UpdateStates();

    // The tick must remove the cancelled entry without skipping or dropping the running order that
    // follows it in the list.
    EXPECT_EQ(gameData->orderActiveList, std::vector<std::shared_ptr<OrderActiveState>>{running});
    EXPECT_EQ(machine->OrderId(), "");
    // The full store is noted by the same tick, which has a running order left to look at.
    EXPECT_TRUE(OrderManager::StoreIsFullTmp());
}

}  // namespace
}  // namespace economy::testing
