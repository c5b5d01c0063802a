/*
 * Decides whether a one-time hint may appear, builds its message and remembers that it was taken.
 * ShowHint needs a game and running triggered lessons; ShowHintByType then goes through the
 * refusals, queues the state made by ConstructHintState and records the type through
 * SetHintAsShown, which as a rule also drops the type's event handler. CanShowHint holds the
 * conditions and reads the live game state. The numbers of HintType index both the label table and
 * the handler tokens, so all three must stay in step.
 */
#include "story/StoryStateHintManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/utils/DebugQuor.h"
#include "economy/BuyAll4Order.h"
#include "economy/OrderItemRepository.h"
#include "factory/MachineManager.h"
#include "factory/ProductStoreDataManager.h"
#include "factory/ResearchDataManager.h"
#include "personnel/HRManager.h"
#include "personnel/HeadEmplDescription.h"
#include "personnel/HeadEmplState.h"
#include "story/MainEngineerMessageWindowController.h"
#include "story/NotifCenterDataManager.h"
#include "story/StoryStateEdu.h"
#include "story/StoryStateEduTrigger.h"
#include "story/StoryStateEduTrigger_NewWorkshop.h"
#include "story/StoryStateEduTrigger_Premium.h"
#include "story/StoryStateEduTrigger_Rating.h"
#include "story/StoryStateEduTrigger_Statistic.h"
#include "story/StoryStateHint.h"
#include "windows/WindowOrdersInfoController.h"

namespace {

using HintType = StoryStateHintManager::HintType;
using Improvement = MachineImprovementDescription::ImprovementType;
using Head = HeadEmplDescription::HeadEmplType;

// Indexed by the number of the HintType, so the order must follow the enum: ProductStoreCellSize
// is 11 and takes the twelfth entry, "LBLW0228". A missing entry would still compile and leave an
// empty label at the end.
constexpr std::array<std::string_view, StoryStateHintManager::HINT_TYPE_COUNT> HintLabels{
    "LBLW0196", "LBLW0198", "LBLW0199", "LBLW0200", "LBLW0201", "LBLW0202", "LBLW0203", "LBLW0197", "LBLW0224",
    "LBLW0225", "LBLW0227", "LBLW0228", "LBLW0233", "LBLW0234", "LBLW0237", "LBLW0240", "LBLW0241", "LBLW0250",
    "LBLW0329", "LBLW0330", "LBLW0331", "LBLW0332", "LBLW0333", "LBLW0410", ""};

// An enum read from a save can hold a number with no enumerator, so the range is tested before the
// value is used as an index: 0 to 24 pass, -1 and 25 do not.
constexpr bool IsKnown(HintType type) {
    const auto index = static_cast<std::int32_t>(type);
    return index >= 0 && index < StoryStateHintManager::HINT_TYPE_COUNT;
}

// Level 0 stands for no game or no player; it meets none of the level conditions in CanShowHint.
std::int32_t PlayerLvl() {
    const GameDataManager* gameData = GameDataManager::Instance();
    return gameData && gameData->playerState ? gameData->playerState->Lvl() : 0;
}

bool IsStoreFull() {
    const ProductStoreDataManager* store = ProductStoreDataManager::Instance();
    return store && store->IsFullStore();
}

bool IsHeadHired(Head role) {
    const HeadEmplState* state = HeadEmplState::GetState(role);
    return state && state->IsActive();
}

template <class Trigger>
bool TriggerActive() {
    return StoryStateEduTrigger::IsStoryActiveEduTrigger(StoryStateType::Of<Trigger>());
}

// The improvement hints give way to the statistics and leaderboard lessons.
bool StatisticOrRatingLessonActive() {
    return TriggerActive<StoryStateEduTrigger_Statistic>() || TriggerActive<StoryStateEduTrigger_Rating>();
}

// Hint 11 comes first while the store is full.
bool StoreHoldsBack() {
    // Once hint 11 is recorded, a store that is still full no longer holds the other hints back.
    return IsStoreFull() && !StoryStateHintManager::IsHintShown(HintType::ProductStoreCellSize);
}

bool WaitsInMainQueue(HintType type) {
    const GameDataManager* gameData = GameDataManager::Instance();
    if (!gameData) return false;
    return std::ranges::any_of(gameData->storyStateMessageQueue, [type](const auto& entry) {
        // The queue holds stories of other kinds too; the cast gives null for those and for an
        // empty pointer, and both are passed over.
        const auto* hint = dynamic_cast<const StoryStateHint*>(entry.first.get());
        return hint && hint->hintType == type;
    });
}

}  // namespace

// Only forgets the list and the tokens. Unlike UnsubscribeEvents it does not touch the events
// themselves, and afterwards the forgotten handlers cannot be removed through this class.
void StoryStateHintManager::ResetStatics() {
    subscribeList.clear();
    tokens_.fill(std::nullopt);
}

StoryStateHintManager* StoryStateHintManager::Instance() {
    GameDataManager* gameData = GameDataManager::Instance();
    // The game data keeps ownership, so the pointer must not be held longer than that game data
    // lives.
    return gameData ? gameData->hintManager.get() : nullptr;
}

