/*
 * Stands between a dragged piece on screen and the state object that holds its rules. Slot
 * changes, drags and drops arrive through the drag-and-drop base, whose own part comes first; the
 * state then decides or is told. In the other direction an animation value reaches both the
 * animator and the slot that holds the piece. A piece may have no state, so each hand-over checks
 * for one: permissions then come out false and notices are dropped.
 */
#include "trading/views/TradingItemView.h"

#include "engine/object/Destruction.h"
#include "engine/time/Time.h"
#include "trading/rules/TradingGameManager.h"
#include "trading/views/TradingEdu.h"
#include "trading/views/TradingItemSlotView.h"
#include "trading/views/TradingItemViewHelper.h"
#include "trading/views/TradingSlotTrashBasketLidController.h"

using QuorGames::DragAndDrop::DragDropItemSlot;
using QuorGames::DragAndDrop::DragDropObject;

void TradingItemView::Awake() {
    DragDropObject::Awake();
    if (!viewHelper) viewHelper = GetComponent<TradingItemViewHelper>();
}

void TradingItemView::Update() {
    // A pause stops the state and the picture drawn from it, but the basket check below runs on,
    // so the lid still follows a piece that is being dragged.
    if (!TradingGameManager::Pause && state && DrivesState()) {
        state->Update(engine::Time::DeltaTime());
        if (viewHelper) viewHelper->UpdateViewByState(*state);
    }
    if (state && state->NeedCheckIsDraggingAboveTrashSlot()) CheckIsDraggingAboveTrashSlot(false);
}

ITradingItemSlot* TradingItemView::TradingSlot() const { return dynamic_cast<ITradingItemSlot*>(Slot()); }

TradingItemSlotView* TradingItemView::TradingSlotView() const { return dynamic_cast<TradingItemSlotView*>(Slot()); }

void TradingItemView::ApplyToOrder() {
    if (TradingGameManager* manager = TradingGameManager::Instance())
        manager->DestroyUIObject(&GetGameObject());
    else
        engine::Destroy(&GetGameObject());
}

void TradingItemView::CheckIsDraggingAboveTrashSlot(bool isDestroy) {
    TradingSlotTrashBasketLidController* lid = TradingSlotTrashBasketLidController::Instance();
    // A piece that goes away above the basket must sign off here, or the lid would still be told
    // of it as lying above.
    if (isDestroy) {
        if (isDraggingAboveTrashSlot && lid) lid->RemoveAboveObject(*this);
        isDraggingAboveTrashSlot = false;
        return;
    }
    TradingGameManager* manager = TradingGameManager::Instance();
    auto* basket = manager ? dynamic_cast<DragDropItemSlot*>(manager->tradingItemSlotViewTrashBasket.Get()) : nullptr;
    engine::RectTransform* area = basket ? basket->RectTransform() : nullptr;
    // One point decides, the piece's local origin, so a piece that overlaps the basket with its
    // edge alone does not count as above it.
    const bool above = IsDragging() && area && area->ContainsScreenPoint(Rect().LocalToScreenPoint({0.0f, 0.0f}));
    // Only a change is passed on: over five frames that read no, yes, yes, yes, no, the lid hears
    // one add and one remove.
    if (above == isDraggingAboveTrashSlot) return;
    if (lid) {
        if (above)
            lid->AddAboveObject(*this);
        else
            lid->RemoveAboveObject(*this);
    }
    isDraggingAboveTrashSlot = above;
}

namespace {

TradingItemViewProductHelper* ProductHelper(TradingItemViewHelper* helper) {
    return dynamic_cast<TradingItemViewProductHelper*>(helper);
}

}  // namespace

void TradingItemView::HideRecyclingProgress() {
    if (auto* helper = ProductHelper(viewHelper)) helper->HideRecyclingProgress();
}

void TradingItemView::HideRecyclingProgressIfActive() {
    if (auto* helper = ProductHelper(viewHelper)) helper->HideRecyclingProgressIfActive();
}

void TradingItemView::ShowRecyclingProgressIfActive() {
    if (auto* helper = ProductHelper(viewHelper)) helper->ShowRecyclingProgressIfActive();
}

engine::Canvas* TradingItemView::Canvas() {
    // Looked up once and kept; as long as the manager is missing the result is null and the next
    // call tries again.
    if (!canvas)
        if (TradingGameManager* manager = TradingGameManager::Instance()) canvas = manager->mainCanvas;
    return canvas.Get();
}

