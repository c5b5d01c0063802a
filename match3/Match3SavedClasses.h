#pragma once
// The saved classes of the match-3 minigame, registered into the game's one registry (AbstractDataSaveManager).
#include "engine/serial/Registry.h"

void RegisterMatch3SavedClasses(engine::serial::Registry& registry);
