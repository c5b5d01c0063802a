#pragma once
// The window that covers the scene while a cloud copy replaces the game; it closes itself after hideTime seconds.
#include "ui/WindowController.h"

class LoadScenePreloaderController final : public WindowController {
public:
    static constexpr float HIDE_TIME = 4.0f;

    static LoadScenePreloaderController* Instance();

    void Show();
    void Hide() { CloseWindow(); }

    float hideTime = HIDE_TIME;
    float timer = 0.0f;

protected:
    void Update() override;
};
