// The order manager's dialogs and recalculations: cancelling after the player confirms, the refusal for a completed
// order, statuses recomputed when the product store frees, and the normal standing handed to over-quota orders.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/lang/LangManager.h"
#include "economy/OrderManager.h"
#include "engine/view/UIButton.h"
#include "factory/ProductStoreDataManager.h"
#include "personnel/HRManager.h"
#include "tests/economy/OrderTest.h"

namespace economy::testing {
namespace {

// Orders here are taken through the manager on staffed machines of the shown workshop. The buttons
// are pressed by invoking their click events, so a test runs the same handler that the dialog was
// given.
class OrderManagerRecalcTest : public OrderTest {
protected:
    OrderManagerRecalcTest() { Singleton::Instance().workshopState = workshop; }

    // A started order is appended to the active list, so the last entry is the new one. A start
    // that failed would return an older order, or read from an empty list.
    std::shared_ptr<OrderActiveState> Take() {
        manager.TakeOrder(product, {StaffedMachine()}, "", false);
        return gameData->orderActiveList.back();
    }
    // The search goes by id, and the result is compared by pointer. An order that was removed, or
    // replaced by another under the same id, does not count as running.
    bool Running(const std::shared_ptr<OrderActiveState>& order) const {
        return OrderActiveState::Find(order->OrderId()) == order;
    }
    void PressLeft() { dialog->leftButton->OnClick().Invoke(); }
    void PressRight() { dialog->rightButton->OnClick().Invoke(); }

