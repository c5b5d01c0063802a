#pragma once
// An order card: the lines still to deliver and the seconds left. Each delivery removes a line and adds time; the
// last one completes the order, a timer run out fails it and costs a heart. A tutorial order has no timer.
#include <vector>

#include "trading/rules/TradingItemState.h"

class TradingItemStateProduct;

class TradingItemStateOrder final : public TradingItemState {
public:
    explicit TradingItemStateOrder(std::shared_ptr<::TradingItem> order);

    bool IsDraggable() const override { return false; }
    bool AllowChangeSlot(const ITradingItemSlot* /*target*/) const override { return false; }
    void UpdateStateTime(double deltaTime) override;
    float StateTimeFactor() const override;
    bool NeedUpdateStateTime() const override;
    // A product dropped onto the card.
    void OnDropObject(TradingItemState& dropped) override;

    TradingOrder* GetTradingOrder() const { return static_cast<TradingOrder*>(TradingItem().get()); }
    ITradingOrderView* TradingItemViewOrder() const { return dynamic_cast<ITradingOrderView*>(TradingItemView()); }
    const std::vector<TradingOrderLine>& ProductList() const { return productList; }
    void Init(const TradingOrder& order);
    // The share of the base timer left, 0 once it ran out; deliveries may lift it above 1.
    float GetTimerValuePercent() const;
    void SetProductDone(TradingItemStateProduct& product);
    void CheckIsDone();
    void Complete();
    void DoFailOrder();
    // Out of the game's lists, its products and tools released where no other order needs them.
    void Destory();
    void RemoveProductsFromCurrentList();

    std::vector<TradingOrderLine> productList;
    float timerSec = 0.0f;
    // Once ended an order neither completes nor fails again.
    bool isEnded = false;
};
