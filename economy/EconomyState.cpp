/*
 * Calls the static reset of five economy classes in turn; a class whose statics must not outlive a
 * game reset belongs in this list.
 */
#include "economy/EconomyState.h"

#include "economy/OrderManager.h"
#include "economy/OrderSelectMode.h"
#include "economy/PlayerStatusManager.h"
#include "economy/advert/AdvertManager.h"
#include "economy/store/PurchaseController.h"

void ResetEconomyState() {
    OrderManager::ResetStatics();
    OrderSelectMode::ResetStatics();
    PlayerStatusManager::ResetStatics();
    AdvertManager::ResetStatics();
    Zorv::Core::IAP::PurchaseController::ResetStatics();
}
