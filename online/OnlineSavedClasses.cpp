/*
 * Adds the rating statistics class to the registry passed in.
 */
#include "online/OnlineSavedClasses.h"

#include "online/rating/RatingStatsManager.h"

void RegisterOnlineSavedClasses(engine::serial::Registry& registry) { registry.Register<RatingStatsManager>(); }
