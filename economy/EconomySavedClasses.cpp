/*
 * Adds the economy's saved types to the registry passed in, one call per type; a new saved class
 * of the economy needs its own line here.
 */
#include "economy/EconomySavedClasses.h"

#include "economy/OrderActiveState.h"
#include "economy/OrderDoneState.h"
#include "economy/offers/SpecOfferManager.h"
#include "economy/reward/EveryDayRewardState.h"
#include "economy/store/IAPLog.h"

void RegisterEconomySavedClasses(engine::serial::Registry& registry) {
    registry.Register<OrderActiveState>();
    registry.Register<OrderDoneState>();
    registry.Register<IAPLog>();
    registry.Register<SpecOfferManager>();
    registry.Register<SpecOfferStateMachine>();
    registry.Register<EveryDayRewardState>();
}
