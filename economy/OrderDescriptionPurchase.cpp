// Unlocking a product and buying its quality levels. Each purchase passes the money check, then the payday guard,
// and commits its transaction before it delivers, so a refused commit delivers nothing.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "core/lang/DurationExtensions.h"
#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/TextFormat.h"
#include "economy/OrderDescription.h"
#include "factory/AllItemsRepository.h"
#include "windows/tiles/WindowTileIniterProductListCell.h"
#include "factory/ResearchDataManager.h"
#include "personnel/HRManager.h"
#include "story/NotifCenterDataManager.h"
#include "windows/WindowOrdersInfoController.h"
#include "story/tasks/PlayerTaskManager.h"
#include "story/StoryStateEdu.h"

namespace {

std::string NotEnoughMoneyText(Currency currency) {
    return TextFormat::Format(LangManager::Translate(OrderDescription::NOT_ENOUGH_MONEY_LABEL),
                              DurationExtensions::ToDescription(currency));
}

// A spend with no experience; a price of 0 needs no transaction.
bool CommitSpend(std::string_view transId, Currency currency, std::int64_t price) {
    // Counts as success, so that callers go on to deliver what is free.
    if (price == 0) return true;
    GameDataManager* gameData = GameDataManager::Instance();
    if (!gameData || !gameData->playerState) return false;
    // The price goes in with its sign turned, so a price of 500 is passed as -500. The result
    // decides whether the caller delivers.
    return gameData->playerState->CommitBuyTrans(transId, currency, -static_cast<double>(price), 0, true, true, true);
}

// The product's card, if shown, leaves its lock (and takes the lesson's marks) at once.
void ShowUnlockOnCell(const std::string& id) {
    // Looks the product up by id because the purchase callback carries no pointer to it. An
    // unknown id, an item of another kind or a product without a cell makes this a no-op.
    const auto product = std::dynamic_pointer_cast<OrderDescription>(AllItemsRepository::Instance().Find(id, false));
    if (WindowTileIniterProductListCell* cell = product ? product->CellView() : nullptr) {
        cell->UpdateViewByState();
        cell->InitEduView();
    }
}

}  // namespace

std::int64_t OrderDescription::GetUnlockPrice(Currency currency) const {
    switch (currency) {
        case Currency::Gold: return priceAu();
        case Currency::RUB: return priceAg();
        default: return 0;
    }
}

// True means the purchase was handed to HRManager, not that the product is open: the spend happens
// in the callback and can still be refused there. False means it was unlocked already, the money
// check failed or an exception was caught.
bool OrderDescription::UnlockProduct(Currency currency) {
    try {
        // Paying again for a product already open would buy nothing.
        if (ResearchDataManager::IsProductUnlocked(itemId)) {
            DebugQuor::LogWarning(fmt::format("OrderDescription.UnlockProduct() | {0} is unlocked already", itemId));
            return false;
        }
        const std::int64_t price = GetUnlockPrice(currency);
        if (!ValidateBuy(static_cast<double>(price), currency, NotEnoughMoneyText(currency))) return false;
        // The callback holds id, currency and price by value and no this pointer, so it does not
        // depend on the product object still existing when it runs.
        const std::string id = itemId;
        HRManager::ValidateCommitTransBeforeSalary(
            [id, currency, price] {
                // The unlock state is asked again because it may have changed since the check
                // above. The order of the two conditions matters: a product already open ends the
                // callback before CommitSpend() takes money.
                if (ResearchDataManager::IsProductUnlocked(id) || !CommitSpend(UNLOCK_TRANS_ID, currency, price))
                    return;
                // The unlock has to be recorded before the card is refreshed, or the card would be
                // redrawn from the locked state.
                ResearchDataManager::UnlockProduct(id);
                ShowUnlockOnCell(id);
                if (NotifCenterDataManager* centre = NotifCenterDataManager::Instance())
                    centre->SetIsReadByType(NotifCenterDataManager::MessageType::NewProductAvailable, id);
                StoryStateEdu::SendAnalyticsTakeFirstOrderOnLvl2("NLvlStep1_ProductUnlocked", "");
            },
            static_cast<double>(price), currency);
        return true;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("OrderDescription.UnlockProduct() | {0}", error.what()));
        return false;
    }
}

