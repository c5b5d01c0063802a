#pragma once
// What the lessons read of the factory: the running orders and the first machine of the current workshop.
#include <cstdint>
#include <memory>
#include <string_view>

class MachineState;
class MachineController;

namespace StoryStateEduFacts {

// Some running order is for the product of that short item id ("1", "2").
bool AnyRunningOrderIs(std::string_view number);
std::int32_t RunningOrderCount();
// The first machine placed in the current workshop; nullptr without a workshop or a machine.
std::shared_ptr<MachineState> FirstMachine();
// Its scene controller, nullptr when it has none.
MachineController* FirstMachineController();

}  // namespace StoryStateEduFacts
