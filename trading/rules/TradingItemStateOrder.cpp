/*
 * Runs an order card from its first second to its end. Dropped products are matched against the
 * remaining lines, and the frame update counts the timer down. Both paths end in Complete or
 * DoFailOrder, where isEnded makes sure that only the first of them takes effect. The state
 * shortens its own copy of the line list, while the order keeps the full one for the final
 * release.
 */
#include "trading/rules/TradingItemStateOrder.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "core/utils/DebugQuor.h"
#include "story/tasks/PlayerTaskManager.h"
#include "trading/rules/TradingGameCurParm.h"
#include "trading/rules/TradingGameManager.h"
#include "trading/rules/TradingItemStateProduct.h"
#include "trading/rules/TradingOrderGenerator.h"
#include "trading/views/TradingSoundManager.h"

TradingItemStateOrder::TradingItemStateOrder(std::shared_ptr<::TradingItem> order)
    : TradingItemState(std::move(order)) {}

// Copies the list but shares the lines, so erasing a delivered line here leaves the order's list
// whole.
void TradingItemStateOrder::Init(const TradingOrder& order) {
    productList = order.CopyProductList();
    timerSec = TradingGameCurParm::OrderTimerSecBase();
}

float TradingItemStateOrder::StateTimeFactor() const { return TradingGameCurParm::ProductionSpeed(); }

// Stops the state time along with the timer, both for a tutorial order and for an ended one.
bool TradingItemStateOrder::NeedUpdateStateTime() const {
    const TradingOrder* order = GetTradingOrder();
    return order && !order->IsEduOrder && !isEnded;
}

void TradingItemStateOrder::UpdateStateTime(double deltaTime) {
    stateTime += StateTimeFactor() * deltaTime;
    // The timer runs in plain seconds; the production speed scales only stateTime. At exactly 0
    // the order still lives, and it fails on the first update below that.
    timerSec -= static_cast<float>(deltaTime);
    if (timerSec < 0.0f) DoFailOrder();
}

// With a base of 60, 45 seconds left give 0.75, and 66 after a delivery give 1.1.
float TradingItemStateOrder::GetTimerValuePercent() const {
    if (timerSec < 0.0f) return 0.0f;
    const float base = TradingGameCurParm::OrderTimerSecBase();
    return base > 0.0f ? timerSec / base : 0.0f;
}

void TradingItemStateOrder::OnDropObject(TradingItemState& dropped) {
    if (auto* product = dynamic_cast<TradingItemStateProduct*>(&dropped)) SetProductDone(*product);
}

// A product that is not listed, not ready or has the wrong tools is turned down without any change
// to it or to the order.
void TradingItemStateOrder::SetProductDone(TradingItemStateProduct& product) {
    if (isEnded) return;
    const TradingItemProduct* item = product.GetTradingItemProduct();
    const bool listed = std::any_of(productList.begin(), productList.end(), [&](const TradingOrderLine& line) {
        return line && line->tradingItemProduct.get() == item;
    });
    if (!listed || !product.IsReadyForOrder()) return;
    TradingOrderLine line = product.findMatchToOrder(*this);
    if (!line) return;
    if (ITradingOrderView* view = TradingItemViewOrder()) view->SetProductDone(*line);
    // Compares pointers, so just the matched line goes, even if another line asks for the same
    // product and tools.
    std::erase(productList, line);
    product.ApplyToOrder();
    TradingOrderGenerator* generator = TradingOrderGenerator::Instance();
    if (productList.empty()) {
        Complete();
    } else {
        if (generator) generator->CalcCurrentProductionTime();
        TradingSoundManager::Play(TradingSoundManager::SoundType::MoveProductToOrder);
    }
    if (TradingGameManager* manager = TradingGameManager::Instance())
        timerSec += static_cast<float>(manager->OrderTimerAddDoneProduct());
    if (generator) generator->SetDoneProductCounter(generator->DoneProductCounter() + 1);
}

void TradingItemStateOrder::CheckIsDone() {
    if (productList.empty()) Complete();
}

void TradingItemStateOrder::Complete() {
    if (isEnded) return;
    // Set before the view and the lists are told, so a call back into this order from there
    // returns at once.
    isEnded = true;
    // Keeps this state alive while the lists it leaves drop it.
    const auto self = shared_from_this();
    if (ITradingOrderView* view = TradingItemViewOrder()) view->Complete();
    Destory();
    if (TradingOrderGenerator* generator = TradingOrderGenerator::Instance()) generator->IncDoneOrderCounter();
    TradingSoundManager::Play(TradingSoundManager::SoundType::OrderComplete);
    // The order is already complete here, so a failing player task is logged and does not break
    // off the delivery that called this.
    try {
        PlayerTaskState::AddDoneQtyByType<PlayerTaskStateDayTradingOrder>(1);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("Trading game order complete player task error add done {0}", error.what()));
    }
}

void TradingItemStateOrder::DoFailOrder() {
    if (isEnded) return;
    isEnded = true;
    const auto self = shared_from_this();
    if (ITradingOrderView* view = TradingItemViewOrder()) view->DoFailOrder();
    Destory();
    if (TradingGameManager* manager = TradingGameManager::Instance()) manager->SetHP(manager->HP() - 1);
    TradingSoundManager::Play(TradingSoundManager::SoundType::OrderFail);
}

void TradingItemStateOrder::Destory() {
    if (TradingGameManager* manager = TradingGameManager::Instance()) manager->RemoveFromItemList(*this);
    RemoveProductsFromCurrentList();
}

// Walks the order's full list, not the remaining lines: after the last delivery those are empty
// and nothing would be released.
void TradingItemStateOrder::RemoveProductsFromCurrentList() {
    TradingOrderGenerator* generator = TradingOrderGenerator::Instance();
    const TradingOrder* order = GetTradingOrder();
    if (!generator || !order) return;
    for (const TradingOrderLine& line : order->productList) {
        if (!line) continue;
        generator->RemoveProductFromCurrentList(line->tradingItemProduct);
        for (TradingToolType toolType : line->toolTypes) generator->RemoveToolFromCurrentList(toolType);
    }
}
