#pragma once
// The view of a piece on the trading screen: a draggable element that drives its state each unpaused frame and asks
// it what drag and drop may do. TradingItemViewSimple shows a product or a tool, TradingItemViewOrder an order card.
#include <cstdint>
#include <memory>

#include "engine/object/Handle.h"
#include "engine/view/Animator.h"
#include "engine/widgets/UiImage.h"
#include "trading/rules/TradingItemState.h"
#include "trading/rules/TradingSeams.h"
#include "trading/views/dragdrop/DragDropObject.h"

class TradingItemSlotView;
class TradingItemViewHelper;

class TradingItemView : public QuorGames::DragAndDrop::DragDropObject, public ITradingItemView {
public:
    // The seam.
    void BindState(std::shared_ptr<TradingItemState> bound) override { state = std::move(bound); }
    TradingItemState* GetTradingItemState() const override { return state.get(); }
    void InitView() override {}
    ITradingItemSlot* TradingSlot() const override;
    bool IsDragging() const override { return DragDropObject::IsDragging(); }
    void UpdateAnimationView(std::int32_t /*animationState*/) override {}
    void StopAnimation() override {}
    void ApplyTool(TradingItemStateTool& /*tool*/) override {}
    // Delivered or thrown away: the view goes.
    void ApplyToOrder() override;
    // Registers with the basket's lid while dragged over the basket.
    void CheckIsDraggingAboveTrashSlot(bool isDestroy) override;
    void HideRecyclingProgress() override;
    void HideRecyclingProgressIfActive() override;
    void ShowRecyclingProgressIfActive() override;

    // Drag and drop, answered by the state.
    engine::Canvas* Canvas() override;
    engine::GameObject* DragParentTransform() override;
    bool IsDraggable() override;
    bool ValidateDropToItemSlot(QuorGames::DragAndDrop::DragDropItemSlot& slot) override;
    bool AllowChangeSlot(QuorGames::DragAndDrop::DragDropItemSlot* targetSlot) override;
    bool AllowDropToBusySlot() override { return state && state->AllowDropToBusySlot(); }
    void SetSlot(QuorGames::DragAndDrop::DragDropItemSlot* slot) override;

    // Another view dropped onto this one: its state goes to this one's.
    virtual void OnDropObject(TradingItemView& dropped);
    TradingItemSlotView* TradingSlotView() const;

    TradingItemViewHelper* viewHelper = nullptr;
    bool isDraggingAboveTrashSlot = false;
    std::shared_ptr<TradingItemState> state;

protected:
    void Awake() override;
    void Update() override;
    // Advances the state; the order card stops once it failed.
    virtual bool DrivesState() const { return true; }
};

class TradingItemViewSimple : public TradingItemView {
public:
    static constexpr std::string_view ANIMATION_STATE_PARM_NAME = "State";
    static constexpr std::int32_t ANIMATION_STATE_DRAGGING = -1;

    void InitView() override;
    void UpdateAnimationView(std::int32_t value) override;
    void StopAnimation() override;
    void ApplyTool(TradingItemStateTool& tool) override;
    void OnStartDragging() override;
    void OnStopDragging() override;

    engine::Handle<engine::Animator> Animator;
    engine::Handle<engine::UiImage> iconImage;
    engine::Handle<engine::UiImage> iconImageGrayscale;
    engine::Handle<engine::GameObject> toolsViewList;
    engine::Handle<engine::GameObject> toolIconPrefab;

protected:
    void Awake() override;
};
