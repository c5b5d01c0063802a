/*
 * Implements the marks that draw the player's eye: arrow, scene marker, pulse and blink. Each
 * prepares its helpers in Start before calling the base Start, because that call already runs
 * InitView, where the mark is switched by the state's status. StopView hides a mark without ending
 * it, and a later StartView brings it back through InitView.
 */
#include "story/StoryStateViewMarks.h"

#include "story/StoryStateEdu.h"
#include "factory/IsoObject.h"
#include "story/UIArrowController.h"
#include "story/ViewEduShadowController.h"
#include "ui/widgets/AnimatorBoolPulse.h"

void StoryStateViewArrow::InitFromStoryState(StoryState& storyState) {
    StoryStateView::InitFromStoryState(storyState);
    // Only a StoryStateEdu supplies an arrow prefab; for other states the handle keeps its value.
    if (auto* lesson = dynamic_cast<StoryStateEdu*>(&storyState)) ArrowPrefab = lesson->ArrowPrefab();
}

void StoryStateViewArrow::Start() {
    const StoryState* state = StoryStatePtr();
    // Without a shadow the later show and hide calls do nothing, so this one test settles it for
    // the view's whole life.
    if (!state || state->showEduShadow) ConstructShadow();
    StoryStateView::Start();
}

bool StoryStateViewArrow::ArrowShows() const {
    const StoryState* state = StoryStatePtr();
    return state && !isViewStopped && state->Status() == StoryState::WFStatus::Active;
}

void StoryStateViewArrow::OnEnable() {
    if (ArrowShows()) ShowShadow();
}

void StoryStateViewArrow::OnDisable() { HideShadow(); }

void StoryStateViewArrow::InitView() {
    const StoryState* state = StoryStatePtr();
    // An active but stopped view matches neither branch: its arrow stays hidden, not destroyed,
    // and can be shown again.
    if (ArrowShows()) {
        ShowArrow();
        ShowShadow();
    } else if (state && state->Status() != StoryState::WFStatus::Active) {
        DestroyArrow();
        HideShadow();
    }
    StoryStateView::InitView();
}

void StoryStateViewArrow::ShowArrow() {
    // Created once; after a stop the same arrow is only switched back on.
    if (!ArrowController)
        ArrowController = UIArrowController::CreateArrow(GetGameObject(), ArrowPrefab.Get(), true, false, 0.0f, 0.0f);
    if (UIArrowController* arrow = ArrowController.Get()) arrow->GetGameObject().SetActive(true);
}

void StoryStateViewArrow::DestroyArrow() {
    UIArrowController::DestroyArrow(GetGameObject());
    ArrowController = nullptr;
}

void StoryStateViewArrow::StopArrowView() {
    if (UIArrowController* arrow = ArrowController.Get()) arrow->GetGameObject().SetActive(false);
}

void StoryStateViewArrow::StopView() {
    StoryStateView::StopView();
    StopArrowView();
    HideShadow();
}

IsoObject* StoryStateViewArrowScene::Target() {
    // The kept object wins over the state's current answer, so hiding and destroying reach the
    // object whose marker was shown.
    if (IsoObject* kept = target_.Get()) return kept;
    StoryState* state = StoryStatePtr();
    IsoObject* target = state && state->showEduSceneView ? state->SceneObjectTarget() : nullptr;
    target_ = target;
    return target;
}

void StoryStateViewArrowScene::ShowArrow() {
    if (IsoObject* target = Target()) target->ShowEduView();
}

void StoryStateViewArrowScene::DestroyArrow() {
    if (IsoObject* target = Target()) target->DestroyEduView();
    target_ = nullptr;
}

void StoryStateViewArrowScene::StopArrowView() {
    if (IsoObject* target = Target()) target->HideEduView();
}

bool StoryStateViewArrowScene::SkipViewWindowStackSortingStop(int windowStackSortNum) {
    StoryState* state = StoryStatePtr();
    return state && state->SkipViewWindowStackSortingStop(windowStackSortNum);
}

void StoryStateViewArrowScene::OnDestroy() {
    // The base call unbinds the state, so Target can then return only a kept object. A view that
    // holds no target therefore leaves scene markers alone.
    StoryStateViewArrow::OnDestroy();
    DestroyArrow();
}

void StoryStateViewClickBite::Start() {
    ConstructShadow();
    animator = GetComponent<engine::Animator>();
    // A control without a pulse of its own gets ours.
    if (!animator) {
        animator = &GetGameObject().AddComponent<engine::Animator>();
        GetGameObject().AddComponent<AnimatorBoolPulse>().parameter = std::string(CLICK_BITE_PARM);
    }
    StoryStateView::Start();
}

void StoryStateViewClickBite::OnEnable() {
    InitView();
    // InitView shows the shadow only when the pulse changes. After a disable the pulse may still
    // be on while the shadow is hidden, so it is shown again here.
    if (StoryState* state = StoryStatePtr(); state && state->IsActive() && !isViewStopped) ShowShadow();
}

void StoryStateViewClickBite::OnDisable() { HideShadow(); }

void StoryStateViewClickBite::InitView() {
    StoryState* state = StoryStatePtr();
    engine::Animator* pulse = animator.Get();
    // Acts only on a difference: pulse off and lesson active switches both on, and a repeated call
    // changes nothing.
    if (!isViewStopped && pulse && state && pulse->GetBool(CLICK_BITE_PARM) != state->IsActive()) {
        pulse->SetBool(CLICK_BITE_PARM, state->IsActive());
        if (state->IsActive())
            ShowShadow();
        else
            HideShadow();
    }
    StoryStateView::InitView();
}

void StoryStateViewClickBite::StopView() {
    StoryStateView::StopView();
    HideShadow();
    // Switching the pulse off also lets the next InitView see a difference and start it again.
    if (engine::Animator* pulse = animator.Get(); pulse && pulse->GetBool(CLICK_BITE_PARM))
        pulse->SetBool(CLICK_BITE_PARM, false);
}

void StoryStateViewClickBite::Undo() {
    // A view dropped before its Start has no animator handle yet, so the component is looked up on
    // the object.
    if (engine::Animator* pulse = animator ? animator.Get() : GetComponent<engine::Animator>())
        pulse->SetBool(CLICK_BITE_PARM, false);
}

void StoryStateViewObjectStateColorBlink::Start() {
    // The leading colons are needed because the member ColorBlink hides the class of the same
    // name.
    auto& blink = GetGameObject().AddComponent<::ColorBlink>();
    blink.updateChildren = true;
    blink.InitAsGreen(BLINK_SPEED);
    ColorBlink = &blink;
    StoryStateView::Start();
}

void StoryStateViewObjectStateColorBlink::InitView() {
    const StoryState* state = StoryStatePtr();
    // isViewStopped is not consulted, so windows above do not stop the blink. A finished lesson
    // switches it off here before the base call removes the view.
    if (::ColorBlink* blink = ColorBlink.Get(); blink && state)
        blink->Activate(state->Status() == StoryState::WFStatus::Active);
    StoryStateView::InitView();
}
