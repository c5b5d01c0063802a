// The purchase controller against the scripted store: the initialisation and its retries, one purchase at a time
// behind the wait indicator, what each outcome shows, the grant before the confirmation, and the duplicate guard.
#include "economy/store/PurchaseController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/lang/DurationExtensions.h"
#include "core/lang/LangManager.h"
#include "core/utils/CoreUtils.h"
#include "core/utils/TextFormat.h"
#include "economy/store/IAPLog.h"
#include "engine/prefs/Preferences.h"
#include "tests/economy/store/StoreTest.h"

namespace economy::testing {
namespace {

using Script = joinery::testing::ScriptedStoreProvider::Script;
using Outcome = joinery::testing::ScriptedStoreProvider::Outcome;
using InitAnswer = joinery::testing::ScriptedStoreProvider::InitAnswer;

// Runs the purchase controller against a scripted store that can answer at once, late or with a
// chosen failure. A test usually initialises first, then starts a purchase or has the store
// deliver one, and reads the outcome from the wallet, the dialog, the log and the store's own
// lists of requests, open purchases and confirmations. The online state is a stored preference,
// which this function sets before the controller looks at it. Time moves only by the frames a test
// runs, so retries and the time-out can be placed to within a frame.
void SetOnline(bool online) {
    engine::Preferences::SetInt(Zorv::Core::CoreUtils::HAS_INTERNET_PREFS_NAME, online ? 1 : 0);
}

class PurchaseControllerTest : public StoreTest {};

TEST_F(PurchaseControllerTest, AnOfflineStartRetriesEveryFiveSecondsAndAFailedOneAfterASecond) {
    SetOnline(false);
    Initialise();
    Seconds(9.0);
    EXPECT_EQ(store.initializeCalls, 0) << "offline, each retry only schedules the next";
    // Just after a retry the next one is five seconds off (a frame either way).
    const QuorTimer* pending = Controller().RetryTimer().get();
    ASSERT_NE(pending, nullptr);
    // A retry replaces the timer, so a changed pointer marks the moment one has just run. Sixty
    // frames are six seconds, enough for a five-second wait to end. The old pointer is only
    // compared and never followed, as its timer may be gone.
    for (int frame = 0; frame < 60 && Controller().RetryTimer().get() == pending; ++frame) Step(0.1f);
    ASSERT_NE(Controller().RetryTimer().get(), pending);

    SetOnline(true);
    store.initAnswer = InitAnswer::Failure;
    // 4.7 seconds stay short of the five-second retry, and up to four more frames reach 5.1, which
    // leaves room for a frame of rounding.
    Seconds(4.7);
    EXPECT_EQ(store.initializeCalls, 0);
    for (int frame = 0; frame < 4 && store.initializeCalls == 0; ++frame) Step(0.1f);
    ASSERT_EQ(store.initializeCalls, 1);
    EXPECT_FALSE(Controller().IsInitialized());
    EXPECT_EQ(Controller().InitializationFailureReason(), InitializationFailureReason::PurchasingUnavailable);
    // After a failed answer the wait is one second: nothing at 0.7, and the second call has come
    // by 1.1.
    Seconds(0.7);
    EXPECT_EQ(store.initializeCalls, 1);
    store.initAnswer = InitAnswer::Success;
    Seconds(0.4);
    EXPECT_EQ(store.initializeCalls, 2);
    EXPECT_TRUE(Controller().IsInitialized());
    // Longer than either retry delay, so a timer still running would show as a third call.
    Seconds(6.0);
    EXPECT_EQ(store.initializeCalls, 2) << "initialised, nothing retries";
}

TEST_F(PurchaseControllerTest, ACallWhileInitialisingOrAfterSuccessChangesNothing) {
    // Holding back the answer keeps the first initialisation running while the second call
    // arrives; the third call comes after success.
    store.answerAtOnce = false;
    Initialise();
    Initialise();
    EXPECT_EQ(store.initializeCalls, 1);
    EXPECT_FALSE(Controller().IsInitialized());
    store.AnswerInitialize();
    Initialise();
    EXPECT_EQ(store.initializeCalls, 1);
    EXPECT_TRUE(Controller().IsInitialized());
    EXPECT_EQ(Controller().RetryTimer(), nullptr);
}

TEST_F(PurchaseControllerTest, APurchaseLeftOpenLastRunIsGrantedAtStartWithoutAPurchaseOrAFailure) {
    // Has to be in the store before Initialise, because open purchases are handed over at the
    // start.
    store.LeaveOpen({GoldPack, "{}", "T-last-run", ""});
    Initialise();
    EXPECT_EQ(wallet.MoneyGold(), GoldPackAmount);
    // Nothing was asked of the store, so the gold can only have come from the delivery.
    EXPECT_TRUE(store.purchasesAsked.empty());
    EXPECT_FALSE(Waiting());
    EXPECT_TRUE(store.open.empty()) << "confirmed";
    EXPECT_TRUE(IAPLog::Exists("T-last-run"));
    EXPECT_NE(Message(), LangManager::Translate("LBLY0463"));
}

TEST_F(PurchaseControllerTest, EachFailureClearsTheRunningPurchaseAndOnlyACancelIsSilent) {
    Initialise();
    // A null message means that the dialog stays closed, which Message() reports as an empty
    // string.
    const struct {
        PurchaseFailureReason reason;
        const char* message;
    } cases[] = {
        {PurchaseFailureReason::UserCancelled, nullptr},
        {PurchaseFailureReason::SignatureInvalid, "LBLY0462"},
        {PurchaseFailureReason::PaymentDeclined, "LBLY0463"},
        {PurchaseFailureReason::ProductUnavailable, "LBLY0463"},
        {PurchaseFailureReason::Unknown, "LBLY0463"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.reason));
        Script failing;
        failing.outcome = Outcome::Failure;
        failing.reason = c.reason;
        store.scripts[GoldPack] = failing;
        Controller().Purchase(GoldPack);
        Step(0.0f);
        EXPECT_FALSE(Controller().IsPurchaseInProcess());
        EXPECT_FALSE(Waiting());
        EXPECT_EQ(Message(), c.message ? LangManager::Translate(c.message) : std::string());
        EXPECT_EQ(wallet.MoneyGold(), 0.0);
        EXPECT_TRUE(store.confirmations.empty());
        // An open dialog would carry this case's text into the next one, where a silent cancel
        // expects none.
        if (dialog->IsActive()) dialog->CloseWindow();
        Seconds(1.0);
    }
}

TEST_F(PurchaseControllerTest, ASecondPurchaseBeforeTheAnswerIsIgnoredUntilTheIndicatorGivesUp) {
    Initialise();
    store.answerAtOnce = false;
    Controller().Purchase(GoldPack);
    Step(0.0f);
    EXPECT_TRUE(Waiting());
    Controller().Purchase("joinery.gold.large");
    // The second product is dropped and not queued: only the first request reached the store.
    EXPECT_EQ(store.purchasesAsked, std::vector<std::string>{GoldPack});

    // A store that never answers: the indicator says so and the next purchase goes ahead.
    Seconds(DonateStoreResponsePreloader::TIME_OUT_CONNECT + 0.5);
    EXPECT_FALSE(Waiting());
    // The space at the end is part of the text shown, so the comparison needs it.
    EXPECT_EQ(Message(), LangManager::Translate(DonateWindowController::NOT_RESPOND_LABEL) + " ");
    EXPECT_FALSE(Controller().IsPurchaseInProcess());
    dialog->CloseWindow();
    Controller().Purchase("joinery.gold.large");
    EXPECT_EQ(store.purchasesAsked.size(), 2u);

    // Both answers arrive late, and each is granted as any delivery.
    store.AnswerPurchases();
    // The time-out only frees the controller for the next purchase; it does not cancel the first.
    // The late answers pay 50 and 500, 550 in all.
    EXPECT_EQ(wallet.MoneyGold(), GoldPackAmount + 500.0);
    EXPECT_EQ(store.confirmations.size(), 2u);
}

TEST_F(PurchaseControllerTest, AGrantIsSavedBeforeItsConfirmationAndADeliveryAgainIsRefusedButConfirmed) {
    Initialise();
    bool savedFirst = false;
    Controller().OnPurchaseComplete.Subscribe([&](const auto&) {
        // Checked inside the event, the one point where the order shows: the save file is there
        // and no confirmation has gone out. Were the confirmation first, a stop in between could
        // lose a paid purchase, as the store would regard it as finished.
        savedFirst = std::filesystem::exists(gameData->FullDataFileName()) && store.confirmations.empty();
    });
    std::vector<PurchaseFailureReason> failures;
    Controller().OnPurchaseFail.Subscribe(
        [&](const Zorv::Core::IAP::PurchaseFailureStatus& status) { failures.push_back(status.purchaseFailureReason); });
    Controller().Purchase(GoldPack);
    EXPECT_TRUE(savedFirst) << "granted, logged and saved before the store hears of it";
    ASSERT_EQ(store.confirmations.size(), 1u);
    const std::string transaction = store.confirmations.front().transactionId;
    EXPECT_TRUE(gameData->iapLog->CheckExists(transaction));
    EXPECT_EQ(Message(), TextFormat::Format(LangManager::Translate("LBLY0460"), "50",
                                            DurationExtensions::ToDescription(Currency::Gold)));

    // Turned off to show that the duplicate guard does not depend on this switch.
    config.SetUseIAPListener(false);
    store.Deliver({GoldPack, "{}", transaction, ""});
    // A delivery with an empty transaction id cannot be told from an earlier one and is refused as
    // a duplicate too.
    store.Deliver({GoldPack, "{}", "", ""});
    EXPECT_EQ(wallet.MoneyGold(), GoldPackAmount);
    EXPECT_EQ(failures, (std::vector<PurchaseFailureReason>{PurchaseFailureReason::DuplicateTransaction,
                                                             PurchaseFailureReason::DuplicateTransaction}));
    // One for the grant and one for each refused delivery. Confirming a duplicate pays nothing but
    // closes it, so the store has no reason to send it again.
    EXPECT_EQ(store.confirmations.size(), 3u);
    EXPECT_TRUE(store.open.empty());
}

TEST_F(PurchaseControllerTest, ADeliveryPastItsBoundsIsRefusedAndLeftOpen) {
    Initialise();
    // Each case breaks a single bound: 257 characters for an id, or 65537 for the receipt, with
    // the other fields kept short.
    const struct {
        const char* what;
        StorePurchase purchase;
    } cases[] = {
        {"product id", {std::string(257, 'p'), "{}", "T1", ""}},
        {"transaction id", {GoldPack, "{}", std::string(257, 't'), ""}},
        {"order id", {GoldPack, "{}", "T2", std::string(257, 'o')}},
        {"receipt", {GoldPack, std::string(64 * 1024 + 1, 'r'), "T3", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        store.Deliver(c.purchase);
        EXPECT_EQ(wallet.MoneyGold(), 0.0);
        EXPECT_TRUE(store.confirmations.empty());
    }
    // Unlike duplicates, these are never confirmed, so all four stay open in the store, and none
    // of their ids enters the log.
    EXPECT_EQ(store.open.size(), 4u);
    EXPECT_EQ(gameData->iapLog->Count(), 0);
}

}  // namespace
}  // namespace economy::testing