bool StoryStateHintManager::ShowHint(HintType type, bool onlyAfterEdu, bool skipValidation) {
    StoryStateHintManager* manager = Instance();
    if (!manager || !StoryStateEduTrigger::IsEduTriggerActive()) return false;
    return manager->ShowHintByType(type, onlyAfterEdu, skipValidation);
}

// The refusals run from the cheapest to the dearest. skipValidation passes over CanShowHint alone:
// a hint already in shownList is refused even then. An exception is logged and reported as false,
// like a refusal.
bool StoryStateHintManager::ShowHintByType(HintType type, bool onlyAfterEdu, bool skipValidation) {
    try {
        if (onlyAfterEdu && StoryStateEdu::IsEduActive()) return false;
        if (std::ranges::find(shownList, type) != shownList.end()) return false;
        if (!skipValidation && !CanShowHint(type)) return false;
        if (!IsAlreadyEducated(type))
            MainEngineerMessageWindowController::QueueMessage(ConstructHintState(type),
                                                              StoryState::MessageType::Activate);
        // Recorded only after queueing, so if building or queueing the message throws, the type
        // stays out of shownList and can be raised again. A hint the player needs no more is
        // recorded here without any message, which also ends its handler.
        SetHintAsShown(type);
        return true;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("PlayersTargetHintManager.ShowHintByType() | {0}", error.what()));
        return false;
    }
}

bool StoryStateHintManager::IsHintShown(HintType type) {
    const StoryStateHintManager* manager = Instance();
    return manager && std::ranges::find(manager->shownList, type) != manager->shownList.end();
}

// Has no side effects of its own and does not look at shownList, so it can be asked again for a
// hint already shown; DoMachineDegradationsRate relies on that.
bool StoryStateHintManager::CanShowHint(HintType type) {
    const GameDataManager* gameData = GameDataManager::Instance();
    const std::int32_t lvl = PlayerLvl();
    switch (type) {
        case HintType::ProductStoreCellSize:
            return gameData && !StoryStateEdu::IsEduActive() && lvl >= PRODUCT_STORE_CELL_SIZE_LVL && IsStoreFull();
        case HintType::WorkshopDiff: return TriggerActive<StoryStateEduTrigger_NewWorkshop>();
        case HintType::SimpleEmplImprove: {
            const auto staff = HRManager::GetEmpsList();
            return std::ranges::any_of(staff, [](const auto& man) { return man && man->IsReadyForLvlUp(); });
        }
        case HintType::MachineImprovementPerformance:
            // The cheap refusals come before the average over the machines is worked out.
            if (lvl < MACHINE_IMPROVEMENT_PERFORMANCE_LVL || StoreHoldsBack() || StatisticOrRatingLessonActive()) return false;
            // Strictly below the limit: an average of exactly 0.5 does not raise this hint, while
            // the AllOrders variant below accepts it.
            return MachineManager::CalcMachineImprovementAvgPerformance() < ALARM_IMPROVEMENT_PERCENT;
        case HintType::ProductImprovement:
            if (lvl < PRODUCT_IMPROVEMENT_LVL || StoreHoldsBack() || StatisticOrRatingLessonActive() ||
                TriggerActive<StoryStateEduTrigger_Premium>())
                return false;
            if (ResearchDataManager::CalcProductImprovementAvg() >= ALARM_IMPROVEMENT_PERCENT) return false;
            // A performance hint still waiting in the main queue keeps this one back, so the two
            // improvement messages do not pile up there.
            return !WaitsInMainQueue(HintType::MachineImprovementPerformance);
        case HintType::MachineImprovementPerformanceAllOrders:
            // Bound to exactly level 3: a player who has moved on to level 4 no longer meets this
            // condition, whatever the machines' average.
            return lvl == MACHINE_IMPROVEMENT_PERFORMANCE_ALL_ORDERS_LVL &&
                   !OrderItemRepository::CheckAvailableProducts() && MachineManager::CalcMachineImprovementAvgPerformance() <= ALARM_IMPROVEMENT_PERCENT;
        case HintType::ProductImprovementAllOrders:
            return lvl == PRODUCT_IMPROVEMENT_PERFORMANCE_ALL_ORDERS_LVL &&
                   !OrderItemRepository::CheckAvailableProducts() &&
                   ResearchDataManager::CalcProductImprovementAvg() < ALARM_IMPROVEMENT_PERCENT;
        case HintType::CFOAllOrders:
            // A minimum here, not an exact level as in the two cases above, so the hint stays
            // possible at level 10 and beyond until a CFO is hired.
            return lvl >= CFO_ALL_ORDERS_LVL && !OrderItemRepository::CheckAvailableProducts() &&
                   !IsHeadHired(Head::CFO);
        case HintType::HeadEmplPremium: {
            if (lvl != HEAD_EMPL_PREMIUM_LVL || !gameData || !gameData->playerState) return false;
            const float exp = static_cast<float>(gameData->playerState->Experience());
            // The table is indexed from level 1, so level 5 reads entry 4. Were that entry 1000,
            // the hint would stand from 700 experience on.
            const float needed = HEAD_EMPL_PREMIUM_EXP_PART *
                                 static_cast<float>(Singleton::Instance().expLvlValues[HEAD_EMPL_PREMIUM_LVL - 1]);
            const HeadEmplState* manager = HeadEmplState::GetState(Head::Manager);
            // A manager without a state counts as one without an active premium.
            return exp >= needed && !(manager && manager->IsPremiumActive());
        }
        case HintType::MachineDegradationsRate:
            // One weak average is enough, but the wear must be high as well: durability 0.5,
            // reliability 0.9 and degradation 0.7 pass, while durability and reliability both at
            // 0.6 fail whatever the wear.
            return !GameDataManager::HasProfit() &&
                   (MachineManager::CalcMachineImprovementAvgDurability() < ALARM_IMPROVEMENT_PERCENT_RESOURCE ||
                    MachineManager::CalcMachineImprovementAvgReliability() < ALARM_IMPROVEMENT_PERCENT_RESOURCE) &&
                   MachineManager::CalcMachineDegradationAvg() >= ALARM_IMPROVEMENT_PERCENT_RESOURCE;
        case HintType::WorkshopSpaceNotEnough: {
            WindowOrdersInfoController* orders = WindowOrdersInfoController::Instance();
            // Judged for the product shown in the orders window; with no window or no product the
            // hint is refused.
            const auto product = orders ? orders->ShownProduct() : nullptr;
            return product && !BuyAll4Order::ValidatePlace4MachinesByOrder(product);
        }
        // The remaining types have no condition of their own, so the code that raises them is
        // responsible for the right moment.
        default: return true;
    }
}

