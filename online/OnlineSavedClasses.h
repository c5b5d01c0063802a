#pragma once
// The saved classes of the online services, registered into the game's one registry (AbstractDataSaveManager).
#include "engine/serial/Registry.h"

void RegisterOnlineSavedClasses(engine::serial::Registry& registry);
