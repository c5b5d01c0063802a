#pragma once
// The grant of a bought pack: the wallet credited with the thanks message, the purchase log entry and the purchase
// report to our server; the payout readers; the failure messages; the store's display name. It holds no state.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/utils/GameEnums.h"
#include "economy/store/PurchaseStatus.h"
#include "online/server/ServerApi.h"

class DonateManager {
public:
    static constexpr std::string_view STOCK_PRODUCT_PREFIX = "promotion";
    static constexpr std::string_view DONATE_TRANS_ID = "TR_ID_26";
    static constexpr std::string_view THANKS_LABEL = "LBLY0460";
    static constexpr std::string_view CANCELLED_LABEL = "LBLY0461";
    static constexpr std::string_view SIGNATURE_LABEL = "LBLY0462";
    static constexpr std::string_view FAILED_LABEL = "LBLY0463";

    static DonateManager& Instance();

    // Credits the pack, logs the purchase and reports it; false, with nothing credited, logged or reported, when
    // the pack's payout cannot be read or the promotion's content is not there. `product` may be none.
    bool CompleteDonate(const StoreProduct* product, const Zorv::Core::IAP::PurchaseStatusData& statusData);
    void AddMoney4Donate(Currency currency, std::int32_t value);
    // The amount of the product's first payout and its currency (RUB unless read); 0 on any problem (logged).
    std::int32_t GetCurrencyRewardFromProductById(std::string_view id, Currency& currency);
    // The amount and the payout's subtype text ("Ag", "Au", "Rb"); 0 and "" on any problem.
    std::int32_t GetRewardFromProductById(std::string_view id, std::string& subtype, bool bonus = false);
    // Hides the store-wait indicator and shows the failure's message.
    void DonateFailed(std::string_view productId, PurchaseFailureReason reason);
    static std::string_view FailureLabel(PurchaseFailureReason reason);
    static std::string StoreName();
    ServerApi::IapLogData CreateIapLogData(std::string_view productId, std::string_view purchId,
                                           std::int64_t beforeRub, std::int64_t beforeGold);
};