// The RUB price ignores the research arguments. Gold costs the full price while nothing is
// running; during research it costs half, less the share already done: price 100 at 0.5 done gives
// 50 - 25 = 25. An odd price loses its fraction, so half of 101 is 50.
std::int64_t OrderDescription::GetQualityPrice(std::int32_t level, Currency currency, bool isResearchStarted,
                                               float researchDonePercent) const {
    if (currency == Currency::RUB) return qualityPriceAg(level);
    if (currency != Currency::Gold) return 0;
    const std::int64_t price = qualityPriceAu(level);
    if (!isResearchStarted) return price;
    const std::int64_t half = price / 2;
    // In single precision, as the share is kept; a share outside 0..1 is taken at its nearest end.
    const float done = static_cast<float>(half) * std::clamp(researchDonePercent, 0.0f, 1.0f);
    // At a share of 1 nothing would remain, and CommitSpend() passes a price of 0 without a
    // transaction; the minimum of 1 keeps the finish a paid one.
    return std::max<std::int64_t>(1, half - static_cast<std::int64_t>(std::trunc(done)));
}

// Gold reaches the level at once, any other currency starts a research for it. The checks that
// depend on changing state stand inside the callback, since a tap and its payment may lie apart.
// The price is the caller's figure and is charged as given.
void OrderDescription::BuyQualityLvl(Currency currency, std::int64_t price, std::int32_t level) {
    try {
        if (!IsQualityLevel(level)) {
            DebugQuor::LogError(fmt::format("OrderDescription.BuyQualityLvl() | {0}: quality level {1} is not 1..{2}",
                                            itemId, level, QUALITY_MAX));
            return;
        }
        if (!ValidateBuy(static_cast<double>(price), currency, NotEnoughMoneyText(currency))) return;
        const std::string id = itemId;
        // Shared ownership keeps the product alive until the callback is done with it. The product
        // must already be held by a shared_ptr; otherwise shared_from_this() throws
        // std::bad_weak_ptr, which the catch below logs.
        auto self = std::static_pointer_cast<OrderDescription>(shared_from_this());
        HRManager::ValidateCommitTransBeforeSalary(
            [self, id, currency, price, level] {
                ResearchDataManager* research = ResearchDataManager::Instance();
                if (!research) return;
                // Level and price were fixed at the tap: a level reached meanwhile would be paid for nothing, and
                // a lower one would lower the quality.
                if (self->QualityLevel() + 1 != level) {
                    DebugQuor::LogWarning(fmt::format(
                        "OrderDescription.BuyQualityLvl() | {0}: level {1} is no longer the next one", id, level));
                    return;
                }
                if (currency == Currency::Gold) {
                    if (!CommitSpend(QUALITY_GOLD_TRANS_ID, currency, price)) return;
                    // A running research is closed through its own state, so it does not stay open
                    // beside the bought level; with none running, the level is finished directly
                    // by id.
                    if (const auto running = ResearchDataManager::FindProductResearchState(id)) {
                        running->SetStatus(ItemResearchState::Status::Finished);
                        if (GameDataManager* gameData = GameDataManager::Instance(); gameData && gameData->playerState)
                            gameData->playerState->AddEfficiency(Currency::Gold, static_cast<double>(price));
                    } else {
                        research->FinishProductResearch(id, level);
                    }
                    // Reached after either way of finishing, but only once the gold was spent, so
                    // a refused commit does not advance the task.
                    PlayerTaskState::AddDoneQtyByType<PlayerTaskStateProductImproveGold>(1);
                } else {
                    // This check and the next stand before the spend because nothing further down
                    // gives the money back.
                    if (!research->ValidateStartResearchWithMessage()) return;
                    // One research per product runs at a time: a second one would be charged and never start.
                    if (ResearchDataManager::FindProductResearchState(id)) {
                        DebugQuor::LogWarning(
                            fmt::format("OrderDescription.BuyQualityLvl() | {0} is researched already", id));
                        return;
                    }
                    if (!CommitSpend(QUALITY_RESEARCH_TRANS_ID, currency, price)) return;
                    research->StartProductResearch(*self, level);
                }
                // Runs for both currencies, but only after a purchase went through; each early
                // return above skips it.
                if (WindowOrdersInfoController* window = WindowOrdersInfoController::Instance())
                    window->UpdateViewByImprove();
            },
            static_cast<double>(price), currency);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("OrderDescription.BuyQualityLvl() | {0}", error.what()));
    }
}
