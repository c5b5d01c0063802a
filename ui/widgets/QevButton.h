/*
 * Adds to the engine's button a setter that changes state and tint together, with the image and
 * both colours in public fields.
 */
#pragma once
// A button that tints one image with its interactable state.
#include "engine/math/Color.h"
#include "engine/object/Handle.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/UiImage.h"

class QevButton : public engine::Button {
public:
    bool ExtInteractable() const { return Interactable(); }
    void SetExtInteractable(bool value);
    void ChangeInteractableEvent(bool value);

    engine::Handle<engine::UiImage> changeColorInteractableImage_1;
    engine::Color enabledColor = engine::Color::White();
    // White like enabledColor, so the tint shows no difference until one is set.
    engine::Color disabledColor = engine::Color::White();
};
