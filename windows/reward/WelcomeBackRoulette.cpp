/*
 * Gathers frame time and, at every full step, moves to the next of three fields and passes its
 * factor to the window.
 */
#include "windows/reward/WelcomeBackRoulette.h"

#include "engine/time/Time.h"
#include "windows/reward/WelcomeBackWindowController.h"

void WelcomeBackRoulette::Update() {
    elapsed += engine::Time::DeltaTime();
    if (elapsed < STEP_SEC) return;
    // The surplus is dropped, so a frame of 0.8 s still makes one step, not two.
    elapsed = 0.0f;
    // From the initial 0 the first step gives 1, hence x2; x1 returns on the third.
    field = (field + 1) % 3;
    WelcomeBackWindowController* live = window.Get();
    if (!live) return;
    switch (field) {
        case 0: live->DoubleFactorX1(); break;
        case 1: live->DoubleFactorX2(); break;
        default: live->DoubleFactorX3(); break;
    }
}
