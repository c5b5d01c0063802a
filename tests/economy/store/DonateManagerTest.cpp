// The grant of a bought pack on a catalogue of the test's own: the payout readers, the report's balances and
// purchase id, and the packs that cannot be read, which are neither granted, logged, reported nor confirmed.
#include "economy/store/DonateManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "core/utils/AssetFolder.h"
#include "economy/store/IAPLog.h"
#include "engine/platform/TempFolder.h"
#include "tests/economy/store/StoreTest.h"

namespace economy::testing {
namespace {

// One product for each way a payout can read: three good currencies, then a fractional amount, an
// unknown subtype, a payout that is no currency, and no payout at all. The promotion's payout is
// well formed, yet its delivery is refused further down.
constexpr const char* Catalogue = R"({"products": [
  {"id": "t.gold", "type": "Consumable", "payouts": [{"type": "Currency", "subtype": "Au", "quantity": 50}]},
  {"id": "t.silver", "type": "Consumable", "payouts": [{"type": "Currency", "subtype": "Ag", "quantity": 1500}]},
  {"id": "t.ruby", "type": "Consumable", "payouts": [{"type": "Currency", "subtype": "Rb", "quantity": 3}]},
  {"id": "t.half", "type": "Consumable", "payouts": [{"type": "Currency", "subtype": "Au", "quantity": 250.5}]},
  {"id": "t.odd", "type": "Consumable", "payouts": [{"type": "Currency", "subtype": "Zz", "quantity": 10}]},
  {"id": "t.item", "type": "Consumable", "payouts": [{"type": "Item", "subtype": "Au", "quantity": 10}]},
  {"id": "t.none", "type": "Consumable"},
  {"id": "t.promotion.1", "type": "Consumable", "payouts": [{"type": "Currency", "subtype": "Au", "quantity": 9}]}
]})";

// The catalogue, bound before the store's pieces read it.
class OwnCatalogue {
protected:
    // The folder is created and bound by the members below before this body runs; the body then
    // only has to put the catalogue where the game looks for it.
    OwnCatalogue() {
        std::filesystem::create_directories(assets.Path() / "config");
        std::ofstream(assets.Path() / "config" / "purchase-catalog.json") << Catalogue;
    }
    engine::TempFolder assets;
    // Released before the folder it points to is deleted.
    AssetFolder::Binding assetBinding = AssetFolder::Use(assets.Path());
};

// The order of the base classes is essential: C++ constructs them as listed, so the test's
// catalogue is in place before the store fixture is built. Swapped, the store could read another
// catalogue.
class DonateManagerTest : public OwnCatalogue, public StoreTest {
protected:
    DonateManagerTest() {
        // The address and the answer to the report are set before the store is initialised, so
        // they are ready for the first delivery.
        config.SetServerNameURL(server.BaseUrl());
        server.Serve("iapLog.php", joinery::testing::AnswerWith(200, "ok"));
        Initialise();
    }
    static DonateManager& Donate() { return DonateManager::Instance(); }
};

