#pragma once
// The base of every place on the trading screen: a drag-and-drop slot that the rules see through ITradingItemSlot.
// It holds no rules of its own: a drop onto the piece it holds goes to that piece's state. The six kinds are in
// TradingItemSlotViews.h.
#include <cstdint>

#include "engine/object/Handle.h"
#include "trading/rules/TradingSeams.h"
#include "trading/views/dragdrop/DragDropItemSlot.h"

class TradingItemView;

class TradingItemSlotView : public QuorGames::DragAndDrop::DragDropItemSlot, public ITradingItemSlot {
public:
    explicit TradingItemSlotView(TradingSlotKind kind) : kind_(kind) {}

    TradingSlotKind Kind() const override { return kind_; }
    std::int32_t SlotNum() const override { return slotNum; }
    bool IsBusy() const override { return DragDropItemSlot::IsBusy(); }
    bool IsBlocked() const override { return false; }
    ITradingItemView* CurrentTradingItemView() const override;
    void DropObject(ITradingItemView& view, bool force) override;
    using DragDropItemSlot::DropObject;
    void EnableSlot() override { DragDropItemSlot::EnableSlot(); }
    void DisableSlot() override { DragDropItemSlot::DisableSlot(); }

    // After the base, a piece dropped onto a held piece goes to the held piece's state.
    void OnDropObject(QuorGames::DragAndDrop::DragDropObject& element) override;
    virtual void UpdateAnimationView(std::int32_t /*animatorState*/) {}
    // The blocked picture shows exactly while the slot is blocked.
    void InitBlockedImage();
    TradingItemView* CurrentTradingItemViewComponent() const;

    std::int32_t slotNum = 0;
    engine::Handle<engine::GameObject> blockedImage;
    // The scene object whose screen position the slot's UI follows.
    engine::Handle<engine::GameObject> tagObject;

protected:
    void Start() override { InitBlockedImage(); }
    void OnEnable() override { InitBlockedImage(); }

private:
    TradingSlotKind kind_;
};