engine::GameObject* TradingItemView::DragParentTransform() {
    if (!dragParentTransform)
        if (TradingGameManager* manager = TradingGameManager::Instance())
            dragParentTransform = manager->dragObjectParentTransform;
    return dragParentTransform.Get();
}

bool TradingItemView::IsDraggable() {
    // While the defect lesson shows only its product may be dragged, while a tool lesson shows nothing.
    if (TradingEdu::IsCurrentStep<TradingEduStep_ProductDefected>(false) &&
        TradingEdu::Instance()->tradingEduStep_ProductDefected.FollowObject.Get() != this)
        return false;
    if (TradingEdu::IsCurrentStep<TradingEduStep_NewTool>(false)) return false;
    return DragDropObject::IsDraggable() && state && state->IsDraggable();
}

bool TradingItemView::ValidateDropToItemSlot(DragDropItemSlot& slot) {
    auto* target = dynamic_cast<ITradingItemSlot*>(&slot);
    return DragDropObject::ValidateDropToItemSlot(slot) && state && target && state->ValidateDropToItemSlot(*target);
}

bool TradingItemView::AllowChangeSlot(DragDropItemSlot* targetSlot) {
    return DragDropObject::AllowChangeSlot(targetSlot) && state &&
           state->AllowChangeSlot(dynamic_cast<ITradingItemSlot*>(targetSlot));
}

void TradingItemView::SetSlot(DragDropItemSlot* slot) {
    // The base goes first, so the state is told after the slot change itself. Leaving a slot, with
    // a null argument, is not reported to the state.
    DragDropObject::SetSlot(slot);
    if (auto* placed = dynamic_cast<ITradingItemSlot*>(slot); placed && state) state->SetSlot(*placed);
}

void TradingItemView::OnDropObject(TradingItemView& dropped) {
    if (state && dropped.state) state->OnDropObject(*dropped.state);
}

void TradingItemViewSimple::Awake() {
    TradingItemView::Awake();
    if (!Animator) Animator = GetComponent<engine::Animator>();
}

void TradingItemViewSimple::InitView() {
    engine::UiImage* icon = iconImage.Get();
    // A sprite set beforehand wins over the state's icon, and the grey picture is then left alone
    // too.
    if (icon && icon->Sprite().empty() && state && state->TradingItem()) {
        icon->SetSprite(state->TradingItem()->GetIconSprite());
        if (engine::UiImage* grey = iconImageGrayscale.Get()) grey->SetSprite(icon->Sprite());
    }
    if (viewHelper && state) viewHelper->InitView(*state);
}

void TradingItemViewSimple::UpdateAnimationView(std::int32_t value) {
    if (engine::Animator* animator = Animator.Get()) animator->SetInteger(ANIMATION_STATE_PARM_NAME, value);
    // The slot hears the same value: on a machine, 0 starts production and any other number stops
    // it.
    if (TradingItemSlotView* slot = TradingSlotView()) slot->UpdateAnimationView(value);
}

void TradingItemViewSimple::StopAnimation() {
    // The slot is not told here, so a machine's model and icon stay as they are.
    if (engine::Animator* animator = Animator.Get())
        animator->SetInteger(ANIMATION_STATE_PARM_NAME, ANIMATION_STATE_DRAGGING);
}

void TradingItemViewSimple::ApplyTool(TradingItemStateTool& tool) {
    engine::GameObject* container = toolsViewList.Get();
    engine::GameObject* iconTemplate = toolIconPrefab.Get();
    TradingItemTool* item = tool.GetTradingItemTool();
    TradingGameManager* manager = TradingGameManager::Instance();
    if (!container || !iconTemplate || !item || !manager) return;
    if (!container->ActiveSelf()) container->SetActive(true);
    // Each applied tool adds an icon of its own, so two tools leave two in the container.
    engine::GameObject* icon = manager->InstantiateUIObject(*iconTemplate);
    if (!icon) return;
    icon->SetActive(true);
    icon->SetParent(container, /*worldPositionStays=*/false);
    if (auto* image = icon->GetComponent<engine::UiImage>()) image->SetSprite(item->GetIconSprite());
}

void TradingItemViewSimple::OnStartDragging() {
    TradingItemView::OnStartDragging();
    if (state) state->OnStartDragging(*this);
}

void TradingItemViewSimple::OnStopDragging() {
    // As on start, the base finishes its part of the drag before the state reacts to it.
    TradingItemView::OnStopDragging();
    if (state) state->OnStopDragging(*this);
}
