/*
 * Keeps the link between a slot and the element it holds, and puts an element on the slot's
 * rectangle when a drop succeeds. DropObject checks, DoDropObject places, and SetBusy writes both
 * ends of the link; the element's SetSlot then frees the slot it came from. Update looks at a flag
 * raised by the rectangle's change event and moves the held element after the slot.
 */
#include "trading/views/dragdrop/DragDropItemSlot.h"

#include "trading/views/dragdrop/DragDropObject.h"

namespace QuorGames::DragAndDrop {

engine::RectTransform* DragDropItemSlot::RectTransform() {
    if (!rectTransform) {
        engine::GameObject* area = slotObject.Get() ? slotObject.Get() : &GetGameObject();
        rectTransform = engine::RectTransform::Of(*area);
    }
    if (!subscribed && rectTransform) {
        // The engine marks a change; the slot looks at the mark once a frame.
        changedToken = rectTransform->Changed().Subscribe([this] { transformChanged = true; });
        subscribed = true;
    }
    return rectTransform.Get();
}

bool DragDropItemSlot::ValidateDropItem(DragDropObject& element) {
    // Either side may allow a drop on a busy slot, but a blocked slot refuses in both cases.
    return (AllowDropToBusySlot() || element.AllowDropToBusySlot() || !IsBusy()) && !IsBlocked();
}

// A forced drop skips the checks and places the element even on a busy or blocked slot.
DragDropItemSlot::DropObjectResult DragDropItemSlot::DropObject(DragDropObject* element, bool forceDrop) {
    if (!element) return {};
    if (!forceDrop) {
        if (!element->ValidateDropToItemSlot(*this) || !ValidateDropItem(*element)) return {};
        // A busy slot that passed the checks, or an element that will not change slots, still gets
        // OnDropObject, but nothing is placed.
        if (!element->AllowChangeSlot(this) || IsBusy()) {
            OnDropObject(*element);
            return {false, true};
        }
    }
    DoDropObject(*element);
    OnDropObject(*element);
    return {true, true};
}

void DragDropItemSlot::DoDropObject(DragDropObject& element) {
    engine::RectTransform* area = RectTransform();
    // Without a rectangle the element keeps its own x and y.
    const engine::Vector3 position = area ? area->GetTransform().Position() : element.GetTransform().Position();
    element.SaveDropPosition({position.x, position.y});
    SetBusy(element);
}

void DragDropItemSlot::SetBusy(DragDropObject& element) {
    currentDragDropObject = &element;
    element.SetSlot(this);
}

void DragDropItemSlot::SetFree() { currentDragDropObject.Reset(); }

void DragDropItemSlot::OnTransformChanged() {
    DragDropObject* held = CurrentDragDropObject();
    if (held && !held->IsDragging()) held->MoveToSlotPosition();
}

void DragDropItemSlot::Update() { Follow(); }

void DragDropItemSlot::OnDestroy() {
    // The handler captures this, so it must not outlive the slot.
    if (engine::RectTransform* area = rectTransform.Get(); area && subscribed) area->Changed().Unsubscribe(changedToken);
}

void DragDropItemSlot::Follow() {
    RectTransform();
    if (!transformChanged) return;
    // Cleared first, so a change made inside OnTransformChanged is seen on the next frame.
    transformChanged = false;
    OnTransformChanged();
}

void DragDropItemSlot::ResetCurrentObjectPos() {
    DragDropObject* held = CurrentDragDropObject();
    engine::RectTransform* area = RectTransform();
    if (!held || !area) return;
    const engine::Vector3 position = area->GetTransform().Position();
    held->SaveDropPosition({position.x, position.y});
}

void DragDropItemSlot::DisableSlot() {
    GetGameObject().SetActive(false);
    if (DragDropObject* held = CurrentDragDropObject()) held->DisableObject();
}

void DragDropItemSlot::EnableSlot() {
    GetGameObject().SetActive(true);
    if (DragDropObject* held = CurrentDragDropObject()) held->EnableObject();
}

}  // namespace QuorGames::DragAndDrop
