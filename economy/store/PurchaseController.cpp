/*
 * Drives a store purchase from initialisation to confirmation. InitUnityPurchasing hands the
 * catalogue to the provider, which answers through OnInitialized or OnInitializeFailed; after that
 * Purchase can start a payment. The provider delivers through ProcessPurchase, and the purchase
 * then passes the duplicate check, the grant and the save before Confirm tells the provider that
 * it is finished. The completion and failure events end the wait: their listeners hide the
 * indicator and clear the flag that blocks a second purchase. Exceptions are caught and logged at
 * the entry points the provider calls.
 */
#include "economy/store/PurchaseController.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

#include "core/save/GameDataManager.h"
#include "core/tick/TimerController.h"
#include "core/utils/CoreUtils.h"
#include "core/utils/DebugQuor.h"
#include "economy/store/DonateManager.h"
#include "economy/store/IAPLog.h"
#include "engine/time/TimeSpan.h"
#include "ui/InfoActionDialogController.h"
#include "windows/store/DonateStoreResponsePreloader.h"

namespace Zorv::Core::IAP {
namespace {

// The controller has to be owned by a shared_ptr, because weak_from_this gives an empty pointer
// otherwise and neither the retry timer nor the provider could reach it.
std::shared_ptr<PurchaseController>& Slot() {
    static std::shared_ptr<PurchaseController> instance;
    return instance;
}

void HidePreloader() {
    if (DonateStoreResponsePreloader* preloader = DonateStoreResponsePreloader::Instance()) preloader->Hide();
}

// Why a delivery is refused; empty when it is within the bounds.
std::string Refusal(const StorePurchase& purchase) {
    // Lengths are compared with "greater than", so an id of exactly 256 passes and one of 257 is
    // refused.
    const auto tooLong = [](const std::string& text) { return text.size() > PurchaseController::MAX_ID_LENGTH; };
    if (tooLong(purchase.productId) || tooLong(purchase.transactionId) || tooLong(purchase.orderId))
        return fmt::format("an id longer than {0} characters", PurchaseController::MAX_ID_LENGTH);
    if (purchase.receipt.size() > PurchaseController::MAX_RECEIPT_BYTES)
        return fmt::format("a receipt of {0} bytes, more than {1}", purchase.receipt.size(),
                           PurchaseController::MAX_RECEIPT_BYTES);
    return {};
}

bool WithinBounds(const StoreProduct& product) {
    return product.definition.id.size() <= PurchaseController::MAX_ID_LENGTH &&
           product.localizedTitle.size() <= PurchaseController::MAX_STORE_TEXT_LENGTH &&
           product.localizedPriceString.size() <= PurchaseController::MAX_STORE_TEXT_LENGTH;
}

}  // namespace

PurchaseController& PurchaseController::Instance() {
    if (!Slot()) Slot() = std::make_shared<PurchaseController>();
    return *Slot();
}

void PurchaseController::ResetStatics() {
    // The timer is disposed of before the controller is released, so no retry stays scheduled for
    // a controller that is gone.
    if (Slot() && Slot()->timer) Slot()->timer->Dispose();
    Slot().reset();
}

// Loads on first use, so lookups work before the store is initialised. InitUnityPurchasing
// replaces the catalogue, which ends the life of pointers found in the earlier one.
const PurchaseCatalog& PurchaseController::Catalog() {
    if (!_catalog) _catalog = PurchaseCatalog::LoadDefault();
    return *_catalog;
}

void PurchaseController::ScheduleRetry(double seconds) {
    // Disposing of the earlier timer keeps at most one retry pending, however often a retry is
    // asked for.
    if (timer) timer->Dispose();
    // The callback holds a weak pointer because the controller owns the timer; a strong one could
    // keep both alive after ResetStatics. Locking it keeps the controller alive for the length of
    // the call.
    timer = TimerController::Timer(engine::TimeSpan::FromSeconds(seconds))
                ->Subscribe([weak = weak_from_this()] {
                    if (const auto live = weak.lock()) live->InitUnityPurchasing();
                });
}

void PurchaseController::InitUnityPurchasing() {
    try {
        // This attempt takes the place of a pending retry, including the one whose callback may be
        // running now.
        if (timer) {
            timer->Dispose();
            timer.reset();
        }
        StoreProvider* provider = StoreProvider::Current();
        if (!provider) {
            // Nothing would ever answer: no retry either.
            if (!std::exchange(noStoreLogged, true))
                DebugQuor::Log("PurchaseController: this platform has no store; nothing can be bought");
            return;
        }
        if (!CoreUtils::HasInternet()) {
            if (!IsInitialized()) ScheduleRetry(OFFLINE_RETRY_SECONDS);
            return;
        }
        // A second call while the provider is still working, or after it has succeeded, must not
        // initialise it again.
        if (IsInitialized() || _isInitProcess) return;
        // Set before Initialize, so that a provider answering within the call finds the flag set
        // and its answer clears it for good.
        _isInitProcess = true;
        _catalog = PurchaseCatalog::LoadDefault();
        std::vector<ProductDefinition> products;
        for (const CatalogProduct& product : _catalog->Products()) products.push_back(product.definition);
        // Stored before the call because OnInitialized copies it into the controller and Confirm
        // depends on it.
        initProvider = provider;
        provider->Initialize(std::move(products), weak_from_this());
    } catch (const std::exception& error) {
        // Cleared so that a later call can try again; otherwise the check above would turn each
        // one away.
        _isInitProcess = false;
        DebugQuor::LogError(fmt::format("PurchaseController.InitUnityPurchasing() | {0}", error.what()));
    }
}

// An empty list still counts as initialised, since IsInitialized asks only whether the controller
// is set. A repeated call replaces the list and invalidates pointers given out by GetProductById.
void PurchaseController::OnInitialized(std::vector<StoreProduct> products) {
    try {
        _isInitProcess = false;
        StoreController controller{initProvider, {}};
        for (StoreProduct& product : products) {
            if (!WithinBounds(product)) {
                DebugQuor::LogWarning(fmt::format(
                    "PurchaseController.OnInitialized: a product with an id or texts past {0}/{1} characters left out",
                    MAX_ID_LENGTH, MAX_STORE_TEXT_LENGTH));
                continue;
            }
            // A product the store lists but our catalogue does not have is dropped without a log
            // line.
            if (!Catalog().Find(product.definition.id)) continue;
            controller.products.push_back(std::move(product));
        }
        // Assigned before the event is raised, so listeners already see an initialised store and
        // can look up its products.
        m_Controller = std::move(controller);
        OnInitialize.Raise();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("PurchaseController.OnInitialized() | {0}", error.what()));
    }
}

