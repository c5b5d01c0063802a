#pragma once
// The darkened frame around a lesson's target, on the hub's shadow canvas above the windows. It shows on the second
// settled frame after its target's panel finished showing, and follows the target while it moves.
#include "engine/math/Vector.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "engine/view/UIView.h"

class ViewEduShadowController final : public engine::Behaviour {
public:
    // A shadow made from the hub's template under the hub's shadow canvas; nullptr without them.
    static ViewEduShadowController* Construct();

    // Ignored while the target's panel hides or a show is pending.
    void Show(engine::GameObject& target, engine::UIView* targetParentView);
    void Hide();
    // Each frame, from the owning view.
    void DoUpdate();
    bool IsVisible() const;
    // Where the shadow stands on screen (pixels, origin top-left); what the frame was last sized to.
    engine::Vector2 ScreenCentre() const;

    engine::Handle<engine::UIView> uiView;
    engine::Handle<engine::GameObject> targetGOTmp;
    engine::Handle<engine::UIView> targetParentViewTmp;
    bool doShow = false;
    int loopUpdateCounter = 0;
    engine::Vector3 targetObjectPos;

protected:
    void Update() override;

private:
    void DoShow();
    void DoHide();
    void InitViewPos();
    // The target's centre on screen and its size there; a scene object has no size of its own.
    static engine::Vector2 TargetScreenCentre(const engine::GameObject& target, engine::Vector2* size);
    static engine::Vector3 TargetPosition(const engine::GameObject& target);
};
