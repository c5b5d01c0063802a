/*
 * Adds GameDataManager and PlayerState to the registry that the caller passes in.
 */
#include "core/save/CoreSavedClasses.h"

#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"

void RegisterCoreSavedClasses(engine::serial::Registry& registry) {
    registry.Register<GameDataManager>();
    registry.Register<PlayerState>();
}
