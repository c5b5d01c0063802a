/*
 * Swaps the background sprite whenever the toggle changes.
 */
#include "ui/widgets/ToggleIniter.h"

void ToggleIniter::Start() {
    toggle = GetComponent<engine::Toggle>();
    if (!toggle) return;
    toggle->OnValueChanged().AddListener<&ToggleIniter::OnClickCustom>(*this);
    // Shows the starting state, before any change.
    OnClickCustom(toggle->IsOn());
}

void ToggleIniter::OnClickCustom(bool value) {
    if (backgroundImage) backgroundImage->SetSprite(GetSpriteByValue(value));
}
