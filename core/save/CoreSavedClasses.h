#pragma once
// The saved classes of the game core, registered into the game's one registry (AbstractDataSaveManager).
#include "engine/serial/Registry.h"

void RegisterCoreSavedClasses(engine::serial::Registry& registry);
