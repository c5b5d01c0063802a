/*
 * Turns a finished store purchase into wallet money and records it. CompleteDonate separates
 * promotions, which go to StockManager, from currency packs, whose amount and currency are read
 * from the product catalogue; it then saves the transaction and reports it to the server and
 * analytics. A pack's payout has to pass checks on type, currency and whole amount, and a failed
 * check gives 0, so nothing is credited. DonateFailed shows the player the message for a failed
 * purchase.
 */
#include "economy/store/DonateManager.h"

#include <fmt/format.h>

#include <cmath>
#include <exception>
#include <limits>
#include <optional>

#include "core/Singleton.h"
#include "core/lang/DurationExtensions.h"
#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/settings/SettingManager.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/TextFormat.h"
#include "economy/store/IAPLog.h"
#include "economy/store/StockManager.h"
#include "economy/store/PurchaseController.h"
#include "online/analytics/AnalyticsController.h"
#include "ui/InfoActionDialogController.h"
#include "windows/hud/InfoPanelController.h"
#include "windows/store/DonateStoreResponsePreloader.h"

namespace {

using Zorv::Core::IAP::PurchaseController;

// The match is exact and case-sensitive; an unknown code gives nothing rather than a default, so a
// pack is not paid in the wrong currency.
std::optional<Currency> CurrencyOf(std::string_view subtype) {
    if (subtype == "Ag") return Currency::RUB;
    if (subtype == "Au") return Currency::Gold;
    if (subtype == "Rb") return Currency::Rb;
    return std::nullopt;
}

// A whole quantity within an int; nothing for a fraction or one out of range.
std::optional<std::int32_t> WholeAmount(double quantity) {
    if (!std::isfinite(quantity) || std::trunc(quantity) != quantity) return std::nullopt;
    // The range is tested before the cast because converting a double outside int's range is
    // undefined. 500.0 gives 500 and 499.5 gives nothing; -5.0 passes here and is stopped by the
    // amount test in CompleteDonate.
    if (quantity < std::numeric_limits<std::int32_t>::min() || quantity > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(quantity);
}

// The first payout of a currency pack; nullptr (logged) when there is none to read.
const CatalogPayout* CurrencyPayout(std::string_view id) {
    const CatalogProduct* product = PurchaseController::Instance().GetProductCatalogItemById(id);
    if (!product || product->payouts.empty()) {
        DebugQuor::LogError(fmt::format("DonateManager: no payout for the product \"{0}\"", id));
        return nullptr;
    }
    // Just the first payout counts. The returned pointer refers into the catalogue's product, so
    // it is for use at once, not for keeping.
    const CatalogPayout& payout = product->payouts.front();
    if (payout.type != CatalogPayout::CURRENCY_TYPE) return nullptr;
    return &payout;
}

std::string PlainNumber(double value) { return fmt::format("{0}", value); }

}  // namespace

DonateManager& DonateManager::Instance() {
    static DonateManager instance;
    return instance;
}

bool DonateManager::CompleteDonate(const StoreProduct* product, const Zorv::Core::IAP::PurchaseStatusData& statusData) {
    try {
        GameDataManager* gameData = GameDataManager::Instance();
        if (!gameData || !gameData->playerState) {
            DebugQuor::LogError(fmt::format("DonateManager.CompleteDonate({0}): no game to credit", statusData.ProductId));
            return false;
        }
        const PlayerState& wallet = *gameData->playerState;
        // wallet refers to the live state, so the balances before the credit have to be copied
        // here, ahead of either branch that adds money.
        const auto beforeRub = static_cast<std::int64_t>(std::trunc(wallet.MoneyRUB()));
        const auto beforeGold = static_cast<std::int64_t>(std::trunc(wallet.MoneyGold()));
        const std::string& id = product ? product->definition.id : statusData.ProductId;
        // find matches the text anywhere in the id, not just at its start.
        const bool promotion = id.find(STOCK_PRODUCT_PREFIX) != std::string::npos;
        // A promotion that pays nothing now leaves the purchase unconfirmed, for a later grant or a refund.
        if (promotion && !StockManager::AddMoney4Donate()) return false;
        Currency currency = Currency::RUB;
        // A promotion has been through StockManager by now, so its amount is 0 and this class's
        // own AddMoney4Donate is skipped.
        const std::int32_t amount = promotion ? 0 : GetCurrencyRewardFromProductById(id, currency);
        if (!promotion && amount < 1) {
            DebugQuor::LogError(
                fmt::format("DonateManager.CompleteDonate({0}): the pack's payout cannot be read; nothing granted", id));
            return false;
        }
        if (!promotion) AddMoney4Donate(currency, amount);
        // Reached after the grant, so a refused purchase leaves no saved transaction.
        IAPLog::Save(statusData.TransactionId);
        const std::string& orderId = statusData.ProductReceipt.orderId;
        // The receipt's order id is preferred; with none, the transaction id stands in.
        const std::string& purchId = orderId.empty() ? statusData.TransactionId : orderId;
        // The log data reads the new balances itself, so it has to be built after the credit. A
        // missing server or analytics object skips its report and does not change the result.
        if (ServerApi* server = ServerApi::Instance())
            server->IapLog(CreateIapLogData(id, purchId, beforeRub, beforeGold), {});
        if (AnalyticsController* analytics = AnalyticsController::Instance()) analytics->DonateGameEvent(id);
        return true;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("DonateManager.CompleteDonate() | {0}", error.what()));
        return false;
    }
}

