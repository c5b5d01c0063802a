#pragma once
// The saved classes of the story, registered into the game's one registry (AbstractDataSaveManager).
#include "engine/serial/Registry.h"

void RegisterStorySavedClasses(engine::serial::Registry& registry);
