#pragma once
// Where a machine slot's machine stands in the scene, with the lock shown while the slot is locked.
#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"

class TradingMachineSlotSceneController : public engine::Behaviour {
public:
    void SetBlocked(bool blocked) {
        if (engine::GameObject* icon = lockIcon.Get()) icon->SetActive(blocked);
    }

    engine::Handle<engine::GameObject> lockIcon;
};
