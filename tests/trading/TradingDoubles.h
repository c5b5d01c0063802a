/*
 * Lets the trading rules run without widgets by recording what they ask for in plain fields that a
 * test can read. A drop ties three things together: the slot holds the view, the view points back
 * to the slot, and the view's state is told where it lies. A state therefore has to be bound
 * before the drop to learn its slot. Each frame the view passes the elapsed time to its state,
 * until the game pauses or the order ends. An order that completes or fails cuts the tie again,
 * which frees the slot.
 */
#pragma once
// The trading screen's pieces as the rules see them, and no more: an item view that drives its state each unpaused
// frame and notes what the rules asked of it, a slot of any kind, and a start-production button.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/object/Component.h"
#include "engine/routine/Behaviour.h"
#include "engine/time/Time.h"
#include "trading/rules/TradingGameCurParm.h"
#include "trading/rules/TradingGameManager.h"
#include "trading/rules/TradingItemState.h"
#include "trading/rules/TradingSeams.h"

namespace trading::testing {

class ViewDouble final : public engine::Behaviour, public ITradingItemView, public ITradingOrderView {
public:
    // The view shares ownership of the state, so the state lives at least as long as the view
    // keeps it.
    void BindState(std::shared_ptr<TradingItemState> bound) override { state = std::move(bound); }
    TradingItemState* GetTradingItemState() const override { return state.get(); }
    void InitView() override { ++initCount; }
    ITradingItemSlot* TradingSlot() const override { return slot; }
    bool IsDragging() const override { return dragging; }
    void UpdateAnimationView(std::int32_t value) override { animationState = value; }
    // Marks a stopped animation with -1, which differs from the initial 0.
    void StopAnimation() override { animationState = -1; }
    void ApplyTool(TradingItemStateTool& /*tool*/) override { ++toolIcons; }
    // Notes the release first, then asks the manager to destroy this view's own object. With no
    // manager alive, the note is all that happens.
    void ApplyToOrder() override {
        released = true;
        if (TradingGameManager* manager = TradingGameManager::Instance()) manager->DestroyUIObject(&GetGameObject());
    }
    // Counts the calls made with true; a call with false leaves the count as it is.
    void CheckIsDraggingAboveTrashSlot(bool isDestroy) override { trashChecks += isDestroy ? 1 : 0; }
    void HideRecyclingProgress() override { countdownShown = false; }
    void HideRecyclingProgressIfActive() override {}
    void ShowRecyclingProgressIfActive() override {}
    void ShowAnimation() override { ++shown; }
    void SetProductDone(const TradingItemProductWithTools& /*line*/) override { ++linesRemoved; }
    // The card goes: its slot is free again.
    void Complete() override {
        completed = true;
        LeaveSlot();
    }
    void DoFailOrder() override {
        failed = true;
        LeaveSlot();
    }
    // Defined further down, because the body needs the complete slot type.
    void LeaveSlot();

    std::shared_ptr<TradingItemState> state;
    ITradingItemSlot* slot = nullptr;
    bool dragging = false;
    std::int32_t animationState = 0;
    std::int32_t initCount = 0;
    std::int32_t toolIcons = 0;
    std::int32_t trashChecks = 0;
    std::int32_t shown = 0;
    std::int32_t linesRemoved = 0;
    bool released = false;
    bool countdownShown = true;
    bool completed = false;
    bool failed = false;

protected:
    // As the screen's views: the state advances while the game is not paused, an order's until it ended.
    void Update() override {
        // The checks come before the state is touched: a view may exist before anything is bound
        // to it, and an ended order must not go on counting time.
        if (TradingGameManager::Pause || !state || failed || completed) return;
        state->Update(engine::Time::DeltaTime());
    }
};

class SlotDouble final : public engine::Component, public ITradingItemSlot {
public:
    TradingSlotKind Kind() const override { return kind; }
    std::int32_t SlotNum() const override { return slotNum; }
    bool IsBusy() const override { return CurrentTradingItemView() != nullptr; }
    bool IsBlocked() const override {
        switch (kind) {
            case TradingSlotKind::Machine:
                return TradingGameCurParm::IsMachineBlocked(slotNum);
            case TradingSlotKind::Store:
                return TradingGameCurParm::IsProductStoreBlocked(slotNum);
            case TradingSlotKind::SubproductStore:
                return TradingGameCurParm::IsSubProductStoreBlocked(slotNum);
            // A tool slot counts as blocked while it is empty. The machine and store kinds ask the
            // level rules about their slot number instead.
            case TradingSlotKind::Tool:
                return !IsBusy();
            default:
                return false;
        }
    }
    ITradingItemView* CurrentTradingItemView() const override { return held.Get(); }
    // Takes the view whatever the force flag says, so a test can fill a slot the rules would
    // refuse.
    void DropObject(ITradingItemView& view, bool /*force*/) override {
        if (auto* double_ = dynamic_cast<ViewDouble*>(&view)) {
            // The old slot is emptied before this one is filled. The order matters when a view is
            // dropped onto the slot it already lies in: the reference is cleared here and set
            // again below.
            if (double_->slot)
                if (auto* before = dynamic_cast<SlotDouble*>(double_->slot)) before->held = SeamRef<ITradingItemView>();
            double_->slot = this;
        }
        held = &view;
        if (TradingItemState* state = view.GetTradingItemState()) state->SetSlot(*this);
    }
    void EnableSlot() override { enabled = true; }
    void DisableSlot() override { enabled = false; }

    TradingSlotKind kind = TradingSlotKind::Store;
    std::int32_t slotNum = 0;
    SeamRef<ITradingItemView> held;
    bool enabled = true;
};

// Clears both ends of the tie. A view that lies in no slot passes through unharmed, since the cast
// of a null pointer gives null.
inline void ViewDouble::LeaveSlot() {
    if (auto* held = dynamic_cast<SlotDouble*>(slot)) held->held = SeamRef<ITradingItemView>();
    slot = nullptr;
}

class ButtonDouble final : public engine::Component, public ITradingStartButton {
public:
    void Enable(std::shared_ptr<TradingItemProduct> bound) override {
        product = std::move(bound);
        ++enableCount;
    }
    // Lets go of the product but keeps the count, which tells how often the button was enabled and
    // not whether it is enabled now.
    void Disable() override { product.reset(); }
    TradingItemProduct* BoundProduct() const override { return product.get(); }

    std::shared_ptr<TradingItemProduct> product;
    std::int32_t enableCount = 0;
};

}  // namespace trading::testing
