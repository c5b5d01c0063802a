#pragma once
// A step that waits for a piece to be carried: a hand moves from the piece to where it should go, again and again,
// hides while the piece is held and shows again when it is let go; a drop that a slot takes or handles ends it.
#include "engine/object/Handle.h"
#include "engine/tween/SequenceHandle.h"
#include "trading/views/TradingEduStep.h"
#include "trading/views/dragdrop/DragDropItemSlot.h"
#include "trading/views/dragdrop/DragDropObject.h"

class TradingEduStepDrag : public TradingEduStep {
public:
    static constexpr float HAND_PAUSE = 0.15f;
    static constexpr float HAND_PRESS_SCALE = 0.8f;
    static constexpr float HAND_PRESS_TIME = 0.2f;
    static constexpr float HAND_MOVE_TIME = 1.5f;

    virtual QuorGames::DragAndDrop::DragDropObject* FindFollowObject() = 0;
    virtual QuorGames::DragAndDrop::DragDropItemSlot* FindTargetSlot() = 0;
    void Activate() override;
    void SetDone() override;
    void ResetStep() override;

    void ShowDragAnimation();
    void HideDragAnimation();
    void StopDragAnimation();
    bool IsDragAnimationActive() const { return isDragAnimationActive; }

    engine::Handle<QuorGames::DragAndDrop::DragDropObject> followDragAndDropObject;
    engine::Handle<QuorGames::DragAndDrop::DragDropItemSlot> targetSlot;

private:
    void StartDragAnimation(engine::Vector3 from, engine::Vector3 to);
    void Unfollow();

    engine::SequenceHandle dragAnimationSequence;
    bool isDragAnimationActive = false;
    engine::EventToken startToken;
    engine::EventToken endToken;
    engine::EventToken dropToken;
};
