#pragma once
// A draggable element of the trading screen. A press lifts it DRAG_OFFSET_Y above the finger under the drag parent;
// at the end of a drag the slot under the element's own (lifted) position is asked to take it; an element no slot
// placed goes back to its slot or start position. Over the engine's pointer callbacks in this order: press, drag
// begin, moves, release, drag end; the engine ends a drag before the release, so the release runs first there.
// Knows nothing of trading: the trading item views derive from it.
#include "core/utils/EventArgsCommon.h"
#include "engine/math/Vector.h"
#include "engine/object/Event.h"
#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"

namespace QuorGames::DragAndDrop {

class DragDropItemSlot;

using DragEvent = engine::Event<engine::Object*, const EventArgsCommon&>;

class DragDropObject : public engine::Behaviour,
                       public engine::IPointerDownHandler,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler,
                       public engine::IPointerUpHandler {
public:
    static constexpr float DRAG_OFFSET_Y = 110.0f;

    DragDropObject();
    ~DragDropObject() override;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    virtual engine::Canvas* Canvas() { return canvas.Get(); }
    virtual engine::GameObject* DragParentTransform() { return dragParentTransform.Get(); }
    virtual void OnStartDragging();
    virtual void OnStopDragging();
    virtual bool ValidateDropToItemSlot(DragDropItemSlot& /*slot*/) { return IsDraggable(); }
    virtual void SetSlot(DragDropItemSlot* slot);
    virtual bool IsDraggable() { return true; }
    virtual bool AllowChangeSlot(DragDropItemSlot* /*targetSlot*/) { return true; }
    virtual bool AllowDropToBusySlot() { return false; }

    bool IsDragging() const { return isDragging; }
    void SetIsDragging(bool value);
    // To a world position (z 0); a slot placed the element, so it is not sent back.
    void SaveDropPosition(engine::Vector2 position);
    void MoveToSlotPosition();
    void MoveToStartDragPosition();
    engine::Vector3 GetPosOffset(engine::Vector3 offset) const;
    // The first slot of the game's list whose drop area holds the element's position on screen.
    DragDropItemSlot* FindDropSlot() const;
    DragDropItemSlot* Slot() const { return slot.Get(); }
    // A held element goes when it is let go.
    void DisableObject();
    void EnableObject();
    engine::RectTransform& Rect() const { return engine::RectTransform::Require(GetGameObject()); }

    DragEvent OnStartDragEvent;
    DragEvent OnEndDragEvent;
    DragEvent OnDroppedToSlot;
    engine::Handle<engine::Canvas> canvas;
    engine::Handle<engine::GameObject> dragParentTransform;
    engine::Handle<engine::CanvasGroup> canvasGroup;
    engine::Vector3 startDragPosition;
    bool saveDropPosition = false;

protected:
    void Awake() override;

private:
    void Release();
    void EndDrag();

    engine::Handle<DragDropItemSlot> slot;
    engine::Handle<engine::GameObject> tmpParentTransform;
    bool resetPointerOffset = false;
    bool isDragging = false;
    bool doDisable = false;
    // The release of this press already ran.
    bool released = true;
};

}  // namespace QuorGames::DragAndDrop
