// The order manager's recalculations when the conditions behind the running orders change: stop intervals after
// the product table, a head employee or the player's level changes; statuses after the product store frees; and
// the normal standing handed to over-quota orders while the CFO's premium runs.
#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "core/save/GameDataManager.h"
#include "core/utils/DebugQuor.h"
#include "economy/OrderActiveState.h"
#include "economy/OrderManager.h"
#include "online/diagnostics/TarvDiagnostic.h"
#include "personnel/HeadEmplDataManager.h"
#include "personnel/HeadEmplState.h"

namespace {

// A copy: recalculating may end orders.
std::vector<std::shared_ptr<OrderActiveState>> RunningOrders() {
    // The copied shared pointers keep every order alive through a caller's loop, even if it leaves
    // the running list midway. Without game data the list is empty and the callers' loops do
    // nothing.
    const GameDataManager* gameData = GameDataManager::Instance();
    return gameData ? gameData->orderActiveList : std::vector<std::shared_ptr<OrderActiveState>>{};
}

// Missing game data, head employee data or CFO state all count as no premium.
bool CfoPremiumActive() {
    const GameDataManager* gameData = GameDataManager::Instance();
    if (!gameData || !gameData->headEmplDataManager) return false;
    const HeadEmplState* cfo = gameData->headEmplDataManager->GetHeadEmplState(HeadEmplDescription::HeadEmplType::CFO);
    return cfo && cfo->isPremiumActive;
}

}  // namespace

void OrderManager::CalcOrderStopIntervalsAll(bool restartOrder, bool reinitProcessedTime) {
    CalcOrderStopIntervalsList(RunningOrders(), restartOrder, reinitProcessedTime);
}

void OrderManager::CalcOrderStopIntervalsList(const std::vector<std::shared_ptr<OrderActiveState>>& orders,
                                              bool restartOrder, bool reinitProcessedTime) {
    (void)restartOrder;
    // One try covers the whole pass, so an exception from one order ends it, and the orders after
    // that one keep their present intervals.
    try {
        TarvDiagnostic::IStartKey("OrderManager.CalcOrderStopIntervalsList()");
        for (const auto& order : orders)
            if (order) order->CalcStopIntervals(nullptr, reinitProcessedTime, false);
        TarvDiagnostic::IEndKey("OrderManager.CalcOrderStopIntervalsList()",
                                fmt::format("Order count = {0}", orders.size()));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("OrderManager.CalcOrderStopIntervalsList() | {0}", error.what()));
    }
}

void OrderManager::CalcNewStatusAllOrders() { CalcNewStatusOrderList(RunningOrders()); }

void OrderManager::CalcNewStatusOrderList(const std::vector<std::shared_ptr<OrderActiveState>>& orders) {
    try {
        TarvDiagnostic::IStartKey("OrderManager.CalcNewStatusOrderList()");
        for (const auto& order : orders)
            if (order) RecalcActiveOrder(*order);
        TarvDiagnostic::IEndKey("OrderManager.CalcNewStatusOrderList()", fmt::format("Order count = {0}", orders.size()));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("OrderManager.CalcNewStatusOrderList() | {0}", error.what()));
    }
}

// Has no try of its own: a failure in either step reaches the caller, and CalcNewStatusOrderList
// logs it and ends its pass there.
void OrderManager::RecalcActiveOrder(OrderActiveState& order) {
    order.InitStates(false);
    order.CalcNewStatus(false);
}

// Does nothing unless the premium is active, and a qty of zero or less changes no order.
// OrderNum() is what the product id is compared with.
void OrderManager::SetFalseIsOverAllowedQty(std::string_view productId, std::int32_t qty) {
    try {
        if (!CfoPremiumActive()) return;
        const auto orders = RunningOrders();
        // Each round searches from the front again and relies on the order handled before no
        // longer reporting itself over quota. With qty 2 and three such orders, the first two in
        // list order change and the third stays; with qty 5, the fourth search finds none and the
        // method returns.
        for (std::int32_t handed = 0; handed < qty; ++handed) {
            const auto next = std::ranges::find_if(orders, [productId](const auto& order) {
                return order && order->OrderNum() == productId && order->IsOverAllowedQty();
            });
            if (next == orders.end()) return;
            (*next)->SetFalseIsOverAllowedQty();
        }
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("OrderManager.SetFalseIsOverAllowedQty() | {0}", error.what()));
    }
}

// Works in two passes: the distinct product ids are gathered first, in order of first appearance,
// and only then are orders changed. The qty applies to each product separately, so qty 2 with two
// products can change up to four orders. The premium is tested inside each
// SetFalseIsOverAllowedQty call, so without it the ids are gathered but no order changes.
void OrderManager::SetFalseIsOverAllowedQtyForAllOrders(std::int32_t qty) {
    try {
        std::vector<std::string> productIds;
        for (const auto& order : RunningOrders()) {
            if (!order || !order->IsOverAllowedQty()) continue;
            if (std::ranges::find(productIds, order->OrderNum()) == productIds.end())
                productIds.push_back(order->OrderNum());
        }
        for (const std::string& productId : productIds) SetFalseIsOverAllowedQty(productId, qty);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("OrderManager.SetFalseIsOverAllowedQtyForAllOrders() | {0}", error.what()));
    }
}
