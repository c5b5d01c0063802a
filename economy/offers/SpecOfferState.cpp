/*
 * Ties an offer to its manager's clock and to its catalogue entry. The manager is held weakly and
 * asked on each call, and the entry is cached together with the language counter it was read
 * under.
 */
#include "economy/offers/SpecOfferState.h"

#include <fmt/format.h>

#include <exception>

#include "core/lang/LangManager.h"
#include "core/utils/DebugQuor.h"
#include "economy/offers/SpecOfferManager.h"
#include "factory/AllItemsRepository.h"
#include "factory/MachineDescription.h"

double SpecOfferState::TimeLeft() const {
    // Without a living manager the object's own timer answers, which SpecOfferStateMachine::Create
    // sets to 345600 s instead of the stage's 86400.
    if (const auto manager = specOfferManager.lock()) return manager->TimeLeft();
    return SceneObjectState::TimeLeft();
}

std::int32_t SpecOfferState::TimeLeftInt(bool roundResult) const {
    if (const auto manager = specOfferManager.lock()) return manager->TimeLeftInt(roundResult);
    return SceneObjectState::TimeLeftInt(roundResult);
}

std::shared_ptr<ItemDescription> SpecOfferState::OfferItemDescription() {
    try {
        const std::int32_t lang = LangManager::IsInitialized() ? LangManager::Instance().ChangeCounter() : 0;
        // A missing entry is looked up again on each call. If the lookup throws, the counter stays
        // unchanged, so the old entry is returned now and the next call tries again.
        if (!offerItemDescription || langChangeNum != lang) {
            offerItemDescription = AllItemsRepository::Instance().Find(offerItemId, false);
            langChangeNum = lang;
        }
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("SpecOfferState.OfferItemDescription() | {0}", error.what()));
    }
    return offerItemDescription;
}

std::shared_ptr<SpecOfferStateMachine> SpecOfferStateMachine::Create(const MachineDescription& machine,
                                                                     const std::shared_ptr<SpecOfferManager>& manager) {
    auto state = SceneObjectState::Create<SpecOfferStateMachine>(std::string(ITEM_ID));
    state->offerItemId = machine.ItemId();
    state->totalTime = TOTAL_TIME;
    state->specOfferManager = manager;
    return state;
}

std::shared_ptr<MachineDescription> SpecOfferStateMachine::offerMachineDescription() {
    // Gives nullptr when the entry is missing or is not a machine.
    return std::dynamic_pointer_cast<MachineDescription>(OfferItemDescription());
}
