/*
 * Shows and hides the top bar's button and switches its pulse through one animator parameter. Both
 * handles are checked at each use, so a missing button or animator makes the calls do nothing.
 */
#include "story/NotifCenterButtonTopUIController.h"

void NotifCenterButtonTopUIController::HideNotifCenterMainButton() {
    if (engine::UIButton* button = notifCenterMainButton.Get()) button->GetGameObject().SetActive(false);
}

void NotifCenterButtonTopUIController::ShowNotifCenterMainButton() {
    if (engine::UIButton* button = notifCenterMainButton.Get()) button->GetGameObject().SetActive(true);
    // A pulse started while the button was hidden would otherwise go on when it appears.
    StopTopUIButtonAnimation();
}

bool NotifCenterButtonTopUIController::IsClickBiteAnimationActive() const {
    const engine::Animator* animator = notifCenterTopUIButtonAnimator.Get();
    // Without an animator the button counts as not pulsing.
    return animator && animator->GetBool(CLICK_BITE_ANI_PARM);
}

void NotifCenterButtonTopUIController::SetClickBite(bool value) {
    if (engine::Animator* animator = notifCenterTopUIButtonAnimator.Get())
        animator->SetBool(CLICK_BITE_ANI_PARM, value);
}
