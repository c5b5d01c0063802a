/*
 * Works out what a notification shows from its kind and parm1, and keeps the centre's unread count
 * in step with the read mark. GetMessage and HeadEmplIconSprite each switch on messageType and
 * look things up afresh on every call, so nothing they return is stored in the message or saved
 * with it. SetIsRead is the one method here that changes state, both the message's own and the
 * centre's.
 */
#include "story/NotifCenterMessage.h"

#include <optional>

#include "core/Singleton.h"
#include "core/lang/DurationExtensions.h"
#include "core/lang/LangManager.h"
#include "core/utils/TextFormat.h"
#include "economy/OrderDescription.h"
#include "economy/OrderItemRepository.h"
#include "factory/MachineItemRepository.h"
#include "factory/WorkshopState.h"
#include "personnel/HeadEmplDescription.h"
#include "personnel/ManDescription.h"
#include "story/NotifCenterDataManager.h"
#include "windows/UIManager.h"

// The count moves only when the mark really changes and the centre holds this message, so marking
// it read twice lowers the count once, and a message not in the list leaves it alone. The centre
// is told before isRead is written, so during that call the message still has its old mark.
void NotifCenterMessage::SetIsRead(bool value) {
    if (isRead != value)
        if (NotifCenterDataManager* centre = NotifCenterDataManager::Instance(); centre && centre->Contains(*this)) {
            if (value)
                centre->DecUnreadMessageCounter();
            else
                centre->IncUnreadMessageCounter();
        }
    isRead = value;
}

// One prefab serves whatever prefabType is asked for; without a UIManager there is none.
engine::GameObject* NotifCenterMessage::GetTilePrefab(ItemPrefabType /*prefabType*/) {
    const UIManager* hub = UIManager::Instance();
    return hub ? hub->prefabWindowTileNotifCenterMessage.Get() : nullptr;
}

namespace {

// An empty name stands for both a missing repository and an unknown machine, which makes
// GetMessage fall back to the bare text.
std::string MachineName(const std::string& itemId) {
    const auto& machines = Singleton::Instance().machineItemRepository;
    const auto machine = machines ? machines->FindMachine(itemId, true) : nullptr;
    return machine ? machine->Name() : std::string();
}

std::string ProductText(const std::string& orderId) {
    const OrderItemRepository* products = OrderItemRepository::Instance();
    const auto product = products ? products->FindOrder(orderId, true) : nullptr;
    return product ? product->ExtendedDescription() : std::string();
}

}  // namespace

std::string NotifCenterMessage::GetMessage() const {
    using T = MessageType;
    const std::string text = DurationExtensions::ToDescription(messageType);
    // An empty value skips Format, so the text comes back just as it was translated.
    const auto filled = [&text](const std::string& value) {
        return value.empty() ? text : TextFormat::Format(text, value);
    };
    switch (messageType) {
        case T::WorkshopBuilt: {
            const std::shared_ptr<WorkshopState> workshop = WorkshopState::Find(parm1);
            return workshop ? TextFormat::Format(text, workshop->Name()) : text;
        }
        case T::BuyPremiumMachine:
        case T::SpecOfferEndTimeSoon:
        case T::MachineAvailableForResearch:
        case T::MachineResearchComplete: return filled(MachineName(parm1));
        case T::NewProductAvailable:
        case T::ProductImprovementComplete: return filled(ProductText(parm1));
        // This text takes two values, in this order: the employee's kind in words, then the tile
        // text.
        case T::EmplAvailableForHire: {
            const std::shared_ptr<ManDescription> empl = ManDescription::Find(parm1, false);
            return empl ? TextFormat::Format(text, DurationExtensions::ToDescription(empl->manType), empl->TileTxt())
                        : text;
        }
        // Here parm1 is a label to translate, not the id of an item to find.
        case T::HeadEmplPremiumFinished: return TextFormat::Format(text, LangManager::Translate(parm1));
        default: return text;
    }
}

std::string NotifCenterMessage::HeadEmplIconSprite() const {
    using H = HeadEmplDescription::HeadEmplType;
    using T = MessageType;
    const auto head = [this]() -> std::optional<H> {
        switch (messageType) {
            case T::MachineAvailableForResearch:
            case T::MachineResearchComplete:
            case T::ProductImprovementComplete: return H::HeadOfLaboratory;
            case T::EmplAvailableForHire:
            case T::EmplHasExpForImprovement: return H::HR;
            case T::PaySalaryTime:
            case T::HeadEmplPremiumFinished: return H::CFO;
            case T::ProductStoreFull: return H::HeadOfWarehouse;
            case T::MachineRepairTime: return H::HeadMechanic;
            case T::ImproveReliabilityAndResourceTime: return H::ChiefEngineer;
            default: return std::nullopt;
        }
    }();
    const HeadEmplDescription* sender = head ? HeadEmplDescription::GetInstance(*head) : nullptr;
    // The manager stands in for three cases: a kind with no head of its own, a head without an
    // instance, and one whose state is not active. PaySalaryTime, for example, shows the CFO while
    // active, otherwise the manager.
    if (!sender || !sender->IsStateActive()) sender = HeadEmplDescription::GetInstance(H::Manager);
    return sender ? sender->IconSprite() : std::string();
}
