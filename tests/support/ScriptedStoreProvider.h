#pragma once
// A store played by the test: its answer to the initialisation (success with a price for each product asked,
// failure with a reason, or none), each product's purchase outcome (success with or without an order id, a failure
// reason, or no answer), purchases left open from the last run, and a redelivery of everything unconfirmed, as a
// store does at each start. It answers at once unless `answerAtOnce` is off; then AnswerPurchases plays the
// purchases asked since. Every confirmation is recorded. Header-only: it needs nothing of the game's library.
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "economy/store/StoreProvider.h"

namespace joinery::testing {

class ScriptedStoreProvider final : public StoreProvider {
public:
    enum class InitAnswer { Success, Failure, None };
    enum class Outcome { Success, Failure, None };

    struct Script {
        Outcome outcome = Outcome::Success;
        PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
        std::string orderId;
        std::string receipt = R"({"Store":"Scripted"})";
    };

    struct Confirmation {
        std::string productId;
        std::string transactionId;
        friend bool operator==(const Confirmation&, const Confirmation&) = default;
    };

    InitAnswer initAnswer = InitAnswer::Success;
    InitializationFailureReason initFailure = InitializationFailureReason::PurchasingUnavailable;
    bool answerAtOnce = true;
    // Ids the store does not list; the others get `price`.
    std::vector<std::string> unlisted;
    std::string price = "$0.99";
    std::map<std::string, Script, std::less<>> scripts;

    int initializeCalls = 0;
    std::vector<std::string> purchasesAsked;
    std::vector<Confirmation> confirmations;
    // Delivered and not confirmed yet.
    std::vector<StorePurchase> open;

    void Initialize(std::vector<ProductDefinition> products, std::weak_ptr<StoreListener> listener) override {
        ++initializeCalls;
        listener_ = std::move(listener);
        asked_ = std::move(products);
        if (initAnswer == InitAnswer::Failure) {
            if (const auto live = listener_.lock()) live->OnInitializeFailed(initFailure);
        } else if (initAnswer == InitAnswer::Success && answerAtOnce) {
            AnswerInitialize();
        }
    }
    // Lists the products asked for, then delivers what is still open.
    void AnswerInitialize() {
        std::vector<StoreProduct> listed;
        for (const ProductDefinition& product : asked_)
            if (std::find(unlisted.begin(), unlisted.end(), product.id) == unlisted.end())
                listed.push_back({product, "Pack " + product.id, price});
        if (const auto live = listener_.lock()) live->OnInitialized(std::move(listed));
        Redeliver();
    }

    void InitiatePurchase(std::string_view productId) override {
        purchasesAsked.emplace_back(productId);
        waiting_.emplace_back(productId);
        if (answerAtOnce) AnswerPurchases();
    }
    void AnswerPurchases() {
        for (const std::string& productId : std::exchange(waiting_, {})) {
            const auto found = scripts.find(productId);
            const Script script = found == scripts.end() ? Script{} : found->second;
            if (script.outcome == Outcome::Success) {
                Deliver({productId, script.receipt, "T" + std::to_string(++lastTransaction_), script.orderId});
            } else if (script.outcome == Outcome::Failure) {
                if (const auto live = listener_.lock()) live->OnPurchaseFailed(productId, script.reason);
            }
        }
    }

    // A purchase the store holds from the last run, delivered after the next initialisation.
    void LeaveOpen(StorePurchase purchase) { open.push_back(std::move(purchase)); }
    // A delivery, kept open until confirmed.
    void Deliver(StorePurchase purchase) {
        open.push_back(purchase);
        if (const auto live = listener_.lock())
            if (live->ProcessPurchase(purchase) == PurchaseProcessingResult::Complete) Forget(purchase.transactionId);
    }
    void Redeliver() {
        const auto live = listener_.lock();
        if (!live) return;
        for (const StorePurchase& purchase : std::vector<StorePurchase>(open))
            if (live->ProcessPurchase(purchase) == PurchaseProcessingResult::Complete) Forget(purchase.transactionId);
    }

    void ConfirmPendingPurchase(std::string_view productId, std::string_view transactionId) override {
        confirmations.push_back({std::string(productId), std::string(transactionId)});
        Forget(transactionId);
    }

private:
    void Forget(std::string_view transactionId) {
        std::erase_if(open, [&](const StorePurchase& purchase) { return purchase.transactionId == transactionId; });
    }

    std::weak_ptr<StoreListener> listener_;
    std::vector<ProductDefinition> asked_;
    std::vector<std::string> waiting_;
    int lastTransaction_ = 0;
};

}  // namespace joinery::testing
