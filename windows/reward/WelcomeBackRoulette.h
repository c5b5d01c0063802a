#pragma once
// The welcome-back roulette's animation: while enabled it passes x1, x2, x3 in turn, telling the window each one.
#include "engine/object/Component.h"
#include "engine/object/Handle.h"

class WelcomeBackWindowController;

class WelcomeBackRoulette final : public engine::Component {
public:
    static constexpr float STEP_SEC = 0.35f;

    engine::Handle<WelcomeBackWindowController> window;
    float elapsed = 0.0f;
    int field = 0;

protected:
    void Update() override;
};
