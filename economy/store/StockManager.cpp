/*
 * Decides whether a remotely configured promotion is on, shows its button with a countdown, and
 * credits the reward once it is bought. Queries take a fresh snapshot of the remote values, so a
 * configuration change takes effect at the next call. StockIsActive also stores the parsed dates,
 * and the countdown subtracts from them, so Process runs that check first. A grant raises the
 * counter kept under the promotion's id, and StockIsActive compares the same counter with the
 * quantity limit, which switches a used-up promotion off at the next tick.
 */
#include "economy/store/StockManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>

#include "core/Singleton.h"
#include "core/lang/DurationExtensions.h"
#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/settings/RemoteConfigManager.h"
#include "core/settings/SettingManager.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "core/utils/TextFormat.h"
#include "economy/store/PurchaseController.h"
#include "engine/prefs/Preferences.h"
#include "online/analytics/AnalyticsController.h"
#include "ui/InfoActionDialogController.h"
#include "ui/WindowBottomDialogController.h"
#include "windows/UIManager.h"
#include "windows/store/StockWindowController.h"

namespace {

using Zorv::Core::IAP::PurchaseController;

// The remote values with their defaults when no manager is in the scene; amounts below 0 pay nothing.
struct Remote {
    bool enabled = RemoteConfigManager::InitialStockEnabled();
    std::int32_t platformId = RemoteConfigManager::InitialStockPlatformId();
    std::int32_t gold = 0;
    std::int32_t rub = 0;
    std::int32_t qty = RemoteConfigManager::InitialStockQtyAivailable();
    std::string id, productId, oldPriceProductId, start, end;

    // Without a manager the ids and dates stay empty and both amounts stay 0, so StockIsActive
    // answers false whatever the initial values say.
    static Remote Now() {
        Remote remote;
        const RemoteConfigManager* config = SceneService<RemoteConfigManager>::Find();
        if (!config) return remote;
        remote.enabled = config->StockEnabled();
        remote.platformId = config->StockPlatformId();
        remote.gold = std::max(config->StockGoldValue(), 0);
        remote.rub = std::max(config->StockRubValue(), 0);
        remote.qty = config->StockQtyAivailable();
        remote.id = config->StockId();
        remote.productId = config->StockProductId();
        // A missing id becomes an empty string, which StockIsActive treats as an incomplete
        // promotion.
        remote.oldPriceProductId = config->StockOldPriceProductId().value_or("");
        remote.start = config->StockStartDateTime();
        remote.end = config->StockEndDateTime();
        return remote;
    }
};

// Empty for an amount that is not paid, so its place in the grant message stays blank.
std::string Amount(std::int32_t value, Currency currency) {
    if (value <= 0) return {};
    return fmt::format("{0} {1}", Singleton::Int2Str(value, true), DurationExtensions::ToDescription(currency));
}

}  // namespace

StockManager* StockManager::Instance() { return SceneService<StockManager>::Find(); }

// Platform ids other than 0 and 1 switch the promotion off.
bool StockManager::PlatformIsEnabled() {
    const std::int32_t platform = Remote::Now().platformId;
    return platform == 0 || platform == 1;
}

// An id never counted before reads as 0; an empty id is never used as a preference key.
std::int32_t StockManager::PurchCounter(std::string_view stockId) {
    return stockId.empty() ? 0 : engine::Preferences::GetInt(stockId, 0);
}

void StockManager::AddPurchCounter(std::string_view stockId) {
    if (stockId.empty()) return;
    engine::Preferences::SetInt(stockId, PurchCounter(stockId) + 1);
}

// With a limit of 3 and one purchase made this gives "1/3"; without a positive limit there is
// nothing to show.
std::string StockManager::GetPurchCounterStr() {
    const Remote remote = Remote::Now();
    if (remote.qty <= 0) return {};
    return fmt::format("{0}/{1}", PurchCounter(remote.id), remote.qty);
}

bool StockManager::ParseWhenChanged(const std::string& text, std::string& last, engine::DateTime& parsed) {
    if (text != last) {
        parsed = SettingManager::Str2DateTime(text, DATETIME_FORMAT);
        // Remembered even when the text did not read, so a bad date is not parsed again on each
        // tick; the stored minimum value keeps answering false until the text changes.
        last = text;
    }
    return parsed != engine::DateTime::MinValue();
}

