#include "story/StorySavedClasses.h"

#include "story/StoryStateTypes.h"

// Every known story-state class with its saved bases; the registry keys of saved games are these classes' names.
void RegisterStorySavedClasses(engine::serial::Registry& registry) {
    for (const StoryStateType& type : StoryStateTypes::Game()) type.registerSaved(registry);
}
