#pragma once
// A product (or the subproduct) on the trading screen: made on a machine slot, ready after its production time,
// spoiled when left there too long; moved to a store slot it stops ageing, takes tools there and goes to an order
// once packed.
#include <cstdint>
#include <vector>

#include "trading/rules/TradingItemState.h"

class TradingItemStateOrder;

class TradingItemStateProduct final : public TradingItemState {
public:
    enum class TradingProductState : std::int32_t { Production = 0, Ready = 1, Defected = 2 };

    explicit TradingItemStateProduct(std::shared_ptr<::TradingItem> product) : TradingItemState(std::move(product)) {}

    std::int32_t AnimationStateValue() const override { return static_cast<std::int32_t>(productState); }
    bool NeedUpdateStateTime() const override;
    // At most one change of state a frame; the surplus time carries into the next state.
    void UpdateStateTime(double deltaTime) override;
    bool IsDraggable() const override;
    bool ValidateDropToItemSlot(const ITradingItemSlot& slot) const override;
    bool AllowChangeSlot(const ITradingItemSlot* target) const override;
    // A tool dropped onto the product.
    void OnDropObject(TradingItemState& dropped) override;
    void OnStartDragging(ITradingItemView& view) override;
    void OnStopDragging(ITradingItemView& view) override;
    bool NeedCheckIsDraggingAboveTrashSlot() const override { return true; }
    void SetSlot(ITradingItemSlot& slot) override;

    TradingItemProduct* GetTradingItemProduct() const {
        return dynamic_cast<TradingItemProduct*>(TradingItem().get());
    }
    bool IsSubproduct() const;
    TradingProductState ProductState() const { return productState; }
    void SetProductState(TradingProductState value);
    bool OnStock() const { return onStock; }
    void SetOnStock(bool value);
    bool IsPacked() const;
    // The subproduct needs no packing.
    bool IsReadyForOrder() const;
    // Seconds from the state's start to the next state; -1 for none.
    double NextStateTime();
    // The spoiling time at the difficulty rate now.
    static std::int32_t CalcBaseProductDefectTime();
    bool CanBeDefected() const;
    bool CanToolBeApplied(const TradingItemStateTool& tool) const;
    void ApplyTool(TradingItemStateTool& tool);
    bool CanToolBeAppliedPack() const { return !IsSubproduct(); }
    // The first remaining line of the order whose tools, Pack aside, are exactly the product's.
    TradingOrderLine findMatchToOrder(const TradingItemStateOrder& order) const;
    // The view goes: the product was delivered.
    void ApplyToOrder();

        TradingProductState productState = TradingProductState::Production;
    // Tool states live in their tool slots for the whole visit.
    std::vector<std::shared_ptr<TradingItemStateTool>> appliedToolList;
    bool onStock = false;
    bool DefectTimeInited = false;
    std::int32_t DefectTimeCache = 0;
};
