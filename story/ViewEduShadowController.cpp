/*
 * Places a frame over a lesson's target and keeps it there. Show only stores the target and arms
 * doShow; DoUpdate then waits for the target and its panel to settle before DoShow positions the
 * frame and starts the view. Once the view is fully visible, Update repositions it whenever the
 * target's position differs from the one stored at the last placement. Both hiding paths go
 * through DoHide, which drops the handles and any pending show.
 */
#include "story/ViewEduShadowController.h"

#include <fmt/format.h>

#include <exception>
#include <optional>

#include "core/GameManager.h"
#include "core/utils/DebugQuor.h"
#include "engine/object/Prefabs.h"
#include "engine/object/Transform.h"
#include "engine/scene/Camera2D.h"
#include "engine/ui/RectTransform.h"
#include "factory/CamController.h"
#include "windows/UIManager.h"

namespace {

// Around a scene object, which has no rectangle of its own, in screen pixels.
constexpr engine::Vector2 SceneTargetSize{220.0f, 220.0f};
// How far the frame stands out of its target.
constexpr float Margin = 12.0f;

using Visibility = engine::UIView::VisibilityState;

}  // namespace

ViewEduShadowController* ViewEduShadowController::Construct() {
    try {
        UIManager* hub = UIManager::Instance();
        const engine::GameObject* prefab = hub ? hub->eduShadowPrefab.Get() : nullptr;
        engine::GameObject* canvas = hub ? hub->eduShadowCanvas.Get() : nullptr;
        if (!prefab || !canvas) return nullptr;
        GameManager* game = GameManager::Instance();
        engine::GameObject* made = game ? game->InstantiateUIObject(*prefab) : engine::Prefabs::Instantiate(*prefab);
        if (!made) return nullptr;
        made->SetParent(canvas, false);
        return made->GetComponent<ViewEduShadowController>();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("ViewEduShadowController.Construct() | {0}", error.what()));
        return nullptr;
    }
}

void ViewEduShadowController::Show(engine::GameObject& target, engine::UIView* targetParentView) {
    if (doShow || (targetParentView && targetParentView->Visibility() == Visibility::Hiding)) return;
    // Must come before the new target is stored, since DoHide clears both handles and the pending
    // flag.
    DoHide();
    targetGOTmp = &target;
    targetParentViewTmp = targetParentView;
    doShow = true;
    loopUpdateCounter = 0;
}

void ViewEduShadowController::Hide() { DoHide(); }

void ViewEduShadowController::DoUpdate() {
    if (doShow) {
        const engine::GameObject* target = targetGOTmp.Get();
        const engine::UIView* panel = targetParentViewTmp.Get();
        // A missing or inactive target, or a panel still in its showing animation, restarts the
        // count. Two settled calls in a row are needed: the first brings the counter to 1, the
        // second to 2, which passes the test and shows the frame.
        if (!target || !target->ActiveInHierarchy() || (panel && panel->Visibility() == Visibility::Showing))
            loopUpdateCounter = 0;
        else if (++loopUpdateCounter > 1)
            DoShow();
    }
    const engine::UIView* panel = targetParentViewTmp.Get();
    if (GetGameObject().ActiveSelf() && panel && !panel->GetGameObject().ActiveInHierarchy()) DoHide();
}

bool ViewEduShadowController::IsVisible() const {
    const engine::UIView* view = uiView.Get();
    if (!view) return false;
    // A view in its showing animation counts whatever its object's state; a fully visible one
    // counts only while this object is active itself.
    return view->Visibility() == Visibility::Showing ||
           (view->Visibility() == Visibility::Visible && GetGameObject().ActiveSelf());
}

void ViewEduShadowController::Update() {
    const engine::UIView* view = uiView.Get();
    const engine::GameObject* target = targetGOTmp.Get();
    if (!view || !target || view->Visibility() != Visibility::Visible || !GetGameObject().ActiveSelf()) return;
    if (TargetPosition(*target) != targetObjectPos) InitViewPos();
}

void ViewEduShadowController::DoShow() {
    if (!targetGOTmp) return;
    InitViewPos();
    if (engine::UIView* view = uiView.Get()) view->Show();
    // Cleared last, so a call that returned early for a lost target leaves the show pending.
    doShow = false;
}

void ViewEduShadowController::DoHide() {
    targetGOTmp = nullptr;
    targetParentViewTmp = nullptr;
    doShow = false;
    if (IsVisible())
        if (engine::UIView* view = uiView.Get()) view->Hide();
}

// Gives screen pixels for a target with a rectangle and a world position for a scene object. The
// two are not comparable, so the value serves to detect movement and not to place the frame.
engine::Vector3 ViewEduShadowController::TargetPosition(const engine::GameObject& target) {
    if (const engine::RectTransform* rect = engine::RectTransform::Of(target)) {
        const engine::Vector2 centre = rect->ScreenRect().Center();
        return {centre.x, centre.y, 0.0f};
    }
    return target.GetTransform().Position();
}

engine::Vector2 ViewEduShadowController::TargetScreenCentre(const engine::GameObject& target, engine::Vector2* size) {
    if (const engine::RectTransform* rect = engine::RectTransform::Of(target)) {
        const engine::Rect box = rect->ScreenRect();
        *size = {box.width, box.height};
        return box.Center();
    }
    *size = SceneTargetSize;
    const engine::Camera2D* camera = CamController::MainCam();
    return camera ? camera->WorldToScreenPoint(target.GetTransform().Position()) : engine::Vector2{};
}

void ViewEduShadowController::InitViewPos() {
    const engine::GameObject* target = targetGOTmp.Get();
    engine::RectTransform* self = engine::RectTransform::Of(GetGameObject());
    const engine::RectTransform* parent = self ? self->ParentRect() : nullptr;
    // The early returns leave targetObjectPos as it was, so Update tries again on later frames
    // while the target's position differs from it.
    if (!target || !self || !parent) return;
    engine::Vector2 size;
    const engine::Vector2 centre = TargetScreenCentre(*target, &size);
    const std::optional<engine::Vector2> local = parent->ScreenToLocalPoint(centre);
    if (!local) return;
    // The canvas's scale turns screen pixels into its units.
    const engine::Rect parentBox = parent->ScreenRect();
    const engine::Rect parentRect = parent->Rect();
    // Example: a parent 960 units wide covering 1920 pixels gives 0.5, so a target 200 pixels wide
    // gets a frame of 200 * 0.5 + 2 * 12 = 124 units. A parent without width on screen falls back
    // to 1 and avoids the division by zero.
    const float scale = parentBox.width > 0.0f ? parentRect.width / parentBox.width : 1.0f;
    self->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // With both anchors at the parent's middle the anchored position counts from there, hence the
    // subtraction of the parent's centre. As the anchors coincide, the size delta below is the
    // frame's full size.
    self->SetAnchoredPosition(*local - parentRect.Center());
    self->SetSizeDelta({size.x * scale + 2.0f * Margin, size.y * scale + 2.0f * Margin});
    targetObjectPos = TargetPosition(*target);
}

engine::Vector2 ViewEduShadowController::ScreenCentre() const {
    const engine::RectTransform* self = engine::RectTransform::Of(GetGameObject());
    return self ? self->ScreenRect().Center() : engine::Vector2{};
}
