/*
 * Places a machine's model and switches its animator between running and standing. A flag makes a
 * repeated start or stop do nothing.
 */
#include "trading/views/TradingMachineController.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/view/Animator.h"
#include "factory/MachineController.h"

void TradingMachineController::InitFromMachineController(const MachineController& machine) {
    engine::Transform& transform = GetGameObject().GetTransform();
    transform.SetLocalScale(machine.tradingGameScale);
    // The offset is added to the current position while the scale is replaced, so a second call
    // would move the model again: from 2 with an offset of 3 to 5, then to 8.
    transform.SetLocalPosition(transform.LocalPosition() + machine.tradingGamePosition);
}

engine::Animator* TradingMachineController::Animator() {
    // Only a successful search is cached; without an animator each call searches again.
    if (!animator.Get())
        if (engine::Animator* found = GetGameObject().GetComponentInChildren<engine::Animator>()) animator = *found;
    return animator.Get();
}

void TradingMachineController::RunProductionAnimation() {
    if (isMachineProductionRunning) return;
    if (engine::Animator* model = Animator()) model->SetInteger("RunAction", 1);
    // Set even when there is no animator, so the flag follows production and not the model.
    isMachineProductionRunning = true;
}

void TradingMachineController::StopProductionAnimation() {
    if (!isMachineProductionRunning) return;
    if (engine::Animator* model = Animator()) model->SetInteger("RunAction", 0);
    isMachineProductionRunning = false;
}
