#pragma once
// The factory machine's model standing on a machine place while a product is made there: scenery only, placed by
// the model's trading scale and offset, its running look switched with the production.
#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"

class MachineController;
namespace engine {
class Animator;
}

class TradingMachineController final : public engine::Behaviour {
public:
    // The model's trading placement taken over from the factory machine's component; its indicators stay hidden.
    void InitFromMachineController(const MachineController& machine);
    void RunProductionAnimation();
    void StopProductionAnimation();
    bool IsMachineProductionRunning() const { return isMachineProductionRunning; }
    // Set, or the first animator among the model's children, cached.
    engine::Animator* Animator();

    engine::Handle<engine::Animator> animator;

private:
    bool isMachineProductionRunning = false;
};
