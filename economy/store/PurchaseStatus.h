#pragma once
// What the purchase controller's events carry.
#include <optional>
#include <string>

#include "economy/store/StoreProvider.h"

namespace Zorv::Core::IAP {

// The store's receipt as read: the order id when the store gives one.
struct StoreReceipt {
    std::string orderId;
};

struct PurchaseStatusData {
    std::string ProductId;
    std::string ReceiptJson;
    StoreReceipt ProductReceipt;
    // The store's product; none when the store did not list it.
    std::optional<StoreProduct> Product;
    // The key of the purchase log.
    std::string TransactionId;
};

struct PurchaseStatus {
    PurchaseStatusData Data;
};

struct PurchaseFailureStatus {
    PurchaseFailureReason purchaseFailureReason = PurchaseFailureReason::Unknown;
};

}  // namespace Zorv::Core::IAP
