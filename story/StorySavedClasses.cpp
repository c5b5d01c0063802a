#include "story/StorySavedClasses.h"

#include "story/NotifCenterDataManager.h"
#include "story/StoryStateHint.h"
#include "story/StoryStateHintManager.h"
#include "story/StoryStateTypes.h"
#include "story/tasks/PlayerTaskCatalogue.h"
#include "story/tasks/PlayerTaskManager.h"

// Every known story-state class with its saved bases; the registry keys of saved games are these classes' names.
void RegisterStorySavedClasses(engine::serial::Registry& registry) {
    for (const StoryStateType& type : StoryStateTypes::Game()) type.registerSaved(registry);
    registry.Register<NotifCenterMessage>();
    registry.Register<NotifCenterDataManager>();
    // Queued hints are saved with their queue.
    registry.Register<StoryStateHint>();
    registry.Register<StoryStateHintManager>();
    PlayerTaskCatalogue::RegisterSaved(registry);
    registry.Register<PlayerTaskManager>();
}
