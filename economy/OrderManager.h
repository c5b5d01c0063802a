#pragma once
// The single owner of the running orders: it starts an order on the machines chosen for it, cancels orders, links
// machines and staff to an order and frees them again, and advances every order on the one-second tick, which runs
// it twice (after the staff states, and after the repaired machines, so that an order whose machine was repaired
// in this tick catches up from the repair in the same tick). A plain service held by Singleton.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/utils/EventArgsCommon.h"
#include "engine/math/Vector.h"
#include "engine/time/DateTime.h"
#include "engine/object/Event.h"

class MachineState;
class ManState;
class OrderActiveState;
class OrderDescription;
class WindowContentScrollController;

class OrderManager {
public:
    static constexpr std::string_view CANCEL_QUESTION_LABEL = "LBLY0480";
    static constexpr std::string_view CANCEL_YES_LABEL = "LBLY0307";
    static constexpr std::string_view CANCEL_NO_LABEL = "LBLY0308";
    static constexpr std::string_view CANCEL_COMPLETED_LABEL = "LBLY0481";
    static constexpr std::string_view CANCEL_COMPLETED_OK_LABEL = "LBLY0424";

    // Singleton.orderManager, made on first use.
    static OrderManager& Instance();

    // The product store was full when the current tick's order update began.
    static bool StoreIsFullTmp() { return storeIsFullTmp_; }
    static void SetStoreIsFullTmp(bool value) { storeIsFullTmp_ = value; }
    // After a new order starts, with the manager as sender; a failing handler does not stop the start.
    static inline engine::Event<OrderManager&, const EventArgsCommon&> OnTakeOrder;
    static void ResetStatics() {
        storeIsFullTmp_ = false;
        OnTakeOrder.Clear();
        OrderInfoOpendStateReset();
    }

    // The orders window a machine purchase started from (OrderManagerInfoState.cpp): Save remembers the product of
    // the open orders info window with the tab and scroll place of the product list under it, Show opens them again
    // after the machine is placed or given up; both forget what was saved.
    static void OrderInfoOpendStateSave();
    static void OrderInfoOpendStateShow();
    static void OrderInfoOpendStateReset();

    // Starts the product on the selected machines of the workshop (the current one when empty). Saving waits until
    // it is done, however it ends.
    void TakeOrder(const std::shared_ptr<OrderDescription>& product,
                   const std::vector<std::shared_ptr<MachineState>>& selectedMachines, std::string workshopId,
                   bool isAllOrders);
    // The take action of the orders info window: the player chooses the machines in the scene.
    void RunOrderSelectMode(const std::shared_ptr<OrderDescription>& product);
    // Asks the player first; yes cancels the order unless it has left the running list meanwhile.
    void CancelOrderDialog(const std::shared_ptr<OrderActiveState>& order);
    // Ends a running order at once, freeing its machines and staff; a completed order cannot be cancelled, which
    // with showError is told in a dialog.
    void CancelOrder(OrderActiveState& order, bool showError);
    // The tick: orders cancelled meanwhile leave, the others advance to now, event after event.
    void UpdateStates();
    // Segments one tick is cut into at most (a day has one payday); the last runs to now whatever it meets.
    static constexpr int MAX_SEGMENTS_PER_TICK = 4000;
    // Links the machines and their worker and engineer to the order, or with isCancel frees them from it.
    void SetOrderId2States(const std::vector<std::shared_ptr<MachineState>>& machines, const std::string& orderId,
                           bool isCancel);
    void SetOrderId2ManState(ManState* man, const std::string& orderId, bool isCancel, const MachineState* machine);

    // Recalculations when the conditions behind the orders change (OrderManagerRecalc.cpp). The stop intervals of
    // every running order (restartOrder has no effect).
    void CalcOrderStopIntervalsAll(bool restartOrder, bool reinitProcessedTime);
    void CalcOrderStopIntervalsList(const std::vector<std::shared_ptr<OrderActiveState>>& orders, bool restartOrder,
                                    bool reinitProcessedTime);
    // The statuses of every running order, after the product store frees.
    void CalcNewStatusAllOrders();
    void CalcNewStatusOrderList(const std::vector<std::shared_ptr<OrderActiveState>>& orders);
    void RecalcActiveOrder(OrderActiveState& order);
    // While the CFO's premium runs: up to qty over-quota orders of the product, first ones first, take the normal
    // standing.
    static void SetFalseIsOverAllowedQty(std::string_view productId, std::int32_t qty);
    // The same for every product that has an over-quota order, in list order.
    static void SetFalseIsOverAllowedQtyForAllOrders(std::int32_t qty);

private:
    // Where a segment of the tick starting at `from` ends: the next payday, the store's filling moment, a premium's
    // end or now. Refreshes the store's full flag and forecast.
    static engine::DateTime SegmentEnd(engine::DateTime from, engine::DateTime now);
    static void OrderInfoOpendStateInit(WindowContentScrollController& content);

    static inline bool storeIsFullTmp_ = false;
    static inline engine::Vector3 orderInfoScrollPos_;
    static inline std::shared_ptr<OrderDescription> orderInfoProduct_;
    static inline int orderInfoTab_ = -1;
    static inline bool isOrderStateOpend_ = false;
};
