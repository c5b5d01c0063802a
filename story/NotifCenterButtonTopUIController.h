#pragma once
// The notification button's copy in the top bar, which stays in sight while windows are open: it pulses
// ("ClickBite") when a message arrives meanwhile, until the centre opens.
#include <string_view>

#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "engine/view/Animator.h"
#include "engine/view/UIButton.h"

class NotifCenterButtonTopUIController final : public engine::Behaviour {
public:
    static constexpr std::string_view CLICK_BITE_ANI_PARM = "ClickBite";
    static constexpr std::string_view RUN_CLICK_BITE_ANI_PARM = "RunClickBite";

    engine::Handle<engine::UIButton> notifCenterMainButton;
    engine::Handle<engine::Animator> notifCenterTopUIButtonAnimator;

    void HideNotifCenterMainButton();
    // Shown still.
    void ShowNotifCenterMainButton();
    void RunTopUIButtonAnimation() { SetClickBite(true); }
    void StopTopUIButtonAnimation() { SetClickBite(false); }
    bool IsClickBiteAnimationActive() const;

private:
    void SetClickBite(bool value);
};
