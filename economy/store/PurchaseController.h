#pragma once
// The game's one adapter to the platform's store (StoreProvider). It initialises the store with our catalogue and
// retries until it succeeds (every 5 s while offline, 1 s after a failure with a connection), runs one purchase at
// a time behind the store-wait indicator, and grants every purchase the store delivers through DonateManager. A
// delivered purchase is answered "pending" and confirmed only once it is granted, logged and saved, so a game that
// dies in between is delivered it again; one the log knows is refused as a duplicate and confirmed. On a platform
// without a store the controller is never initialised and says so once.
#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/tick/QuorTimer.h"
#include "economy/store/PurchaseCatalog.h"
#include "economy/store/PurchaseStatus.h"
#include "economy/store/StoreProvider.h"
#include "engine/object/Event.h"

namespace Zorv::Core::IAP {

class PurchaseController final : public StoreListener, public std::enable_shared_from_this<PurchaseController> {
public:
    static constexpr double OFFLINE_RETRY_SECONDS = 5.0;
    static constexpr double FAILED_RETRY_SECONDS = 1.0;
    // What the store delivers is outside input.
    static constexpr std::size_t MAX_ID_LENGTH = 256;
    static constexpr std::size_t MAX_RECEIPT_BYTES = 64 * 1024;
    static constexpr std::size_t MAX_STORE_TEXT_LENGTH = 256;

    static PurchaseController& Instance();
    // A fresh controller for the next use; ResetEconomyState calls it.
    static void ResetStatics();

    engine::Event<> OnInitialize;
    engine::Event<const PurchaseStatus&> OnPurchaseComplete;
    engine::Event<const PurchaseFailureStatus&> OnPurchaseFail;

    bool IsInitialized() const { return m_Controller.has_value(); }
    bool IsPurchaseInProcess() const { return isPurchaseInProcess; }
    // The pending retry, if any.
    const std::shared_ptr<QuorTimer>& RetryTimer() const { return timer; }
    std::optional<::InitializationFailureReason> InitializationFailureReason() const { return initializationFailure; }

    void InitUnityPurchasing();
    // Ignored while a purchase runs or before the store is initialised.
    void Purchase(std::string_view id);
    // The store's product; nullptr before initialisation or for a product the store does not list.
    const StoreProduct* GetProductById(std::string_view id) const;
    // Our catalogue's product; nullptr for an id it does not have.
    const CatalogProduct* GetProductCatalogItemById(std::string_view id);
    // The store-wait indicator gave up: the purchase no longer blocks the next one.
    void StoreWaitTimedOut() { isPurchaseInProcess = false; }

    void OnInitializeFailed(::InitializationFailureReason reason) override;
    PurchaseProcessingResult ProcessPurchase(const StorePurchase& purchase) override;
    void OnPurchaseFailed(std::string_view productId, PurchaseFailureReason reason) override;
    void OnInitialized(std::vector<StoreProduct> products) override;

    // Grants a purchase the log does not know, then confirms it; refuses and confirms one it knows.
    void PurchaseComplete(const PurchaseStatus& status);
    // Granted, logged and saved; not granted (the failure raised) when the pack cannot be read; granted but not
    // saved when the save failed, so the purchase stays unconfirmed.
    enum class Reward { NotGranted, Granted, GrantedUnsaved };
    Reward ApplyReward(const PurchaseStatusData& data);

private:
    struct StoreController {
        StoreProvider* provider = nullptr;
        std::vector<StoreProduct> products;
    };

    void ScheduleRetry(double seconds);
    void AttachPurchaseListeners();
    void Confirm(const PurchaseStatusData& data);
    const PurchaseCatalog& Catalog();

    std::optional<StoreController> m_Controller;
    // The provider asked to initialise: it delivers and confirms.
    StoreProvider* initProvider = nullptr;
    std::optional<PurchaseCatalog> _catalog;
    bool _isInitProcess = false;
    std::shared_ptr<QuorTimer> timer;
    std::optional<::InitializationFailureReason> initializationFailure;
    bool purchaseSubscriptionsComplete = false;
    bool isPurchaseInProcess = false;
    bool noStoreLogged = false;
};

}  // namespace Zorv::Core::IAP
