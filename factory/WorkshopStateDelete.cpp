// WorkshopState: the sale of a workshop, its checks and its refund.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <ranges>

#include "core/GameManager.h"
#include "core/Singleton.h"
#include "core/lang/DurationExtensions.h"
#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/TextFormat.h"
#include "factory/ItemDescription.h"
#include "factory/WorkshopItemRepository.h"
#include "factory/WorkshopState.h"
#include "ui/InfoActionDialogController.h"
#include "windows/GoToWorkshopWindowController.h"
#include "windows/UIManager.h"
#include "windows/tiles/WindowTileIniterWorkshopGoTo.h"

namespace {

// Skips null entries and workshops not yet constructed, so a building site never counts as the one
// left to move to.
std::int32_t CountConstructed(const GameDataManager& gameData) {
    return static_cast<std::int32_t>(std::ranges::count_if(
        gameData.workshopList, [](const auto& workshop) { return workshop && workshop->IsConstructed(); }));
}

}  // namespace

// An empty answer means the sale may go on. For a constructed workshop the last-one refusal
// outranks the contents refusal: with contents and a count of 1 the answer is DELETE_LAST_LABEL,
// with a count of 2 it is DELETE_NOT_EMPTY_LABEL. One not constructed can be refused for its
// contents only, whatever the count.
std::string_view WorkshopState::DeleteRule(bool hasContents, bool constructed, std::int32_t constructedCount) {
    const std::string_view answer = hasContents ? DELETE_NOT_EMPTY_LABEL : std::string_view();
    if (!constructed) return answer;
    return constructedCount <= 1 ? DELETE_LAST_LABEL : answer;
}

std::int32_t WorkshopState::SellPriceOf(float defaultPriceRub) {
    return static_cast<std::int32_t>(std::trunc(defaultPriceRub)) / 2;
}

// The price comes from the last item in the list with a price above zero, not from this workshop.
// With no repository or no such item the answer is 1.
std::int32_t WorkshopState::CalcSellPrice() const {
    const auto& repository = Singleton::Instance().workshopItemRepository;
    if (!repository) return 1;
    for (const auto& item : std::views::reverse(repository->itemList))
        if (item && item->priceRUB() > 0.0f) return SellPriceOf(item->priceRUB());
    return 1;
}

std::string WorkshopState::ValidateDelete() const {
    const GameDataManager* gameData = GameDataManager::Instance();
    const bool hasContents = !machinesInsideList.empty() || !workersInsideList.empty() || CountOrdersInside() > 0;
    // Without game data the count is 0, so a constructed workshop is refused as the last one.
    const std::string_view label =
        DeleteRule(hasContents, isConstructed, gameData ? CountConstructed(*gameData) : 0);
    return label.empty() ? std::string() : LangManager::Translate(label);
}

// Shows either the refusal or the approval dialog; the sale itself waits for the approval. The
// price worked out here is only for the text, as Delete works out its own refund.
void WorkshopState::DeleteRequest() {
    try {
        const std::string refusal = ValidateDelete();
        InfoActionDialogController* dialog = InfoActionDialogController::Instance();
        if (!refusal.empty()) {
            if (dialog) dialog->ShowMessage(refusal);
            return;
        }
        // The dialog's callback holds a weak pointer, so an open dialog doesn't keep the workshop
        // alive. If the workshop is gone by the time of approval, the lock gives null and nothing
        // is sold.
        const std::weak_ptr<SceneObjectState> self = weak_from_this();
        ItemDescription::ShowApproveDialog(
            TextFormat::Format(LangManager::Translate(DELETE_APPROVE_LABEL),
                               Singleton::Int2Str(CalcSellPrice(), true),
                               DurationExtensions::ToDescription(Currency::RUB)),
            [self] {
                if (const auto workshop = std::static_pointer_cast<WorkshopState>(self.lock())) workshop->Delete();
            });
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WorkshopState.DeleteRequest() | {0}", error.what()));
    }
}

// The order matters: leave the workshop if it is in view, hide its tile, pay the refund, take it
// off the list, then refresh prices and the buy button. Each early return comes before the
// removal, so a sale that stops there leaves the workshop in the list.
void WorkshopState::Delete() {
    try {
        GameDataManager* gameData = GameDataManager::Instance();
        if (!gameData || !gameData->playerState || !Find(workshopId)) return;
        // Kept alive past its removal from the list.
        const auto self = std::static_pointer_cast<WorkshopState>(shared_from_this());
        // Bound by reference so that the check after GoToWorkshop sees the workshop shown by then;
        // a copy would still hold the old one.
        const auto& shown = Singleton::Instance().workshopState;
        if ((shown && shown->workshopId == workshopId) || gameData->curWorkshopId == workshopId) {
            // The first other constructed workshop in list order becomes the place to go.
            const auto other = std::ranges::find_if(gameData->workshopList, [this](const auto& workshop) {
                return workshop && workshop->workshopId != workshopId && workshop->IsConstructed();
            });
            if (other == gameData->workshopList.end()) {
                InfoActionDialogController::ShowMessageStatic(DELETE_NO_OTHER_LABEL);
                return;
            }
            GameManager* manager = GameManager::Instance();
            if (!manager) {
                DebugQuor::LogWarning(fmt::format("WorkshopState.Delete() | no scene to leave {0} for", workshopId));
                return;
            }
            manager->GoToWorkshop((*other)->workshopId, false, false);
            // A sold workshop must never stay the shown one or the current one.
            if ((shown && shown->workshopId == workshopId) || gameData->curWorkshopId == workshopId) {
                DebugQuor::LogWarning(fmt::format("WorkshopState.Delete() | the shown workshop {0} stays", workshopId));
                return;
            }
            WindowTileIniterWorkshopGoTo::ReinitTile((*other)->workshopId);
        }
        if (UIManager* hub = UIManager::Instance()) hub->HideUITileByState(*this, {});
        {
            // The hold spans both the payment and the removal and ends with this block, before the
            // prices are recalculated.
            const GameManager::SaveHold hold;
            // Taken before the prices fall.
            const std::int32_t refund = CalcSellPrice();
            // Payment comes before removal, so a refused refund can't cost the player the
            // workshop.
            if (!gameData->playerState->CommitBuyTrans(SELL_TRANS_ID, Currency::RUB, refund, 0, true, false, true)) {
                DebugQuor::LogError("WorkshopState.Delete() | the refund was refused; the workshop stays");
                return;
            }
            // Matches by pointer, not by id.
            std::erase(gameData->workshopList, self);
        }
        // Runs after the removal, so the recalculation meets the shortened list.
        WorkshopItemRepository::RecalcPrice(false);
        GoToWorkshopWindowController::InitBuyButton();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WorkshopState.Delete() | {0}", error.what()));
    }
}
