#include "economy/EconomySavedClasses.h"

#include "economy/OrderActiveState.h"
#include "economy/OrderDoneState.h"

void RegisterEconomySavedClasses(engine::serial::Registry& registry) {
    registry.Register<OrderActiveState>();
    registry.Register<OrderDoneState>();
}
