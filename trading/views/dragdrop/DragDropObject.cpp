/*
 * Turns the pointer callbacks into a lift, a move and a drop of one element. A press reparents and
 * lifts the element, Release undoes the press, and EndDrag looks for a slot and asks it through
 * DropObject. A slot that places the element calls back SaveDropPosition, which sets
 * saveDropPosition; without that flag the element goes back. The released flag keeps Release to
 * one run per press, whether the drag end or the pointer up comes first.
 */
#include "trading/views/dragdrop/DragDropObject.h"

#include "trading/rules/TradingGameManager.h"
#include "trading/views/TradingSoundManager.h"
#include "trading/views/dragdrop/DragDropItemSlot.h"

namespace QuorGames::DragAndDrop {

namespace {

void Play(TradingSoundManager::SoundType sound) { TradingSoundManager::Play(sound); }

}  // namespace

DragDropObject::DragDropObject() {
    // Each event holds one empty handler, so a raise never meets an empty list.
    OnStartDragEvent.Subscribe([](engine::Object*, const EventArgsCommon&) {});
    OnEndDragEvent.Subscribe([](engine::Object*, const EventArgsCommon&) {});
    OnDroppedToSlot.Subscribe([](engine::Object*, const EventArgsCommon&) {});
}

DragDropObject::~DragDropObject() {
    // The slot is freed only if it still holds this element; a forced drop may have put another
    // one in its place.
    if (DragDropItemSlot* held = slot.Get(); held && held->CurrentDragDropObject() == this) held->SetFree();
}

void DragDropObject::Awake() {
    engine::RectTransform::Require(GetGameObject());
    if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
}

void DragDropObject::SetIsDragging(bool value) {
    // Acts only on a change, so setting the same value twice raises no second event or sound.
    if (value != isDragging) {
        if (value) {
            // Runs before isDragging is written, so handlers of the start event still see
            // IsDragging() as false.
            OnStartDragging();
            Play(TradingSoundManager::SoundType::StartDrag);
        } else {
            OnStopDragging();
        }
    }
    isDragging = value;
}

void DragDropObject::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    released = false;
    if (!IsDraggable()) return;
    engine::RectTransform& rect = Rect();
    if (engine::GameObject* dragParent = DragParentTransform()) {
        tmpParentTransform = GetGameObject().Parent();
        GetGameObject().SetParent(dragParent, /*worldPositionStays=*/false);
    }
    const engine::Vector2 anchored = rect.AnchoredPosition();
    // Taken before the lift, so going back ends at the unlifted place.
    startDragPosition = {anchored.x, anchored.y, 0.0f};
    GetTransform().SetPosition(GetPosOffset({0.0f, DRAG_OFFSET_Y, 0.0f}));
    // Stays set until a drag begins; by it Release tells a mere press from a drag and puts the
    // element back.
    resetPointerOffset = true;
    SetIsDragging(true);
}

void DragDropObject::OnBeginDrag(engine::PointerEventData& /*eventData*/) {
    if (!IsDraggable()) return;
    // The element travels with the pointer, so it stops blocking raycasts until EndDrag.
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetBlocksRaycasts(false);
    saveDropPosition = false;
    resetPointerOffset = false;
}

void DragDropObject::OnDrag(engine::PointerEventData& eventData) {
    if (!IsDraggable()) return;
    engine::Canvas* drawnOn = Canvas();
    // A missing canvas or a scale of 0 counts as 1. At scale 2 a pointer move of (10, 6) pixels
    // changes the anchored position by (+5, -3).
    const float scale = drawnOn && drawnOn->ScaleFactor() > 0.0f ? drawnOn->ScaleFactor() : 1.0f;
    // Screen pixels run down, the rectangle's y up.
    engine::RectTransform& rect = Rect();
    const engine::Vector2 anchored = rect.AnchoredPosition();
    rect.SetAnchoredPosition({anchored.x + eventData.delta.x / scale, anchored.y - eventData.delta.y / scale});
}

