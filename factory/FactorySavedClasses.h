#pragma once
// The saved classes of the factory, registered into the game's one registry (AbstractDataSaveManager).
#include "engine/serial/Registry.h"

void RegisterFactorySavedClasses(engine::serial::Registry& registry);
