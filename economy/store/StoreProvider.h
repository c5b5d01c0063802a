#pragma once
// The platform's in-app store as the purchase controller sees it: initialise with our products, then report them
// back with the store's titles and prices or say why not; start a purchase by product id; deliver every completed
// purchase (again at each start while it stays unconfirmed); take the answer "pending" and a later confirmation;
// report a failed purchase with its reason. One provider is bound per platform; the desktop binds none.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/ScopedBinding.h"

enum class ProductType { Consumable, NonConsumable, Subscription };

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

// A product as the store knows it.
struct StoreProduct {
    ProductDefinition definition;
    std::string localizedTitle;
    std::string localizedPriceString;
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

enum class PurchaseProcessingResult { Complete, Pending };

// A completed purchase as the store delivers it; the order id is empty when the store's receipt has none.
struct StorePurchase {
    std::string productId;
    std::string receipt;
    std::string transactionId;
    std::string orderId;
};

class StoreListener {
public:
    virtual ~StoreListener() = default;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const StorePurchase& purchase) = 0;
    virtual void OnPurchaseFailed(std::string_view productId, PurchaseFailureReason reason) = 0;
    virtual void OnInitialized(std::vector<StoreProduct> products) = 0;
};

class StoreProvider {
public:
    using Binding = engine::ScopedBinding<StoreProvider, StoreProvider*>;

    virtual ~StoreProvider() = default;
    // The listener may be gone by the time the store answers: the provider holds it weakly.
    virtual void Initialize(std::vector<ProductDefinition> products, std::weak_ptr<StoreListener> listener) = 0;
    virtual void InitiatePurchase(std::string_view productId) = 0;
    virtual void ConfirmPendingPurchase(std::string_view productId, std::string_view transactionId) = 0;

    // The platform's store; nullptr on a platform without one.
    static StoreProvider* Current();
    [[nodiscard]] static Binding Use(StoreProvider& provider);

private:
    friend Binding;
    static void Set(StoreProvider* provider);
};