bool StockManager::StockIsActive() {
    try {
        const Remote remote = Remote::Now();
        if (!remote.enabled || !PlatformIsEnabled() || (remote.gold <= 0 && remote.rub <= 0)) return false;
        // A quantity of 0 means no limit. With a quantity of 2, counters 0 and 1 pass and 2 ends
        // the promotion on this device.
        if (remote.qty != 0 && PurchCounter(remote.id) >= remote.qty) return false;
        if (remote.productId.empty() || remote.start.empty() || remote.end.empty() ||
            remote.oldPriceProductId.empty() || remote.id.empty())
            return false;
        // These calls fill startDateTime and endDateTime, which GetTimeStateStr and the public
        // getters read later. The empty texts were turned away above, so a text equal to the
        // remembered one has been parsed before.
        if (!ParseWhenChanged(remote.start, lastStartDateTime, startDateTime) ||
            !ParseWhenChanged(remote.end, lastEndDateTime, endDateTime))
            return false;
        const engine::DateTime now = Singleton::CurrentDateTime();
        // The start belongs to the period and the end does not: from 10:00:00 to 12:00:00 the
        // promotion is on at 10:00:00 and off at 12:00:00. Reversed or equal dates never turn it
        // on.
        return startDateTime < endDateTime && now < endDateTime && now >= startDateTime;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("StockManager.StockIsActive() | {0}", error.what()));
        return false;
    }
}

std::string StockManager::GetTimeStateStr() const {
    // Part seconds are dropped, so 59.9 seconds left show as 59. The clamp gives 0 once the end
    // has passed and keeps the value within 32 bits, without which the cast below would be
    // undefined.
    const double seconds = std::trunc((endDateTime - Singleton::CurrentDateTime()).TotalSeconds());
    const double bounded = std::clamp(seconds, 0.0, 2147483647.0);
    return UIManager::Int2TimeStrWithNoDays(static_cast<std::int32_t>(bounded), true);
}

// Empty until the store has initialised, and also when it does not know the product, so callers
// must cope with having no old price.
std::string StockManager::GetOldPriceStr() {
    const PurchaseController& store = PurchaseController::Instance();
    if (!store.IsInitialized()) return {};
    const StoreProduct* product = store.GetProductById(Remote::Now().oldPriceProductId);
    return product ? product->localizedPriceString : std::string();
}

bool StockManager::AddMoney4Donate() {
    try {
        // One snapshot serves the whole grant, so the sums credited, the sums in the message and
        // the id counted belong to the same configuration.
        const Remote remote = Remote::Now();
        if (remote.gold <= 0 && remote.rub <= 0) {
            DebugQuor::LogError("StockManager.AddMoney4Donate() | the promotion pays nothing now; nothing granted");
            return false;
        }
        GameDataManager* gameData = GameDataManager::Instance();
        // Checked before any credit, so a purchase that arrives with no game loaded leaves the
        // counter untouched and answers false.
        if (!gameData || !gameData->playerState) {
            DebugQuor::LogError("StockManager.AddMoney4Donate() | no game to credit");
            return false;
        }
        PlayerState& wallet = *gameData->playerState;
        if (remote.gold > 0) wallet.CommitBuyTrans(GOLD_TRANS_ID, Currency::Gold, remote.gold, 0, false, false, true);
        if (remote.rub > 0) wallet.CommitBuyTrans(RUB_TRANS_ID, Currency::RUB, remote.rub, 0, false, false, true);
        // The joining word is needed only when both currencies are paid; otherwise it is empty,
        // like the unpaid amount.
        const std::string both = remote.gold > 0 && remote.rub > 0 ? LangManager::Translate(AND_LABEL) : std::string();
        if (InfoActionDialogController* dialog = InfoActionDialogController::Instance())
            dialog->ShowMessage(TextFormat::Format(LangManager::Translate(GRANT_LABEL), Amount(remote.gold, Currency::Gold),
                                                   both, Amount(remote.rub, Currency::RUB)));
        AddPurchCounter(remote.id);
        if (AnalyticsController* analytics = AnalyticsController::Instance()) analytics->StockGameEvent();
        // Must follow AddPurchCounter to see this purchase: with a quantity of 1 the counter has
        // just gone from 0 to 1, so the window closes.
        if (remote.qty != 0 && PurchCounter(remote.id) >= remote.qty)
            if (StockWindowController* window = StockWindowController::Instance()) window->CloseIfActive();
        return true;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("StockManager.AddMoney4Donate() | {0}", error.what()));
        return false;
    }
}

void StockManager::Process() {
    try {
        const bool active = StockIsActive();
        engine::GameObject* button = stockButtonGO.Get();
        // The button is touched only when its state differs, so the block below runs on the switch
        // and not on each tick.
        if (button && button->ActiveSelf() != active) {
            button->SetActive(active);
            WindowBottomDialogController* strip = WindowBottomDialogController::Instance();
            // A button that appears is made clickable again unless the bottom dialog is open; in
            // that case it keeps its disabled state.
            if (active && stockButton && !stockButton->IsInteractable() && !(strip && strip->IsActive()))
                stockButton->SetInteractable(true);
        }
        if (!active) return;
        const std::string text = GetTimeStateStr();
        // Compared first so that an unchanged countdown does not set the text again.
        if (engine::Text* time = timeStateStockButton.Get(); time && time->GetText() != text) time->SetText(text);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("StockManager.Process() | {0}", error.what()));
    }
}
