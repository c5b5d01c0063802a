#include "economy/EconomySavedClasses.h"

#include "economy/OrderActiveState.h"

void RegisterEconomySavedClasses(engine::serial::Registry& registry) { registry.Register<OrderActiveState>(); }
