/*
 * Registers the one class listed here, Match3DataManager, with the registry the caller passes.
 */
#include "match3/Match3SavedClasses.h"

#include "match3/meta/Match3DataManager.h"

void RegisterMatch3SavedClasses(engine::serial::Registry& registry) { registry.Register<Match3DataManager>(); }