void PurchaseController::OnInitializeFailed(::InitializationFailureReason reason) {
    try {
        _isInitProcess = false;
        initializationFailure = reason;
        DebugQuor::LogWarning(
            fmt::format("PurchaseController: the store failed to initialise ({0})", static_cast<int>(reason)));
        // Offline, a pending 5-second retry takes over.
        if (CoreUtils::HasInternet() && !IsInitialized()) ScheduleRetry(FAILED_RETRY_SECONDS);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("PurchaseController.OnInitializeFailed() | {0}", error.what()));
    }
}

void PurchaseController::AttachPurchaseListeners() {
    // The exchange makes this a one-time step; repeated subscriptions would show the failure
    // message once per earlier purchase. Only Purchase calls it, so a purchase delivered before
    // the first one is started in this session is still processed, but these listeners do not
    // react to it.
    if (std::exchange(purchaseSubscriptionsComplete, true)) return;
    OnPurchaseComplete.Subscribe([](const PurchaseStatus&) { HidePreloader(); });
    OnPurchaseFail.Subscribe([](const PurchaseFailureStatus&) { HidePreloader(); });
    OnPurchaseComplete.Subscribe([this](const PurchaseStatus&) { isPurchaseInProcess = false; });
    OnPurchaseFail.Subscribe([this](const PurchaseFailureStatus& status) {
        isPurchaseInProcess = false;
        // A player who cancelled knows it already and gets no message; the other reasons are shown
        // with their label.
        if (status.purchaseFailureReason != PurchaseFailureReason::UserCancelled)
            InfoActionDialogController::ShowMessageStatic(DonateManager::FailureLabel(status.purchaseFailureReason));
    });
}

void PurchaseController::Purchase(std::string_view id) {
    try {
        if (isPurchaseInProcess) return;
        if (!IsInitialized()) {
            DebugQuor::LogWarning(fmt::format("PurchaseController.Purchase({0}): the store is not initialised", id));
            return;
        }
        // Set and subscribed before the provider is called, so that an answer arriving within
        // InitiatePurchase still clears the flag and hides the indicator.
        isPurchaseInProcess = true;
        if (DonateStoreResponsePreloader* preloader = DonateStoreResponsePreloader::Instance()) preloader->Show();
        AttachPurchaseListeners();
        m_Controller->provider->InitiatePurchase(id);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("PurchaseController.Purchase() | {0}", error.what()));
    }
}