void DragDropObject::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    if (!released) Release();
}

void DragDropObject::OnEndDrag(engine::PointerEventData& /*eventData*/) {
    if (!released) Release();
    EndDrag();
}

void DragDropObject::Release() {
    released = true;
    if (resetPointerOffset) {
        MoveToStartDragPosition();
        resetPointerOffset = false;
    }
    if (isDragging) {
        OnStopDragging();
        isDragging = false;
    }
    if (engine::GameObject* parent = tmpParentTransform.Get()) {
        GetGameObject().SetParent(parent, /*worldPositionStays=*/false);
        tmpParentTransform.Reset();
    }
}

void DragDropObject::EndDrag() {
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetBlocksRaycasts(true);
    bool accepted = false;
    if (DragDropItemSlot* target = FindDropSlot()) accepted = target->DropObject(this, false).OnDropObject;
    // Accepted without saveDropPosition means that the slot handled the drop but did not place the
    // element: it goes back, yet OnDroppedToSlot is still raised.
    if (!saveDropPosition) {
        MoveToStartDragPosition();
        if (!accepted) return;
    }
    OnDroppedToSlot.Raise(this, EventArgsCommon::Construct());
}

void DragDropObject::OnStartDragging() { OnStartDragEvent.Raise(this, EventArgsCommon::Construct()); }

void DragDropObject::OnStopDragging() {
    // A hide asked for during the drag is carried out now, before the end event.
    if (doDisable) {
        GetGameObject().SetActive(false);
        doDisable = false;
    }
    OnEndDragEvent.Raise(this, EventArgsCommon::Construct());
}

void DragDropObject::SetSlot(DragDropItemSlot* newSlot) {
    // SetBusy calls this after the slot has recorded the element, so freeing an unchanged slot
    // here would wipe the link just made.
    if (DragDropItemSlot* before = slot.Get(); before && before != newSlot) before->SetFree();
    slot = newSlot;
}

void DragDropObject::SaveDropPosition(engine::Vector2 position) {
    GetTransform().SetPosition({position.x, position.y, 0.0f});
    saveDropPosition = true;
}

void DragDropObject::MoveToSlotPosition() {
    DragDropItemSlot* held = slot.Get();
    engine::RectTransform* area = held ? held->RectTransform() : nullptr;
    if (area) GetTransform().SetPosition(area->GetTransform().Position());
}

void DragDropObject::MoveToStartDragPosition() {
    if (slot.Get())
        MoveToSlotPosition();
    else
        Rect().SetAnchoredPosition({startDragPosition.x, startDragPosition.y});
    Play(TradingSoundManager::SoundType::MoveBackDrag);
}

engine::Vector3 DragDropObject::GetPosOffset(engine::Vector3 offset) const {
    const engine::Vector3 position = GetTransform().Position();
    return {position.x + offset.x, position.y + offset.y, position.z + offset.z};
}

DragDropItemSlot* DragDropObject::FindDropSlot() const {
    TradingGameManager* manager = TradingGameManager::Instance();
    if (!manager) return nullptr;
    const engine::Vector2 point = Rect().LocalToScreenPoint({0.0f, 0.0f});
    // Where drop areas overlap, the order of the list decides. Dead entries and slots without a
    // rectangle are passed over.
    for (const auto& kept : manager->slotArray) {
        DragDropItemSlot* candidate = kept.Get();
        engine::RectTransform* area = candidate ? candidate->RectTransform() : nullptr;
        if (area && area->ContainsScreenPoint(point)) return candidate;
    }
    return nullptr;
}

void DragDropObject::DisableObject() {
    if (isDragging)
        doDisable = true;
    else
        GetGameObject().SetActive(false);
}

void DragDropObject::EnableObject() {
    // Cancels a waiting hide; that hide has not switched the object off yet, so there is nothing
    // to switch on.
    if (doDisable)
        doDisable = false;
    else
        GetGameObject().SetActive(true);
}

}  // namespace QuorGames::DragAndDrop