std::string StoryStateHintManager::GetHintText(HintType type) {
    if (!IsKnown(type)) return {};
    // The cast to an unsigned index relies on the IsKnown test above, which has ruled out negative
    // numbers.
    const std::string_view label = HintLabels[static_cast<std::size_t>(type)];
    return label.empty() ? std::string() : LangManager::Translate(label);
}

std::shared_ptr<StoryStateHint> StoryStateHintManager::ConstructHintState(HintType type) {
    // The text is translated now and stored in the state, so a message waiting in a queue keeps
    // the language it was raised in.
    return std::make_shared<StoryStateHint>(type, GetHintText(type));
}

bool StoryStateHintManager::IsAlreadyEducated(HintType type) {
    if (type == HintType::ProductStoreCellSize) return IsHeadHired(Head::HeadOfWarehouse);
    if (type == HintType::ResearchLimit) return IsHeadHired(Head::HeadOfLaboratory);
    return false;
}

// Appends without looking for a repeat; ShowHintByType has already refused types in the list, and
// another caller must do the same.
void StoryStateHintManager::SetHintAsShown(HintType type) {
    shownList.push_back(type);
    // The reliability message may come again; its handler stays.
    if (type != HintType::MachineDegradationsRate) UnsubscribeType(type);
}

bool StoryStateHintManager::OnlyIfClosedWindows(HintType type) {
    const auto index = static_cast<std::int32_t>(type);
    // A range test on the enum's numbers, 18 to 22. A type inserted or renumbered within that
    // range changes which hints wait; WorkshopSpaceNotEnough, 23, does not.
    return index >= static_cast<std::int32_t>(HintType::MachineImprovementPerformanceAllOrders) &&
           index <= static_cast<std::int32_t>(HintType::MachineDegradationsRate);
}

std::optional<NotifCenterMessageType> StoryStateHintManager::NotifCenterCopyOf(HintType type) {
    switch (type) {
        case HintType::EmplLimit: return NotifCenterMessageType::HireHRManager;
        case HintType::MachineImprovementPerformanceAllOrders: return NotifCenterMessageType::MachineImproveTime;
        case HintType::ProductImprovementAllOrders: return NotifCenterMessageType::ProductImproveTime;
        case HintType::CFOAllOrders: return NotifCenterMessageType::HireCFO;
        case HintType::HeadEmplPremium: return NotifCenterMessageType::HeadEmplPremium;
        // MachineDegradationsRate has no copy here because DoMachineDegradationsRate adds its own
        // notification, also on the later repeats.
        default: return std::nullopt;
    }
}

void StoryStateHintManager::AddNotifCenterMessage(HintType type) {
    const std::optional<NotifCenterMessageType> copy = NotifCenterCopyOf(type);
    if (NotifCenterDataManager* centre = NotifCenterDataManager::Instance(); centre && copy)
        centre->AddMessage(*copy, "");
}

// Keeps the first occurrence of each known type in the saved order: 3, 40, 3, 5 becomes 3, 5.
// Dropping unknown numbers keeps the list to values that are valid indices.
void StoryStateHintManager::OnDeserialized() {
    std::vector<HintType> kept;
    for (const HintType type : shownList) {
        if (!IsKnown(type) || std::ranges::find(kept, type) != kept.end()) {
            DebugQuor::LogWarning(fmt::format("StoryStateHintManager.shownList: the type {0} is unknown or repeated; "
                                              "dropped",
                                              static_cast<std::int32_t>(type)));
            continue;
        }
        kept.push_back(type);
    }
    shownList = std::move(kept);
}
