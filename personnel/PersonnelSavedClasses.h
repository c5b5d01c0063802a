#pragma once
// The saved classes of the personnel, registered into the game's one registry (AbstractDataSaveManager).
#include "engine/serial/Registry.h"

void RegisterPersonnelSavedClasses(engine::serial::Registry& registry);
