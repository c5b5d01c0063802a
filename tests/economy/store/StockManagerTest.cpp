// Promotions against the scripted store: on between the remote start and end instants and only while every
// remote value is there, the grant of a bought promotion with its message and counter, the limit that closes the
// window and hides the button, and a promotion that pays nothing left unconfirmed.
#include "economy/store/StockManager.h"

#include <gtest/gtest.h>

#include <string>

#include "core/lang/DurationExtensions.h"
#include "core/lang/LangManager.h"
#include "core/utils/TextFormat.h"
#include "tests/economy/store/StoreTest.h"
#include "windows/store/StockWindowController.h"

namespace economy::testing {
namespace {

// Sets up one promotion from remote values and follows it from being offered to being granted.
// StockIsActive weighs the remote values against the device clock, and Process carries the answer
// over to the store button. A purchase goes through the purchase controller, whose delivery pays
// out the amounts in the remote values, shows the message and raises the counter kept under the
// promotion's id. Tests that buy call Initialise first, and change a remote value before or after
// it depending on what they check.
constexpr const char* Promotion = "joinery.promotion.pack";

engine::DateTime At(int day, int hour, int minute, int second) {
    return engine::DateTime(2024, 6, day, hour, minute, second, 0, engine::DateTimeKind::Utc);
}

class StockManagerTest : public StoreTest {
protected:
    StockManagerTest() {
        SetUpValues(config);
        stock.stockButtonGO = button;
        // Starts hidden, so a visible button later proves that Process turned it on.
        button.SetActive(false);
        // Noon on 3 June lies inside the promotion's dates, so tests that leave the clock alone
        // start with it on.
        clock->SetDeviceTime(At(3, 12, 0, 0));
    }
    // A promotion of 40 Gold from 1 to 8 June 2024, no limit.
    static void SetUpValues(RemoteConfigManager& c) {
        c.SetStockEnabled(true);
        c.SetStockPlatformId(0);
        c.SetStockGoldValue(40);
        c.SetStockRubValue(0);
        c.SetStockQtyAivailable(0);
        c.SetStockId("june-2024");
        c.SetStockProductId(Promotion);
        c.SetStockOldPriceProductId(std::string(GoldPack));
        // Dates are written day first, so this is 1 June. The same instant written year first
        // counts as unreadable and keeps the promotion off.
        c.SetStockStartDateTime("01.06.2024 00:00:00");
        c.SetStockEndDateTime("08.06.2024 00:00:00");
    }
    // The promotion bought through the store, the frames of its grant run.
    void Buy() {
        Controller().Purchase(Promotion);
        Seconds(0.5);
    }
    // The label has three places: the gold, the joining word and the RUB. A promotion paying one
    // currency leaves the joining word and the other amount empty.
    static std::string GrantMessage(const std::string& gold, const std::string& both, const std::string& rub) {
        return TextFormat::Format(LangManager::Translate(StockManager::GRANT_LABEL), gold, both, rub);
    }