    OrderManager& manager = OrderManager::Instance();
    std::shared_ptr<OrderDescription> product = NewProduct(60, 10.0f, 1);
};

TEST_F(OrderManagerRecalcTest, TheCancelDialogCancelsOnlyOnYes) {
    const auto order = Take();
    const auto machine = order->MachineList().front();

    // Opening the dialog changes nothing yet. The cancellation waits in the left button, and the
    // right button closes the question with the order still running.
    manager.CancelOrderDialog(order);
    ASSERT_TRUE(dialog->IsActive());
    EXPECT_EQ(Message(), LangManager::Translate(OrderManager::CANCEL_QUESTION_LABEL));
    EXPECT_EQ(dialog->leftButtonTxt->GetText(), LangManager::Translate(OrderManager::CANCEL_YES_LABEL));
    EXPECT_EQ(dialog->rightButtonTxt->GetText(), LangManager::Translate(OrderManager::CANCEL_NO_LABEL));
    PressRight();
    EXPECT_TRUE(Running(order));

    // The question is asked again for the same order, which shows that the refusal left nothing
    // behind that would block a later yes.
    manager.CancelOrderDialog(order);
    PressLeft();
    EXPECT_FALSE(Running(order));
    EXPECT_TRUE(machine->OrderId().empty());
    EXPECT_EQ(machine->CurStatus(), MachineStatus::Idle);
}

TEST_F(OrderManagerRecalcTest, AnOrderEndedWhileTheDialogIsOpenIsLeftAlone) {
    const auto order = Take();
    manager.CancelOrderDialog(order);
    manager.CancelOrder(*order, false);
    // A new order on the freed machine must not be hit by the old dialog.
    manager.TakeOrder(product, order->MachineList(), "", false);
    const auto next = gameData->orderActiveList.back();
    // The yes button still belongs to the first order. It must act on that order and not on
    // whatever its machine is working for now.
    PressLeft();
    EXPECT_TRUE(Running(next));
    EXPECT_EQ(next->MachineList().front()->OrderId(), next->OrderId());
}

TEST_F(OrderManagerRecalcTest, ACompletedOrderIsNotCancelledAndTheRefusalIsToldWhenAsked) {
    const auto order = Take();
    // The status is set by hand to reach the completed state without running the production time.
    order->curStatus = Status::Completed;
    manager.CancelOrder(*order, false);
    EXPECT_FALSE(dialog->IsActive());
    // The second argument decides whether the refusal is told. With false the call above did
    // nothing visible, and with true the same refusal opens a dialog; the order stays in both
    // cases.
    manager.CancelOrder(*order, true);
    EXPECT_TRUE(Running(order));
    ASSERT_TRUE(dialog->IsActive());
    EXPECT_EQ(Message(), LangManager::Translate(OrderManager::CANCEL_COMPLETED_LABEL));
    EXPECT_EQ(dialog->leftButtonTxt->GetText(), LangManager::Translate(OrderManager::CANCEL_COMPLETED_OK_LABEL));
}

TEST_F(OrderManagerRecalcTest, OrdersStoppedByAFullStoreRunAgainWhenCellsAreBought) {
    ProductStoreDataManager& store = *gameData->productStoreDataManager;
    // The store is filled before the order is taken, so the order begins in the FullStore status
    // and does not have to be stopped later.
    store.productQty = store.StoreSize();
    const auto order = Take();
    ASSERT_EQ(order->CurStatus(), Status::FullStore);
    // Buying a cell must itself have the statuses computed again. No tick runs in this test, so
    // nothing else would bring the order back to Process.
    store.DoBuyCell(1, 0);
    EXPECT_EQ(order->CurStatus(), Status::Process);
}

TEST_F(OrderManagerRecalcTest, AWorkerChosenForARunningMachinePlansItsNextBreakdownAgain) {
    const auto order = Take();
    const auto machine = order->MachineList().front();
    // Overwrites the breakdown time planned at the start, so that the check at the end depends on
    // a plan made when the worker is chosen.
    machine->SetNextBrokenTime(0.0);
    auto chosen = SceneObjectState::Create<ManState>(ManDescription::GetManItemId(ManType::Worker, 0), ManType::Worker,
                                                     0, ManDescription::NameByLvl(0));
    gameData->workersOutsideList.push_back(chosen);

    HRManager::SelectEmpl4Machine(chosen, machine);
    ASSERT_EQ(machine->workerId, chosen->SceneObjectId());
    EXPECT_TRUE(machine->HasBrokenTime());
}

// The flag is set by hand after each order has started. The tests therefore fix which orders are
// over the quota without depending on how large the quota is.
class OverQuotaTest : public OrderManagerRecalcTest {
protected:
    // Orders of the product, the ones named over the quota.
    std::vector<std::shared_ptr<OrderActiveState>> Orders(std::vector<bool> overQuota) {
        std::vector<std::shared_ptr<OrderActiveState>> orders;
        for (const bool over : overQuota) {
            orders.push_back(Take());
            orders.back()->isOverAllowedQty = over;
        }
        return orders;
    }
    // Lists the flags in the order of the orders given, so one comparison shows both how many
    // orders were changed and which ones.
    static std::vector<bool> Flags(const std::vector<std::shared_ptr<OrderActiveState>>& orders) {
        std::vector<bool> flags;
        for (const auto& order : orders) flags.push_back(order->IsOverAllowedQty());
        return flags;
    }
};

// One place is handed out per product, and the oldest waiting order gets it: {false, true, true}
// becomes {false, false, true}. The other product's single order is served from its own place and
// does not compete.
TEST_F(OverQuotaTest, ImprovingTheCfoHandsTheStandingToTheFirstOverQuotaOrderOfEachProduct) {
    HireCfo(1, true);
    const auto orders = Orders({false, true, true});
    const auto other = NewProduct(60, 10.0f, 1);
    manager.TakeOrder(other, {StaffedMachine()}, "", false);
    gameData->orderActiveList.back()->isOverAllowedQty = true;

    OrderManager::SetFalseIsOverAllowedQtyForAllOrders(1);
    EXPECT_EQ(Flags(orders), (std::vector<bool>{false, false, true}));
    EXPECT_FALSE(gameData->orderActiveList.back()->IsOverAllowedQty());
}

// The CFO is hired with the second argument false. Both ways of handing over, for the orders of
// every product and for one product by its id, must then leave the flags alone.
TEST_F(OverQuotaTest, WithoutThePremiumNothingIsHandedOver) {
    HireCfo(1, false);
    const auto orders = Orders({true, true});
    OrderManager::SetFalseIsOverAllowedQtyForAllOrders(1);
    OrderManager::SetFalseIsOverAllowedQty(product->itemId, 2);
    EXPECT_EQ(Flags(orders), (std::vector<bool>{true, true}));
}

TEST_F(OverQuotaTest, ANormalOrderThatEndsFreesItsPlaceForOneOverQuotaOrder) {
    HireCfo(1, true);
    const auto orders = Orders({false, true, true, true});
    // An over-quota order that ends frees no place.
    manager.CancelOrder(*orders[3], false);
    EXPECT_EQ(Flags({orders[1], orders[2]}), (std::vector<bool>{true, true}));
    manager.CancelOrder(*orders[0], false);
    EXPECT_EQ(Flags({orders[1], orders[2]}), (std::vector<bool>{false, true}));
}

TEST_F(OverQuotaTest, HandingOverStopsWhenNoOverQuotaOrderIsLeft) {
    HireCfo(1, true);
    const auto orders = Orders({true, false});
    // Five places are offered and one order waits. The four left over are dropped, and the search
    // must end instead of looking for more.
    OrderManager::SetFalseIsOverAllowedQty(product->itemId, 5);
    EXPECT_EQ(Flags(orders), (std::vector<bool>{false, false}));
}

}  // namespace
}  // namespace economy::testing
