/*
 * Plays a booster's clip over one cell and reports the end to the level once. Play stores the
 * booster and the cell, then starts the clip and a watchdog side by side; whichever reaches
 * OnFinished first sets finished_, and the later one finds it set and does nothing. Awake has to
 * run before Play, since it supplies the animator and the subscription that the regular end report
 * comes through.
 */
#include "match3/play/BoostAnimation.h"

#include "core/utils/DebugQuor.h"
#include "engine/object/Destruction.h"
#include "engine/routine/Waits.h"
#include "engine/view/Animator.h"
#include "match3/board/Item.h"
#include "match3/board/LevelManager.h"

void BoostAnimation::Awake() {
    engine::Animator* animator = GetGameObject().GetComponent<engine::Animator>();
    if (!animator) animator = &GetGameObject().AddComponent<engine::Animator>();
    animator->MotionFinished().Subscribe<&BoostAnimation::OnMotionFinished>(*this);
}

void BoostAnimation::OnDestroy() {
    if (auto* animator = GetGameObject().GetComponent<engine::Animator>())
        animator->MotionFinished().Unsubscribe<&BoostAnimation::OnMotionFinished>(*this);
}

void BoostAnimation::Play(BoostType boostType, Square& cell) {
    type = boostType;
    square = cell;
    GetTransform().SetPosition(cell.GetTransform().Position());
    if (auto* animator = GetGameObject().GetComponent<engine::Animator>()) {
        animator->SetMotion("boost", engine::AnimatorMotion{CLIP_SECONDS, [this](engine::GameObject&) { ShowEffect(); }});
        animator->SetTrigger("boost");
    }
    StartCoroutine(Watchdog());
}

void BoostAnimation::ShowEffect() {
    // The firework in the colour of the cell's piece is the look's.
}

void BoostAnimation::OnMotionFinished(const std::string& motion) {
    if (motion == "boost") OnFinished(type);
}

engine::Routine BoostAnimation::Watchdog() {
    // The wait is the clip's 0.5 s plus a margin, so the regular end event has time to come first.
    co_await engine::WaitForSeconds(CLIP_SECONDS + Item::EVENT_WATCHDOG);
    if (finished_) co_return;
    DebugQuor::LogWarning("BoostAnimation | the \"OnFinished\" event never came; going on");
    OnFinished(type);
}

void BoostAnimation::OnFinished(BoostType boostType) {
    if (finished_) return;
    finished_ = true;
    if (LevelManager* level = LevelManager::Instance()) level->BoostEffectFinished(boostType, square.Get());
    engine::Destroy(&GetGameObject());
}
