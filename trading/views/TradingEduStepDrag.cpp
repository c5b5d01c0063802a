/*
 * Adds a looping hand animation and drop detection to a tutorial step. Activate finds the piece
 * and its target slot, subscribes to the piece's drag events and starts the hand; the start of a
 * drag hides the hand, the end of one brings it back, and a drop into a slot calls SetDone. The
 * hand object is held by TradingEdu and shared by the drag steps, so a step has to put it away
 * before the next one is activated.
 */
#include "trading/views/TradingEduStepDrag.h"

#include "engine/tween/Tweens.h"
#include "trading/views/TradingEdu.h"

void TradingEduStepDrag::Activate() {
    // Clears what an earlier activation left behind, so that the piece's events are not handled
    // twice and the lookups below start afresh.
    Unfollow();
    targetSlot.Reset();
    StopDragAnimation();
    isDragAnimationActive = false;
    TradingEduStep::Activate();
    if (!followDragAndDropObject) {
        if (QuorGames::DragAndDrop::DragDropObject* follow = FindFollowObject()) {
            followDragAndDropObject = follow;
            startToken = follow->OnStartDragEvent.Subscribe(
                [this](engine::Object*, const EventArgsCommon&) { HideDragAnimation(); });
            endToken = follow->OnEndDragEvent.Subscribe(
                [this](engine::Object*, const EventArgsCommon&) { ShowDragAnimation(); });
            // The slot is not compared with targetSlot, which only directs the hand.
            dropToken = follow->OnDroppedToSlot.Subscribe([this](engine::Object*, const EventArgsCommon&) {
                if (IsActive) SetDone();
            });
        }
    }
    targetSlot = FindTargetSlot();
    ShowDragAnimation();
}

void TradingEduStepDrag::SetDone() {
    // Comes before the base call, which activates the next step: hiding the hand afterwards would
    // also hide it for that step.
    HideDragAnimation();
    Unfollow();
    TradingEduStep::SetDone();
}

void TradingEduStepDrag::ResetStep() {
    HideDragAnimation();
    StopDragAnimation();
    Unfollow();
    TradingEduStep::ResetStep();
}

void TradingEduStepDrag::Unfollow() {
    if (QuorGames::DragAndDrop::DragDropObject* follow = followDragAndDropObject.Get()) {
        follow->OnStartDragEvent.Unsubscribe(startToken);
        follow->OnEndDragEvent.Unsubscribe(endToken);
        follow->OnDroppedToSlot.Unsubscribe(dropToken);
    }
    followDragAndDropObject.Reset();
}

void TradingEduStepDrag::ShowDragAnimation() {
    QuorGames::DragAndDrop::DragDropObject* follow = followDragAndDropObject.Get();
    QuorGames::DragAndDrop::DragDropItemSlot* target = targetSlot.Get();
    // Without a piece or a target slot the step still runs, with its message but no hand.
    if (isDragAnimationActive || !follow || !target || !IsActive) return;
    const QuorGames::DragAndDrop::DragDropItemSlot* from = follow->Slot();
    // Both ends are read once, so the repeats follow the same path until the animation is hidden
    // and shown again.
    StartDragAnimation(from ? from->GetTransform().Position() : follow->GetTransform().Position(),
                       target->GetTransform().Position());
    isDragAnimationActive = true;
}

void TradingEduStepDrag::StartDragAnimation(engine::Vector3 from, engine::Vector3 to) {
    TradingEdu* edu = TradingEdu::Instance();
    engine::GameObject* hand = edu ? edu->eduHand.Get() : nullptr;
    if (!hand) return;
    hand->GetTransform().SetPosition(from);
    // A pass killed during the press can leave the hand shrunk, so each pass sets the full scale
    // first.
    hand->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    hand->SetActive(true);
    dragAnimationSequence = engine::Tweens::Sequence();
    // One pass lasts 0.15 + 0.2 + 1.5 + 0.2 + 0.15 = 2.2: pause, press, move, release, pause.
    dragAnimationSequence.AppendInterval(HAND_PAUSE)
        .Append(engine::Tweens::ScaleTo(*hand, {HAND_PRESS_SCALE, HAND_PRESS_SCALE, 1.0f}, HAND_PRESS_TIME))
        .Append(engine::Tweens::MoveTo(*hand, to, HAND_MOVE_TIME))
        .Append(engine::Tweens::ScaleTo(*hand, {1.0f, 1.0f, 1.0f}, HAND_PRESS_TIME))
        .AppendInterval(HAND_PAUSE);
    dragAnimationSequence.SetLink(*hand);
    engine::Handle<engine::GameObject> shown = hand;
    dragAnimationSequence.OnComplete([this, shown, from, to] {
        if (engine::GameObject* done = shown.Get()) done->SetActive(false);
        // The loop is a new sequence for each pass, and it goes on only while the flag is set.
        if (isDragAnimationActive) StartDragAnimation(from, to);
    });
}

void TradingEduStepDrag::HideDragAnimation() {
    if (!isDragAnimationActive) return;
    StopDragAnimation();
    isDragAnimationActive = false;
}

void TradingEduStepDrag::StopDragAnimation() {
    dragAnimationSequence.Kill();
    if (TradingEdu* edu = TradingEdu::Instance())
        if (engine::GameObject* hand = edu->eduHand.Get()) hand->SetActive(false);
}
