/*
 * Ties the special-offer lesson to two lists: a special-offer machine in the current workshop
 * allows the start, and an active order for a special-offer product anywhere in the save means the
 * player knows the feature. The only mark set here is the shared arrow on the products button.
 */
#include "story/StoryStateEduTrigger_Premium.h"

#include <algorithm>

#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "economy/OrderActiveState.h"
#include "economy/OrderDescription.h"
#include "factory/MachineDescription.h"
#include "factory/MachineState.h"
#include "factory/WorkshopState.h"
#include "story/StoryStateEduViews.h"

std::string StoryStateEduTrigger_Premium::ActivateTxt() { return LangManager::Translate(ACTIVATE_LABEL); }

bool StoryStateEduTrigger_Premium::ValidateActivate() {
    const auto& workshop = Singleton::Instance().workshopState;
    if (!GameDataManager::Instance() || !workshop) return false;
    // Null machines and machines without a description are skipped, and an empty workshop gives
    // false.
    return std::ranges::any_of(workshop->machinesInsideList, [](const std::shared_ptr<MachineState>& machine) {
        const auto model = machine ? machine->MachineDescription() : nullptr;
        return model && model->isSpecOffer;
    });
}

bool StoryStateEduTrigger_Premium::IsAlreadyEducated() {
    const GameDataManager* gameData = GameDataManager::Instance();
    if (!gameData) return false;
    // Orders are searched across the whole save, not just the current workshop.
    return std::ranges::any_of(gameData->orderActiveList, [](const std::shared_ptr<OrderActiveState>& order) {
        const auto product = order ? order->OrderDescription() : nullptr;
        return product && product->isSpecOffer;
    });
}

void StoryStateEduTrigger_Premium::InitView() { StoryStateEduViews::ArrowOnProductList(*this); }
