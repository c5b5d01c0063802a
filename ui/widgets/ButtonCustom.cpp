/*
 * Runs the engine's transition first, then spreads the normal or disabled colour to the images
 * below.
 */
#include "ui/widgets/ButtonCustom.h"

#include "engine/widgets/UiImage.h"

void ButtonCustom::DoStateTransition(SelectionState state, bool instant) {
    engine::Button::DoStateTransition(state, instant);
    if (GetTransition() != Transition::ColorTint) return;
    // In the other states the images keep the tint they last received.
    if (state != SelectionState::Normal && state != SelectionState::Disabled) return;
    const engine::Color tint = state == SelectionState::Normal ? Colors().normalColor : Colors().disabledColor;
    for (engine::UiImage* image : GetComponentsInChildren<engine::UiImage>(true)) image->SetTint(tint);
}
