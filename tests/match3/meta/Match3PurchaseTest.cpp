// What the minigame sells for Gold: the pack table and the payment's rules.
#include <gtest/gtest.h>

#include <memory>

#include "core/Singleton.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "match3/meta/Match3DataManager.h"
#include "match3/meta/Match3Purchase.h"
#include "tests/core/settings/RemoteConfigTest.h"

namespace {

// Checks the pack table, the Gold charge and the stock that follows a paid charge. The fixture
// puts a new game record with a new PlayerState into the Singleton, because the payment takes its
// wallet from there. Tests set the balance through Wallet() and read it back after the purchase.
class Match3PurchaseTest : public core::testing::RemoteConfigTest {
protected:
    Match3PurchaseTest() {
        Singleton::Instance().gameDataManager = std::make_shared<GameDataManager>();
        Singleton::Instance().gameDataManager->playerState = PlayerState::Create();
    }
    PlayerState& Wallet() { return *Singleton::Instance().gameDataManager->playerState; }
};

TEST_F(Match3PurchaseTest, ThePacksComeFromTheRemoteValuesAndAnyOtherNumberIsOneForOne) {
    MakeManager(service);
    struct Case {
        int num, count, price;
    };
    // Packs 0 to 2 are the configured ones; 3 and -1 lie just outside the table and give one
    // booster for 1 Gold.
    for (const Case& c : {Case{0, 1, 10}, Case{1, 2, 15}, Case{2, 5, 30}, Case{3, 1, 1}, Case{-1, 1, 1}}) {
        const Match3Purchase::BoostPack pack = Match3Purchase::Pack(c.num);
        EXPECT_EQ(pack.count, c.count) << c.num;
        EXPECT_EQ(pack.price, c.price) << c.num;
    }
}

TEST_F(Match3PurchaseTest, ABalanceEqualToThePricePaysAPriceOfNothingChargesOneAndTooLittlePaysNothing) {
    struct Case {
        double balance;
        int price;
        bool paid;
        double after;
    };
    // A price below 1 is charged as 1, so 5 becomes 4 and a balance of 0 cannot pay even for a
    // price of 0. Refusal leaves the balance untouched.
    for (const Case& c : {Case{15, 15, true, 0}, Case{5, 0, true, 4}, Case{14, 15, false, 14}, Case{0, 0, false, 0}}) {
        Wallet().SetMoneyGold(c.balance);
        EXPECT_EQ(Match3Purchase::PayGold("TR_ID_M3_3", c.price), c.paid) << c.balance << " for " << c.price;
        EXPECT_EQ(Wallet().MoneyGold(), c.after) << c.balance << " for " << c.price;
    }
}

TEST_F(Match3PurchaseTest, ABoughtPackFillsTheStockOnlyWhenPaid) {
    Wallet().SetMoneyGold(30);
    EXPECT_TRUE(Match3Purchase::BuyBoost(BoostType::Bomb, 30, 5));
    EXPECT_EQ(Match3DataManager::CountBoost(BoostType::Bomb), 5);
    // The first pack used up all 30 Gold, so this one is refused and must not touch the stock.
    EXPECT_FALSE(Match3Purchase::BuyBoost(BoostType::Hand, 10, 1));
    EXPECT_EQ(Match3DataManager::CountBoost(BoostType::Hand), 0);
    EXPECT_EQ(Wallet().MoneyGold(), 0);
}

}  // namespace
