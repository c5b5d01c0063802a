#pragma once
// A place on the trading screen that can hold one draggable element. A drop is asked of the element and of the slot
// in turn: rejected, handled without placing, or placed. A held element follows its slot a frame after the slot's
// rectangle changed, unless it is being dragged. Knows nothing of trading: the trading slots derive from it.
#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "engine/ui/RectTransform.h"

namespace QuorGames::DragAndDrop {

class DragDropObject;

class DragDropItemSlot : public engine::Behaviour {
public:
    struct DropObjectResult {
        bool DoDropObject = false;
        bool OnDropObject = false;
    };

    // The drop area: slotObject's rectangle when set, else the slot's own; kept after the first look-up.
    engine::RectTransform* RectTransform();
    bool IsBusy() const { return CurrentDragDropObject() != nullptr; }
    DragDropObject* CurrentDragDropObject() const { return currentDragDropObject.Get(); }

    virtual bool ValidateDropItem(DragDropObject& element);
    virtual bool AllowDropToBusySlot() const { return false; }
    virtual DropObjectResult DropObject(DragDropObject* element, bool forceDrop);
    virtual void DoDropObject(DragDropObject& element);
    virtual void SetBusy(DragDropObject& element);
    virtual void SetFree();
    virtual void OnDropObject(DragDropObject& /*element*/) {}
    virtual void OnTransformChanged();
    virtual bool IsBlocked() const { return false; }

    void ResetCurrentObjectPos();
    void DisableSlot();
    void EnableSlot();

    engine::Handle<engine::GameObject> slotObject;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Follow();

    engine::Handle<DragDropObject> currentDragDropObject;
    engine::Handle<engine::RectTransform> rectTransform;
    bool transformChanged = false;
    engine::EventToken changedToken;
    bool subscribed = false;
};

}  // namespace QuorGames::DragAndDrop
