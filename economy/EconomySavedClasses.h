#pragma once
#include "engine/serial/Registry.h"

// The saved classes of the economy, in the save's registry.
void RegisterEconomySavedClasses(engine::serial::Registry& registry);