PurchaseProcessingResult PurchaseController::ProcessPurchase(const StorePurchase& purchase) {
    try {
        if (const std::string refusal = Refusal(purchase); !refusal.empty()) {
            // Left unconfirmed: the store refunds it or delivers it again.
            DebugQuor::LogError(fmt::format("PurchaseController.ProcessPurchase: refused, {0}", refusal));
            OnPurchaseFail.Raise(PurchaseFailureStatus{PurchaseFailureReason::Unknown});
            return PurchaseProcessingResult::Pending;
        }
        PurchaseStatusData data;
        data.ProductId = purchase.productId;
        data.ReceiptJson = purchase.receipt;
        data.ProductReceipt.orderId = purchase.orderId;
        // A product the store does not list leaves this field at its default, and the grant is
        // still tried.
        if (const StoreProduct* product = GetProductById(purchase.productId)) data.Product = *product;
        data.TransactionId = purchase.transactionId;
        PurchaseComplete(PurchaseStatus{std::move(data)});
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("PurchaseController.ProcessPurchase() | {0}", error.what()));
    }
    // Pending is the answer on every path, after a successful grant too: the provider learns that
    // a purchase is finished through Confirm alone.
    return PurchaseProcessingResult::Pending;
}

void PurchaseController::PurchaseComplete(const PurchaseStatus& status) {
    const PurchaseStatusData& data = status.Data;
    // The log recognises a purchase by its transaction id, so an empty id, which could not be told
    // apart later, goes the way of a duplicate.
    if (!data.TransactionId.empty() && !IAPLog::Exists(data.TransactionId)) {
        // The confirmation comes last: until then a game that dies is delivered the purchase again.
        if (ApplyReward(data) == Reward::Granted) Confirm(data);
        return;
    }
    DebugQuor::LogWarning(fmt::format("PurchaseController: {0} with the transaction id \"{1}\" refused as a duplicate",
                                      data.ProductId, data.TransactionId));
    OnPurchaseFail.Raise(PurchaseFailureStatus{PurchaseFailureReason::DuplicateTransaction});
    // A known purchase is confirmed although it is refused, because left pending it could be
    // delivered again and again.
    Confirm(data);
}

// The order matters: CompleteDonate credits and logs, then the save stores the result, and only
// then are listeners told. The caller confirms on Granted alone.
PurchaseController::Reward PurchaseController::ApplyReward(const PurchaseStatusData& data) {
    if (!DonateManager::Instance().CompleteDonate(GetProductById(data.ProductId), data)) {
        OnPurchaseFail.Raise(PurchaseFailureStatus{PurchaseFailureReason::Unknown});
        return Reward::NotGranted;
    }
    Reward reward = Reward::Granted;
    // The save has its own try because the pack is already credited: a failed save must still
    // reach the completion event, which ends the wait, while the changed result holds back the
    // confirmation.
    try {
        if (GameDataManager* gameData = GameDataManager::Instance()) gameData->Save();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("PurchaseController.ApplyReward: the save after {0} failed, left unconfirmed: {1}",
                                        data.ProductId, error.what()));
        reward = Reward::GrantedUnsaved;
    }
    OnPurchaseComplete.Raise(PurchaseStatus{data});
    return reward;
}

void PurchaseController::Confirm(const PurchaseStatusData& data) {
    // Goes through the provider asked to initialise and not through m_Controller, which is still
    // empty if a delivery comes before OnInitialized.
    if (initProvider) initProvider->ConfirmPendingPurchase(data.ProductId, data.TransactionId);
}

void PurchaseController::OnPurchaseFailed(std::string_view productId, PurchaseFailureReason reason) {
    try {
        // The id comes from the store, so the log line takes at most its first 256 characters; a
        // shorter id is used whole.
        DebugQuor::Log(fmt::format("PurchaseController: the purchase of {0} failed ({1})",
                                   productId.substr(0, MAX_ID_LENGTH), static_cast<int>(reason)));
        OnPurchaseFail.Raise(PurchaseFailureStatus{reason});
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("PurchaseController.OnPurchaseFailed() | {0}", error.what()));
    }
}

const StoreProduct* PurchaseController::GetProductById(std::string_view id) const {
    if (!m_Controller) return nullptr;
    for (const StoreProduct& product : m_Controller->products)
        if (product.definition.id == id) return &product;
    return nullptr;
}

const CatalogProduct* PurchaseController::GetProductCatalogItemById(std::string_view id) { return Catalog().Find(id); }

}  // namespace Zorv::Core::IAP
