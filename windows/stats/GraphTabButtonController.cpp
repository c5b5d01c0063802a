/*
 * Keeps a tab button's background sprite in step with its pressed flag, setting the sprite only
 * when it differs from the one already shown.
 */
#include "windows/stats/GraphTabButtonController.h"

void GraphTabButtonController::SetIsPressed(bool pressed) {
    isPressed = pressed;
    InitView();
}

void GraphTabButtonController::SetPressedTrue() { SetIsPressed(true); }

void GraphTabButtonController::InitView() {
    engine::UiImage* background = buttonBackground.Get();
    if (!background) return;
    const std::string& sprite = isPressed ? activeButtonSprite : defaultButtonSprite;
    if (background->Sprite() != sprite) background->SetSprite(sprite);
}