void DonateManager::AddMoney4Donate(Currency currency, std::int32_t value) {
    GameDataManager* gameData = GameDataManager::Instance();
    if (!gameData || !gameData->playerState) return;
    // The money is booked before the message, so a missing dialog costs the player no more than
    // the thanks.
    gameData->playerState->CommitBuyTrans(DONATE_TRANS_ID, currency, value, 0, false, false, true);
    if (InfoActionDialogController* dialog = InfoActionDialogController::Instance())
        dialog->ShowMessage(TextFormat::Format(LangManager::Translate(THANKS_LABEL), Singleton::Int2Str(value, true),
                                               DurationExtensions::ToDescription(currency)));
}

std::int32_t DonateManager::GetCurrencyRewardFromProductById(std::string_view id, Currency& currency) {
    // currency is set to the pack's own on success and is RUB otherwise, so a caller has to test
    // the amount before using it.
    currency = Currency::RUB;
    try {
        const CatalogPayout* payout = CurrencyPayout(id);
        if (!payout) return 0;
        const std::optional<Currency> read = CurrencyOf(payout->subtype);
        if (!read) {
            DebugQuor::LogError(fmt::format("DonateManager: the product \"{0}\" pays an unknown currency \"{1}\"", id,
                                            payout->subtype));
            return 0;
        }
        const std::optional<std::int32_t> amount = WholeAmount(payout->quantity);
        if (!amount) {
            DebugQuor::LogError(fmt::format("DonateManager: the product \"{0}\" pays {1}, not a whole amount", id,
                                            payout->quantity));
            return 0;
        }
        currency = *read;
        return *amount;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("DonateManager.GetCurrencyRewardFromProductById() | {0}", error.what()));
        return 0;
    }
}

std::int32_t DonateManager::GetRewardFromProductById(std::string_view id, std::string& subtype, bool) {
    subtype.clear();
    Currency currency = Currency::RUB;
    const std::int32_t amount = GetCurrencyRewardFromProductById(id, currency);
    if (amount == 0) return 0;
    // A nonzero amount means that the same lookup just succeeded, so its pointer is used without a
    // test. The unnamed bool parameter has no effect.
    subtype = CurrencyPayout(id)->subtype;
    return amount;
}

std::string_view DonateManager::FailureLabel(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::UserCancelled: return CANCELLED_LABEL;
        case PurchaseFailureReason::SignatureInvalid: return SIGNATURE_LABEL;
        default: return FAILED_LABEL;
    }
}

void DonateManager::DonateFailed(std::string_view productId, PurchaseFailureReason reason) {
    try {
        if (DonateStoreResponsePreloader* preloader = DonateStoreResponsePreloader::Instance()) preloader->Hide();
        // The id is cut to MAX_ID_LENGTH to bound the log line; a shorter one is logged whole.
        DebugQuor::Log(fmt::format("DonateManager.DonateFailed({0})", productId.substr(0, PurchaseController::MAX_ID_LENGTH)));
        InfoActionDialogController::ShowMessageStatic(FailureLabel(reason));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("DonateManager.DonateFailed() | {0}", error.what()));
    }
}

std::string DonateManager::StoreName() {
    switch (Singleton::Platform()) {
        case TarvPlatform::Apple: return LangManager::Translate("LBLW0447");
        case TarvPlatform::Amazon: return LangManager::Translate("LBLW0445");
        case TarvPlatform::GooglePlay: return LangManager::Translate("LBLW0446");
        // Other platforms get an empty name, which callers have to expect.
        default: return {};
    }
}

ServerApi::IapLogData DonateManager::CreateIapLogData(std::string_view productId, std::string_view purchId,
                                                      std::int64_t beforeRub, std::int64_t beforeGold) {
    ServerApi::IapLogData data;
    data.BeforeRub = std::to_string(beforeRub);
    data.BeforeGold = std::to_string(beforeGold);
    // The level and the balances after the credit are read here; without a game they keep their
    // defaults. Unlike the whole numbers passed in for before, these balances are not truncated.
    if (const GameDataManager* gameData = GameDataManager::Instance(); gameData && gameData->playerState) {
        const PlayerState& wallet = *gameData->playerState;
        data.AfterRub = PlainNumber(wallet.MoneyRUB());
        data.AfterGold = PlainNumber(wallet.MoneyGold());
        data.Level = std::to_string(wallet.Lvl());
    }
    data.PurchId = std::string(purchId);
    data.ProductId = std::string(productId);
    data.DeviceId = SettingManager::DeviceUniqueIdentifier();
    data.AppVersion = std::string(InfoPanelController::APP_VERSION);
    data.InstallDate = SettingManager::InstallDate();
    data.Platform = Singleton::GetPlatformName();
    return data;
}
