/*
 * Moves a view between shown and hidden with one tween over its group's alpha and its object's
 * scale. Show and Hide drop calls that would change nothing, note the rest scale if no motion
 * runs, then go straight to Finish or start Play, whose completion also ends in Finish. Finish
 * clears the motion before raising its event, so a handler finds a settled view and can start the
 * next motion.
 */
#include "engine/view/UIView.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/tween/Interpolate.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {
namespace {

template <class T>
T& Require(GameObject& object) {
    if (T* found = object.GetComponent<T>()) return *found;
    return object.AddComponent<T>();
}

}  // namespace

UIView::UIView() : canvas_(Require<Canvas>(GetGameObject())), group_(Require<CanvasGroup>(GetGameObject())) {
    views_.push_back(this);
}

UIView::~UIView() { std::erase(views_, this); }

UIView::VisibilityState UIView::Visibility() const {
    // A running motion outranks the active flag, since the object is still active while it hides.
    switch (motion_) {
        case Motion::Showing: return VisibilityState::Showing;
        case Motion::Hiding: return VisibilityState::Hiding;
        case Motion::None: break;
    }
    return GetGameObject().ActiveSelf() ? VisibilityState::Visible : VisibilityState::NotVisible;
}

void UIView::Show(bool instant) {
    const VisibilityState state = Visibility();
    if (state == VisibilityState::Visible || (state == VisibilityState::Showing && !instant)) return;
    // During a motion the scale is an in-between value, so the rest scale noted earlier is kept.
    if (AtRest()) restScale_ = GetTransform().LocalScale();
    GetGameObject().SetActive(true);
    if (instant) {
        Finish(Motion::Showing);
        return;
    }
    // A view caught while hiding skips this and keeps its current alpha and scale as the starting
    // point.
    if (state == VisibilityState::NotVisible) {
        // Drawn from this frame on, so it must already look hidden.
        group_.SetAlpha(showAnimation_.fade ? 0.0f : 1.0f);
        GetTransform().SetLocalScale(restScale_ * showAnimation_.scale);
    }
    Play(showAnimation_, Motion::Showing);
}

void UIView::Hide(bool instant) {
    const VisibilityState state = Visibility();
    if (state == VisibilityState::NotVisible || (state == VisibilityState::Hiding && !instant)) return;
    if (AtRest()) restScale_ = GetTransform().LocalScale();
    if (instant) {
        Finish(Motion::Hiding);
        return;
    }
    Play(hideAnimation_, Motion::Hiding);
}

void UIView::Play(const ViewAnimation& animation, Motion motion) {
    tween_.Kill();
    motion_ = motion;
    const bool showing = motion == Motion::Showing;
    group_.SetBlocksRaycasts(showing);
    const float fromAlpha = group_.Alpha();
    // Without fade a hide also aims at 1, so the view stays opaque while it shrinks.
    const float toAlpha = showing || !animation.fade ? 1.0f : 0.0f;
    const Vector3 fromScale = GetTransform().LocalScale();
    // With a rest scale of 2 and an animation scale of 0.85, a hide ends at 1.7.
    const Vector3 toScale = showing ? restScale_ : restScale_ * animation.scale;
    tween_ = Tweens::Value(0.0f, 1.0f, animation.duration,
                           [&transform = GetTransform(), &group = group_, fromAlpha, toAlpha, fromScale,
                            toScale](float progress) {
                               group.SetAlpha(Interpolate(fromAlpha, toAlpha, progress));
                               transform.SetLocalScale(Interpolate(fromScale, toScale, progress));
                           })
                 .SetEase(animation.ease)
                 .SetLink(*this)
                 .OnComplete([this, motion] { Finish(motion); });
}

void UIView::Rest() {
    group_.SetAlpha(1.0f);
    group_.SetBlocksRaycasts(true);
    GetTransform().SetLocalScale(restScale_);
}

void UIView::Finish(Motion motion) {
    // An instant call can arrive in mid-animation, and the old tween would then overwrite the look
    // set by Rest.
    tween_.Kill();
    motion_ = Motion::None;
    // Deactivated before Rest, so the restored opaque look is not shown for a hidden view.
    if (motion == Motion::Hiding) GetGameObject().SetActive(false);
    Rest();
    (motion == Motion::Showing ? showFinished_ : hideFinished_).Raise();
}

std::vector<UIView*> UIView::AllViews() {
    std::vector<UIView*> found;
    for (UIView* view : views_)
        if (view->IsAlive() && view->GetGameObject().IsInLoadedScene()) found.push_back(view);
    return found;
}

}  // namespace engine
