#pragma once
// The player's input as the UI's event system takes it.
#include "engine/app/InputEvent.h"
#include "engine/ui/PointerInput.h"

namespace engine {

// Hands one input event to EventSystem::Current.
void SendToUi(const InputEvent& event);
// The input event that a UI pointer input stands for (what a mouse would have reported).
InputEvent ToInputEvent(const PointerInput& input);

}  // namespace engine
