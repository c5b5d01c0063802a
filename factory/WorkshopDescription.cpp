/*
 * The shop entry for a workshop: its texts, its building time and its purchase. A tap on the
 * tile's button goes through BuyAction to BuyMethod and BuyWorkshop, which hands DoBuy as a
 * callback to HRManager's check. DoBuy takes the payment, adds the new record to the workshop list
 * and then updates windows, prices, story and tasks. The building time depends on how many
 * workshops that list holds.
 */
#include "factory/WorkshopDescription.h"

#include <fmt/format.h>

#include <array>
#include <exception>

#include "core/GameManager.h"
#include "core/Singleton.h"
#include "core/lang/DurationExtensions.h"
#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/utils/DebugQuor.h"
#include "engine/object/ObjectFind.h"
#include "engine/view/UIButton.h"
#include "factory/WorkshopItemRepository.h"
#include "factory/WorkshopState.h"
#include "personnel/HRManager.h"
#include "story/StoryStateEduTrigger_NewWorkshop.h"
#include "ui/EntityInfoWindowController.h"
#include "ui/content/DefaultInfoPanelController.h"
#include "ui/WindowTileIniter.h"
#include "windows/UIManager.h"
#include "story/tasks/PlayerTaskManager.h"

namespace {

constexpr std::string_view BUILDING_TIME_LABEL = "LBLY0446";
constexpr std::string_view HOURS_LABEL = "LBLY0447";
constexpr std::string_view MINUTES_LABEL = "LBLW0150";
constexpr std::string_view PREMIUM_DESCRIPTION_LABEL = "LBLY0537";
constexpr std::string_view DEFAULT_DESCRIPTION_LABEL = "LBLY0536";
constexpr std::string_view PREMIUM_NOTE_LABEL = "LBLM0029";

// Seconds to build when 1 to 9 workshops are owned; any other count takes a day.
constexpr std::array<std::int32_t, 9> BuildingTimes{120, 1800, 3600, 7200, 14400, 28800, 43200, 57600, 72000};
constexpr std::int32_t BUILDING_TIME_DEFAULT = 86400;

}  // namespace

// The order matters: the label is set before the tile text is translated, and TranslateDescription
// then starts the description with that tile text.
WorkshopDescription::WorkshopDescription(Type type, bool premium)
    : ItemDescription(std::string(TypeName(type))), typeOfWorkshop(type), isPremium(premium) {
    tileTxtLbl = DurationExtensions::ToDescriptionLabel(type);
    TranslateTileTxt();
    TranslateDescription();
}

std::string_view WorkshopDescription::TypeName(Type type) {
    for (const auto& entry : WorkshopTypeEntries)
        if (entry.value == type) return entry.name;
    return {};
}

// The result is true whatever happens to the payment, which is made in a callback further on, so
// it does not tell that a workshop was bought.
bool WorkshopDescription::BuyMethod(Currency currency) {
    BuyWorkshop(currency);
    return true;
}

void WorkshopDescription::AddShopTileButtonListeners(engine::UIButton& button, WindowTileIniter* shopTileIniter,
                                                     Currency currency) {
    // The listener is stored with the button, so it holds the entry weakly and the tile by handle;
    // a shared pointer here would keep the entry alive as long as the listener.
    const std::weak_ptr<ItemDescription> self = weak_from_this();
    const engine::Handle<WindowTileIniter> tile(shopTileIniter);
    button.OnClick().AddListener([self, tile, currency] {
        const auto entry = std::static_pointer_cast<WorkshopDescription>(self.lock());
        if (!entry) return;
        entry->BuyAction(
            [self, currency] {
                // Locked anew, because the callback carries only the weak pointer and the entry
                // may be gone by the time it is run.
                if (const auto again = std::static_pointer_cast<WorkshopDescription>(self.lock()))
                    again->BuyMethod(currency);
            },
            currency, tile.Get(), LangManager::Translate(BUY_WORKSHOP_ERROR_LABEL));
    });
}

void WorkshopDescription::ShowInfo() {
    ItemDescription::ShowInfo();
    // Only the first panel active in the hierarchy is filled; the search ends there.
    for (DefaultInfoPanelController* panel : engine::FindObjectsOfType<DefaultInfoPanelController>()) {
        if (!panel->GetGameObject().ActiveInHierarchy()) continue;
        panel->InitFromItemDescription(*this);
        return;
    }
}

void WorkshopDescription::ShowMainEngineerMessage(bool visibleBuyButtons, bool /*allowBigScreen*/) {
    ItemDescription::ShowMainEngineerMessage(visibleBuyButtons, true);
    // The entry has to be owned by a shared_ptr here, otherwise shared_from_this throws
    // std::bad_weak_ptr.
    if (EntityInfoWindowController* window = EntityInfoWindowController::Instance())
        window->ShowMessage(std::static_pointer_cast<WorkshopDescription>(shared_from_this()), visibleBuyButtons);
}

