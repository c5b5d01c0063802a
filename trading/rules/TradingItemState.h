#pragma once
// The rules of a piece on the trading screen, one state per piece, made with its view by Construct. The view drives
// its state once a frame (Update) while the game is not paused and asks it what drag and drop may do with the piece.
// Nothing of it is saved.
#include <memory>

#include "trading/rules/TradingItem.h"
#include "trading/rules/TradingSeams.h"

class TradingItemState : public std::enable_shared_from_this<TradingItemState> {
public:
    virtual ~TradingItemState() = default;

    // The entry's new state with its view placed in the slot; the state has no view when the entry names no view.
    static std::shared_ptr<TradingItemState> Construct(std::shared_ptr<::TradingItem> tradingItem,
                                                       ITradingItemSlot* slot);

    virtual std::int32_t AnimationStateValue() const { return 0; }
    virtual void Update(double deltaTime);
    virtual bool NeedUpdateStateTime() const { return true; }
    virtual void UpdateStateTime(double deltaTime);
    virtual float StateTimeFactor() const { return 1.0f; }
    virtual bool IsDraggable() const { return true; }
    virtual bool ValidateDropToItemSlot(const ITradingItemSlot& /*slot*/) const { return true; }
    virtual bool AllowChangeSlot(const ITradingItemSlot* /*target*/) const { return true; }
    // Another piece was dropped onto this one.
    virtual void OnDropObject(TradingItemState& /*dropped*/) {}
    virtual bool AllowDropToBusySlot() const { return false; }
    virtual void OnStartDragging(ITradingItemView& /*view*/) {}
    virtual void OnStopDragging(ITradingItemView& /*view*/) {}
    virtual bool NeedCheckIsDraggingAboveTrashSlot() const { return false; }
    // The piece was placed into a slot.
    virtual void SetSlot(ITradingItemSlot& /*slot*/) {}

    // A copy of the entry's view, bound to this state and dropped into the slot; the view, or nullptr.
    ITradingItemView* CreateViewObject(ITradingItemSlot* slot);

    const std::shared_ptr<::TradingItem>& TradingItem() const { return tradingItem_; }
    ITradingItemView* TradingItemView() const { return view_.Get(); }
    double StateTime() const { return stateTime; }

    double stateTime = 0.0;

protected:
    explicit TradingItemState(std::shared_ptr<::TradingItem> tradingItem) : tradingItem_(std::move(tradingItem)) {}

private:
    std::shared_ptr<::TradingItem> tradingItem_;
    SeamRef<ITradingItemView> view_;
};

class TradingItemStateProduct;

class TradingItemStateTool : public TradingItemState {
public:
    // A tool never leaves its slot, and it may be dropped onto an occupied one.
    bool AllowChangeSlot(const ITradingItemSlot* /*target*/) const override { return false; }
    bool AllowDropToBusySlot() const override { return true; }
    virtual bool CanToolBeApplied(const TradingItemStateProduct& product) const = 0;

    TradingItemTool* GetTradingItemTool() const { return static_cast<TradingItemTool*>(TradingItem().get()); }
    TradingToolType ToolType() const { return GetTradingItemTool()->ToolType(); }

protected:
    using TradingItemState::TradingItemState;
};

class TradingItemStateToolPack final : public TradingItemStateTool {
public:
    explicit TradingItemStateToolPack(std::shared_ptr<::TradingItem> tool) : TradingItemStateTool(std::move(tool)) {}
    // Never the subproduct.
    bool CanToolBeApplied(const TradingItemStateProduct& product) const override;
};

class TradingItemStateToolLacquer final : public TradingItemStateTool {
public:
    explicit TradingItemStateToolLacquer(std::shared_ptr<::TradingItem> tool)
        : TradingItemStateTool(std::move(tool)) {}
    bool CanToolBeApplied(const TradingItemStateProduct& /*product*/) const override { return true; }
};
