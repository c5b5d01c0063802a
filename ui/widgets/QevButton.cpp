/*
 * Sets a button's interactable state, then tints its image from the state read back.
 */
#include "ui/widgets/QevButton.h"

void QevButton::SetExtInteractable(bool value) {
    SetInteractable(value);
    ChangeInteractableEvent(Interactable());
}

void QevButton::ChangeInteractableEvent(bool value) {
    if (changeColorInteractableImage_1) changeColorInteractableImage_1->SetColor(value ? enabledColor : disabledColor);
}