    StockManager& stock = services.AddComponent<StockManager>();
    engine::GameObject& button = engine::GameObject::Create("StockButton");
};

TEST_F(StockManagerTest, ThePromotionIsOnFromItsStartInstantUntilItsEndInstant) {
    // The start belongs to the promotion and the end does not: 1 June 00:00:00 is on, 7 June
    // 23:59:59 is still on, and 8 June 00:00:00 is off.
    const struct {
        engine::DateTime now;
        bool on;
    } cases[] = {
        {At(1, 0, 0, 0).AddSeconds(-1), false}, {At(1, 0, 0, 0), true},   {At(4, 15, 30, 0), true},
        {At(8, 0, 0, 0).AddSeconds(-1), true},  {At(8, 0, 0, 0), false},  {At(20, 0, 0, 0), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.now.Ticks());
        clock->SetDeviceTime(c.now);
        EXPECT_EQ(stock.StockIsActive(), c.on);
        stock.Process();
        EXPECT_EQ(button.ActiveSelf(), c.on);
    }
}

TEST_F(StockManagerTest, AnyRemoteValueMissingOrPayingNothingKeepsThePromotionOff) {
    // Shows that the untouched values are good, so each refusal below comes from the one change
    // made.
    ASSERT_TRUE(stock.StockIsActive());
    const struct {
        const char* name;
        void (*change)(RemoteConfigManager&);
    } cases[] = {
        {"switched off", [](RemoteConfigManager& c) { c.SetStockEnabled(false); }},
        {"platform -1", [](RemoteConfigManager& c) { c.SetStockPlatformId(-1); }},
        {"platform 2", [](RemoteConfigManager& c) { c.SetStockPlatformId(2); }},
        {"pays nothing", [](RemoteConfigManager& c) { c.SetStockGoldValue(0); }},
        {"pays below zero", [](RemoteConfigManager& c) { c.SetStockGoldValue(-5); }},
        {"no old price", [](RemoteConfigManager& c) { c.SetStockOldPriceProductId(std::string()); }},
        {"no product", [](RemoteConfigManager& c) { c.SetStockProductId(""); }},
        {"no id", [](RemoteConfigManager& c) { c.SetStockId(""); }},
        {"a negative limit", [](RemoteConfigManager& c) { c.SetStockQtyAivailable(-1); }},
        {"an end before the start", [](RemoteConfigManager& c) { c.SetStockEndDateTime("31.05.2024 00:00:00"); }},
        {"an unreadable start", [](RemoteConfigManager& c) { c.SetStockStartDateTime("2024-06-01 00:00:00"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every value is put back before the change, so no case inherits the fault of the one
        // before.
        SetUpValues(config);
        c.change(config);
        EXPECT_FALSE(stock.StockIsActive());
    }
}

TEST_F(StockManagerTest, ABoughtPromotionGrantsItsGoldWithTheGoldPartOfTheMessageAndCounts) {
    Initialise();
    Buy();
    EXPECT_EQ(wallet.MoneyGold(), 40.0);
    EXPECT_EQ(wallet.MoneyRUB(), 0.0);
    EXPECT_EQ(Message(), GrantMessage("40 " + DurationExtensions::ToDescription(Currency::Gold), "", ""));
    EXPECT_EQ(StockManager::PurchCounter("june-2024"), 1);
    EXPECT_TRUE(store.open.empty()) << "confirmed";
    // A limit of 0 means no limit, so the counter text is empty although one purchase was counted.
    EXPECT_EQ(StockManager::GetPurchCounterStr(), "") << "no limit, no counter";
}

TEST_F(StockManagerTest, BothCurrenciesAreJoinedByTheAndText) {
    config.SetStockRubValue(12000);
    Initialise();
    Buy();
    EXPECT_EQ(wallet.MoneyRUB(), 12000.0);
    EXPECT_EQ(Message(), GrantMessage("40 " + DurationExtensions::ToDescription(Currency::Gold),
                                      LangManager::Translate(StockManager::AND_LABEL),
                                      Singleton::Int2Str(12000, true) + " " +
                                          DurationExtensions::ToDescription(Currency::RUB)));
}

TEST_F(StockManagerTest, WithALimitOfOneTheWindowClosesAndTheButtonHidesOnTheNextTick) {
    config.SetStockQtyAivailable(1);
    Initialise();
    // The button follows the promotion only when Process runs, so it has to run once before the
    // button can be seen.
    stock.Process();
    ASSERT_TRUE(button.ActiveSelf());
    StockWindowController& window = *StockWindowController::Instance();
    window.ShowStockWindow();
    Seconds(0.5);
    ASSERT_TRUE(window.IsActive());
    EXPECT_EQ(StockManager::GetPurchCounterStr(), "0/1");
    Buy();
    EXPECT_FALSE(window.IsActive());
    EXPECT_EQ(StockManager::GetPurchCounterStr(), "1/1");
    // The grant closes the window itself but leaves the button as it was; the Process call below
    // finds the limit reached, 1 of 1, and hides it.
    EXPECT_TRUE(button.ActiveSelf());
    stock.Process();
    EXPECT_FALSE(button.ActiveSelf());
}

TEST_F(StockManagerTest, APromotionPayingNothingNowIsNeitherGrantedNorCountedAndStaysUnconfirmed) {
    Initialise();
    // Changed after the store is ready and before the purchase, so the grant has to go by the
    // amount at delivery and not an earlier one.
    config.SetStockGoldValue(0);
    Buy();
    EXPECT_EQ(wallet.MoneyGold(), 0.0);
    EXPECT_EQ(StockManager::PurchCounter("june-2024"), 0);
    // Left open in the store, the purchase is not lost and can still be delivered later.
    EXPECT_EQ(store.open.size(), 1u);
    EXPECT_TRUE(store.confirmations.empty());
}

TEST_F(StockManagerTest, TheWindowTakesTheStoresTitleBeforeItsBracketAndSaysWhenTheStoreIsNotReady) {
    // The cut falls right at the bracket, so the space before it stays in the title.
    EXPECT_EQ(StockWindowController::CutTitle("Gold bundle (Joinery)"), "Gold bundle ");
    EXPECT_EQ(StockWindowController::CutTitle("Gold bundle"), "Gold bundle");
    StockWindowController& window = *StockWindowController::Instance();
    // Initialise was not called here, so the store has no product to show, and the window gives
    // way to the message.
    window.ShowStockWindow();
    Seconds(0.5);
    EXPECT_FALSE(window.IsActive());
    EXPECT_EQ(Message(), LangManager::Translate(StockWindowController::NOT_READY_LABEL));
}

}  // namespace
}  // namespace economy::testing