TEST_F(DonateManagerTest, ThePayoutReadersTakeAWholeAmountOfAKnownCurrencyAndNothingElse) {
    const struct {
        const char* id;
        std::int32_t amount;
        Currency currency;
        const char* subtype;
    } cases[] = {
        {"t.gold", 50, Currency::Gold, "Au"},   {"t.silver", 1500, Currency::RUB, "Ag"},
        {"t.ruby", 3, Currency::Rb, "Rb"},      {"t.half", 0, Currency::RUB, ""},
        {"t.odd", 0, Currency::RUB, ""},        {"t.item", 0, Currency::RUB, ""},
        {"t.none", 0, Currency::RUB, ""},       {"t.unknown", 0, Currency::RUB, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Both outputs start with values no failing case expects, a ruby currency and a stale
        // subtype. A refused product must reset them to silver and to an empty text, not leave
        // them as they were.
        Currency currency = Currency::Rb;
        // An amount has to be whole: 250.5 is refused with 0 and not rounded down to 250.
        EXPECT_EQ(Donate().GetCurrencyRewardFromProductById(c.id, currency), c.amount);
        EXPECT_EQ(currency, c.currency);
        std::string subtype = "stale";
        EXPECT_EQ(Donate().GetRewardFromProductById(c.id, subtype), c.amount);
        EXPECT_EQ(subtype, c.subtype);
    }
}

TEST_F(DonateManagerTest, TheReportCarriesTheBalancesAroundTheGrantAndTheOrderIdWhenThereIsOne) {
    wallet.SetMoneyGold(10.0);
    wallet.SetMoneyRUB(2000.0);
    store.Deliver({"t.gold", "{}", "T-1", "GPA.1234"});
    // The second pack starts from what the first left behind: 10 gold and 50 make 60, which is the
    // gold before the silver pack, and 2000 silver and 1500 make 3500.
    store.Deliver({"t.silver", "{}", "T-2", ""});
    ASSERT_TRUE(FramesUntil([&] { return server.Requests("iapLog.php").size() == 2; }));
    // The two requests may arrive in either order.
    auto reports = server.Requests("iapLog.php");
    if (reports[0].Field("ProductId") != "t.gold") std::swap(reports[0], reports[1]);
    const joinery::testing::FakeRequest& gold = reports[0];
    const joinery::testing::FakeRequest& silver = reports[1];
    EXPECT_EQ(gold.Field("BeforeGold"), "10");
    EXPECT_EQ(gold.Field("AfterGold"), "60");
    EXPECT_EQ(gold.Field("BeforeRub"), "2000");
    EXPECT_EQ(gold.Field("PurchId"), "GPA.1234");
    EXPECT_EQ(silver.Field("ProductId"), "t.silver");
    EXPECT_EQ(silver.Field("BeforeGold"), "60");
    EXPECT_EQ(silver.Field("BeforeRub"), "2000");
    EXPECT_EQ(silver.Field("AfterRub"), "3500");
    // Delivered without an order id, so the transaction id takes its place; the gold pack above
    // has both and reports the order id.
    EXPECT_EQ(silver.Field("PurchId"), "T-2");
    EXPECT_EQ(silver.Field("Level"), "1");
    EXPECT_EQ(store.confirmations.size(), 2u);
}

TEST_F(DonateManagerTest, APackThatCannotBeReadIsNeitherGrantedLoggedReportedNorConfirmed) {
    std::vector<PurchaseFailureReason> failures;
    Controller().OnPurchaseFail.Subscribe(
        [&](const Zorv::Core::IAP::PurchaseFailureStatus& status) { failures.push_back(status.purchaseFailureReason); });
    // Each differs in why it is refused, including an id the catalogue does not hold, but all must
    // end the same way.
    const std::vector<std::string> packs{"t.half", "t.odd", "t.item", "t.none", "t.unknown", "t.promotion.1"};
    for (const std::string& id : packs) store.Deliver({id, "{}", "T-" + id, ""});
    // Reports travel outside the frame that sends them, so half a second passes before their
    // absence is checked; testing at once could miss a late one.
    Seconds(0.5);
    EXPECT_EQ(wallet.MoneyGold(), 0.0);
    EXPECT_EQ(wallet.MoneyRUB(), 0.0);
    EXPECT_EQ(gameData->iapLog->Count(), 0);
    EXPECT_TRUE(store.confirmations.empty());
    // An unconfirmed purchase stays open at the store, so the buyer's money is not taken for a
    // pack that was never granted.
    EXPECT_EQ(store.open.size(), packs.size()) << "left for the store to deliver again or refund";
    // Listeners hear of every refused pack exactly once, each with the same reason.
    EXPECT_EQ(failures, std::vector<PurchaseFailureReason>(packs.size(), PurchaseFailureReason::Unknown));
    EXPECT_TRUE(server.Requests("iapLog.php").empty());
    EXPECT_TRUE(log.Contains("cannot be read"));
}

}  // namespace
}  // namespace economy::testing