// Builds on tileTxt, so after a language change the tile text has to be translated first. A
// premium workshop gets its own sentence and a note on a second line.
void WorkshopDescription::TranslateDescription() {
    description = tileTxt + " " +
                  LangManager::Translate(isPremium ? PREMIUM_DESCRIPTION_LABEL : DEFAULT_DESCRIPTION_LABEL);
    if (isPremium) description += "\n" + LangManager::Translate(PREMIUM_NOTE_LABEL);
}

std::int32_t WorkshopDescription::BuildingTimeFor(std::int32_t owned) {
    // The table starts at one owned workshop, hence the minus 1: 1 owned gives BuildingTimes[0],
    // 120 seconds, and 9 give 72000, which is 20 hours. With 0 or 10 owned the default of 86400
    // applies.
    if (owned >= 1 && owned <= static_cast<std::int32_t>(BuildingTimes.size())) return BuildingTimes[owned - 1];
    return BUILDING_TIME_DEFAULT;
}

// Counts the list at the moment of the call, so the result changes once a bought workshop has been
// added. Without game data it is a full day.
std::int32_t WorkshopDescription::BuildingTimeNow() {
    const GameDataManager* gameData = GameDataManager::Instance();
    if (!gameData) return BUILDING_TIME_DEFAULT;
    return BuildingTimeFor(static_cast<std::int32_t>(gameData->workshopList.size()));
}

std::string WorkshopDescription::BuildingTimeStr() const {
    // Premium workshops show no building time, so the text is empty.
    if (isPremium) return {};
    const std::int32_t seconds = BuildingTime();
    // Integer division drops any remainder: 1800 seconds read as 30 minutes, 3600 as 1 hour and
    // 72000 as 20 hours. Each value in the table is a whole number of the unit it is shown in.
    const std::string amount =
        seconds >= 3600 ? fmt::format("{0} {1}", Singleton::Int2Str(seconds / 3600, false),
                                      LangManager::Translate(HOURS_LABEL))
                        : fmt::format("{0} {1}", Singleton::Int2Str(seconds / 60, true),
                                      LangManager::Translate(MINUTES_LABEL));
    return LangManager::Translate(BUILDING_TIME_LABEL) + amount;
}

// Takes no money itself: the check receives DoBuy as its callback, and the purchase happens only
// if that callback is run while the entry still exists.
void WorkshopDescription::BuyWorkshop(Currency currency) {
    try {
        const std::weak_ptr<ItemDescription> self = weak_from_this();
        HRManager::ValidateCommitTransBeforeSalary(
            [self, currency] {
                if (const auto entry = std::static_pointer_cast<WorkshopDescription>(self.lock()))
                    entry->DoBuy(currency);
            },
            *this, currency, false);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WorkshopDescription.BuyWorkshop() | {0}", error.what()));
    }
}

// The first half, inside the block, is the purchase; what follows the block is reached only when
// the payment went through, since a refusal returns and an exception goes to the catch.
void WorkshopDescription::DoBuy(Currency currency) {
    try {
        GameDataManager* gameData = GameDataManager::Instance();
        if (!gameData || !gameData->playerState) return;
        {
            // The new record and its payment are saved together or not at all.
            const GameManager::SaveHold hold;
            // Built before the payment, so that an exception while making the record leaves before
            // any money is taken. The price is then passed negated, as a change to the balance.
            auto workshop = WorkshopState::Construct(gameData->GetNextWorkshopNum(), typeOfWorkshop);
            // A refused payment gives no workshop.
            if (!gameData->playerState->CommitBuyTrans(BUY_TRANS_ID, currency, -PriceValue(currency), 0, true, true,
                                                       true)) {
                DebugQuor::LogError("WorkshopDescription.DoBuy() | the payment was refused");
                return;
            }
            // Added only after the payment is accepted; on a refusal the local record is simply
            // released.
            gameData->workshopList.push_back(std::move(workshop));
        }
        UIManager::CloseAllWindows(false, UIManager::DefaultWindowType::NorifCenter, false);
        if (UIManager* hub = UIManager::Instance())
            hub->ShowDefaultWindow(static_cast<int>(UIManager::DefaultWindowType::WorkshopGoToList));
        WorkshopItemRepository::RecalcPrice(false);
        StoryStateEduTrigger::DoFinish(StoryStateType::Of<StoryStateEduTrigger_NewWorkshop>(), false, false);
        PlayerTaskState::AddDoneQtyByType<PlayerTaskStateNewWorkshop>(1);
        // A premium workshop counts for both tasks, the general one above and its own.
        if (typeOfWorkshop == Type::PremiumWorkshop) PlayerTaskState::AddDoneQtyByType<PlayerTaskStatePremiumWorkshop>(1);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WorkshopDescription.DoBuy() | {0}", error.what()));
    }
}

// Gives the first entry of the type in list order. Items that are not workshops fail the cast and
// are passed over; nullptr means no repository or no match.
std::shared_ptr<WorkshopDescription> WorkshopDescription::Find(Type type) {
    const auto& repository = Singleton::Instance().workshopItemRepository;
    if (!repository) return nullptr;
    for (const auto& item : repository->itemList) {
        auto workshop = std::dynamic_pointer_cast<WorkshopDescription>(item);
        if (workshop && workshop->typeOfWorkshop == type) return workshop;
    }
    return nullptr;
}
