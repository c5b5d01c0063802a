// The orders window a machine purchase started from: remembered before the bought machine goes into placement and
// opened again once it is placed or given up, on the same tab and scroll place, with the product's info on top.
#include <fmt/format.h>

#include <exception>

#include "core/utils/DebugQuor.h"
#include "economy/OrderManager.h"
#include "engine/object/ObjectFind.h"
#include "engine/ui/RectTransform.h"
#include "ui/WindowController.h"
#include "ui/WindowTabContent.h"
#include "ui/content/WindowContentScrollController.h"
#include "windows/UIManager.h"
#include "windows/WindowOrdersInfoController.h"

namespace {

// The first list of the product list window on its shown tab.
WindowContentScrollController* ProductListContent() {
    // Passes over a scroll content whose window has no active tab, whose own tab is not the
    // product list, or which has no scroll place. Null therefore means no such list is on screen:
    // Save then keeps nothing and Show leaves the scroll alone.
    for (WindowContentScrollController* content : engine::FindObjectsOfType<WindowContentScrollController>()) {
        const WindowController* window = content->WindowController();
        const WindowTabContent* tab = content->WindowTabContent();
        if (window && window->activeTab && tab &&
            tab->defaultWindowType == WindowDefaultController::DefaultWindowType::OrderList && content->scrollPlace)
            return content;
    }
    return nullptr;
}

}  // namespace

// The old memory is dropped before anything is tested, so a save made while no info window is open
// leaves nothing for a later Show to open.
void OrderManager::OrderInfoOpendStateSave() {
    try {
        OrderInfoOpendStateReset();
        WindowOrdersInfoController* info = WindowOrdersInfoController::Instance();
        if (!info || !info->IsActive() || !info->GetOrderDescription()) return;
        if (WindowContentScrollController* content = ProductListContent()) OrderInfoOpendStateInit(*content);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("OrderManager.OrderInfoOpendStateSave() | {0}", error.what()));
    }
}

// Reads the info window's instance unchecked, relying on the test Save makes just before the call.
// The flag is set last: without a scroll place it stays false, and Show opens nothing.
void OrderManager::OrderInfoOpendStateInit(WindowContentScrollController& content) {
    const engine::RectTransform* place = content.ScrollPlaceRectTransform();
    if (!place) return;
    orderInfoScrollPos_ = place->LocalPosition();
    orderInfoProduct_ = WindowOrdersInfoController::Instance()->GetOrderDescription();
    orderInfoTab_ = content.WindowController()->CurrentTabNum;
    isOrderStateOpend_ = true;
}

void OrderManager::OrderInfoOpendStateShow() {
    try {
        UIManager* hub = UIManager::Instance();
        if (isOrderStateOpend_ && orderInfoProduct_ && hub) {
            constexpr auto orderList = WindowDefaultController::DefaultWindowType::OrderList;
            // The list window comes first because ProductListContent finds a list only on a window
            // with an active tab; the info window is shown last so that it lies over the list.
            hub->ShowDefaultWindow(static_cast<int>(orderList), orderInfoTab_);
            if (WindowContentScrollController* content = ProductListContent())
                if (engine::RectTransform* place = content->ScrollPlaceRectTransform())
                    place->SetLocalPosition({orderInfoScrollPos_.x, orderInfoScrollPos_.y, 0.0f});
            if (WindowOrdersInfoController* info = WindowOrdersInfoController::Instance())
                info->ShowOrderInfoWindowAll(orderInfoProduct_, true);
        }
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("OrderManager.OrderInfoOpendStateShow() | {0}", error.what()));
    }
    // Stands outside the try so that what was saved is used once at most, even when opening the
    // windows threw.
    OrderInfoOpendStateReset();
}

// Also lets go of the shared hold on the product, which would otherwise keep its description
// alive.
void OrderManager::OrderInfoOpendStateReset() {
    orderInfoScrollPos_ = {};
    orderInfoProduct_.reset();
    orderInfoTab_ = -1;
    isOrderStateOpend_ = false;
}
