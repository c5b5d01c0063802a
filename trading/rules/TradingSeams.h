#pragma once
// What the trading rules ask of the screen's pieces, and nothing more: an item view, an order view, a slot and a
// start-production button. The screen's components implement these; each implementation is a component, so the
// rules keep one through SeamRef, which reads as empty once the component is gone.
#include <cstdint>
#include <memory>

#include "engine/object/Component.h"
#include "engine/object/Handle.h"

class TradingItemState;
class TradingItemStateTool;
class TradingItemProduct;
struct TradingItemProductWithTools;
class ITradingItemSlot;

// The six kinds of place on the trading screen.
enum class TradingSlotKind : std::int32_t { Machine, Store, SubproductStore, Tool, Order, TrashBasket };

class ITradingItemView {
public:
    virtual ~ITradingItemView() = default;

    // Bound both ways at creation; the view keeps its state alive while it shows it.
    virtual void BindState(std::shared_ptr<TradingItemState> state) = 0;
    virtual TradingItemState* GetTradingItemState() const = 0;
    virtual void InitView() = 0;
    // The slot holding the view, or nullptr.
    virtual ITradingItemSlot* TradingSlot() const = 0;
    virtual bool IsDragging() const = 0;
    virtual void UpdateAnimationView(std::int32_t animationState) = 0;
    virtual void StopAnimation() = 0;
    virtual void ApplyTool(TradingItemStateTool& tool) = 0;
    // The view is released: delivered to an order or thrown away.
    virtual void ApplyToOrder() = 0;
    virtual void CheckIsDraggingAboveTrashSlot(bool isDestroy) = 0;
    // The countdown to spoiling.
    virtual void HideRecyclingProgress() = 0;
    virtual void HideRecyclingProgressIfActive() = 0;
    virtual void ShowRecyclingProgressIfActive() = 0;
};

// What an order's view adds; the same component is its item view too.
class ITradingOrderView {
public:
    virtual ~ITradingOrderView() = default;

    virtual void ShowAnimation() = 0;
    // The line's icon goes.
    virtual void SetProductDone(const TradingItemProductWithTools& line) = 0;
    virtual void Complete() = 0;
    virtual void DoFailOrder() = 0;
};

class ITradingItemSlot {
public:
    virtual ~ITradingItemSlot() = default;

    virtual TradingSlotKind Kind() const = 0;
    // The slot's number within its kind.
    virtual std::int32_t SlotNum() const = 0;
    virtual bool IsBusy() const = 0;
    virtual bool IsBlocked() const = 0;
    virtual ITradingItemView* CurrentTradingItemView() const = 0;
    // With force the view is placed whatever the slot accepts: the slot turns busy and the view's state learns its
    // slot (SetSlot).
    virtual void DropObject(ITradingItemView& view, bool force) = 0;
    // A tool slot taken out of play and back.
    virtual void EnableSlot() = 0;
    virtual void DisableSlot() = 0;
};

class ITradingStartButton {
public:
    virtual ~ITradingStartButton() = default;

    virtual void Enable(std::shared_ptr<TradingItemProduct> product) = 0;
    virtual void Disable() = 0;
    virtual TradingItemProduct* BoundProduct() const = 0;
};

// A seam held across frames: empty once its component is destroyed.
template <class I>
class SeamRef {
public:
    SeamRef() = default;
    SeamRef(I* seam) : seam_(seam), component_(dynamic_cast<engine::Component*>(seam)) {}

    I* Get() const { return component_.Get() ? seam_ : nullptr; }
    engine::Component* GetComponent() const { return component_.Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    I* operator->() const { return Get(); }
    friend bool operator==(const SeamRef& a, const SeamRef& b) { return a.Get() == b.Get(); }

private:
    I* seam_ = nullptr;
    engine::Handle<engine::Component> component_;
};
