// What a won level pays: the star rewards by level, repeat and loop, the payment of a win into the wallet and its
// advert repeat.
#include <gtest/gtest.h>

#include <memory>

#include "core/Singleton.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "match3/meta/Match3DataManager.h"
#include "match3/meta/Match3RewardManager.h"
#include "tests/support/GameTest.h"

namespace {

class Match3RewardManagerTest : public joinery::testing::GameTest {
protected:
    Match3RewardManagerTest() {
        Singleton::Instance().gameDataManager = std::make_shared<GameDataManager>();
        Singleton::Instance().gameDataManager->playerState = PlayerState::Create();
    }
    PlayerState& Wallet() { return *Singleton::Instance().gameDataManager->playerState; }
    struct Balances {
        double rub, gold, rb;
    };
    Balances Now() { return {Wallet().MoneyRUB(), Wallet().MoneyGold(), Wallet().MoneyRb()}; }
};

TEST_F(Match3RewardManagerTest, AStarPaysByLevelRepeatAndLoop) {
    struct Case {
        int level, star, storedStars, loop, reward;
    };
    const Case cases[] = {
        {1, 1, 0, 0, 2100},    // 2098 raised to a multiple of 5
        {1, 1, 1, 0, 0},       // repeats on the first three levels pay nothing
        {3, 2, 3, 0, 0},
        {4, 1, 1, 0, 115},     // (2392 / 100) x 5
        {50, 1, 0, 0, 6905},
        {50, 1, 2, 0, 345},
        {25, 2, 0, 0, 10},
        {25, 2, 2, 0, 2},
        {102, 2, 0, 0, 50},
        {102, 2, 3, 0, 50},
        {5, 2, 0, 0, 5},       // the Gold factor is at least 1
        {60, 3, 0, 0, 1},
        {60, 3, 3, 0, 0},      // a repeated third star pays no Rb
        {60, 3, 0, 3, 1},      // nor does the loop raise it
        {50, 1, 0, 2, 20705},  // 3 x 6901 raised
        {25, 2, 0, 2, 30},
    };
    for (const Case& c : cases) {
        Match3DataManager::ClearSavedData();
        if (c.storedStars > 0) Match3DataManager::SetLvlStarts(c.level, c.storedStars);
        Match3DataManager::Instance().loopCounter = c.loop;
        EXPECT_EQ(Match3RewardManager::CalcReward(c.level, c.star), c.reward)
            << "level " << c.level << " star " << c.star << " stored " << c.storedStars << " loop " << c.loop;
    }
    EXPECT_EQ(Match3RewardManager::RewardAmount(0, 1), 0);
    EXPECT_EQ(Match3RewardManager::RewardAmount(10, 4), 0);
    EXPECT_EQ(Match3RewardManager::RewardAmount(10, 0), 0);
}

TEST_F(Match3RewardManagerTest, AWinPaysEachStarInItsCurrencyAndTheAdvertPaysItOnceMore) {
    const Balances before = Now();
    Match3RewardManager& rewards = Match3RewardManager::Instance();
    rewards.RewardPlayer(50, 3);
    EXPECT_EQ(rewards.LastRewardAg(), 6905);
    EXPECT_EQ(rewards.LastRewardAu(), 25);
    EXPECT_EQ(rewards.LastRewardRb(), 1);
    // Kept out of plain sight.
    EXPECT_NE(rewards.lastRewardAg, "6905");
    EXPECT_EQ(Now().rub - before.rub, 6905);
    EXPECT_EQ(Now().gold - before.gold, 25);
    EXPECT_EQ(Now().rb - before.rb, 1);

    rewards.RewardPlayerAdvert();
    EXPECT_EQ(rewards.FullRewardAg(), 2 * 6905);
    EXPECT_EQ(rewards.FullRewardAu(), 50);
    EXPECT_EQ(rewards.FullRewardRb(), 2);
    EXPECT_EQ(Now().rub - before.rub, 2 * 6905);
    EXPECT_EQ(Now().gold - before.gold, 50);
    EXPECT_EQ(Now().rb - before.rb, 2);

    // A one-star win next starts afresh: the advert doubles only its RUB.
    rewards.RewardPlayer(20, 1);
    EXPECT_EQ(rewards.FullRewardAu(), 0);
    EXPECT_EQ(rewards.FullRewardRb(), 0);
    const Balances mid = Now();
    rewards.RewardPlayerAdvert();
    EXPECT_EQ(Now().rub - mid.rub, rewards.LastRewardAg());
    EXPECT_EQ(Now().gold, mid.gold);
    EXPECT_EQ(Now().rb, mid.rb);
}

TEST_F(Match3RewardManagerTest, ReplayingAThreeStarLevelPaysTheRepeatsAndNoRbAndTheFirstLevelsNothing) {
    Match3DataManager::SetLvlStarts(50, 3);
    Match3DataManager::SetLvlStarts(2, 3);
    const Balances before = Now();
    Match3RewardManager::Instance().RewardPlayer(50, 3);
    EXPECT_EQ(Now().rub - before.rub, 345);
    EXPECT_EQ(Now().gold - before.gold, 10);  // (25 / 10) x 5
    EXPECT_EQ(Now().rb, before.rb);

    const Balances mid = Now();
    Match3RewardManager::Instance().RewardPlayer(2, 3);
    Match3RewardManager::Instance().RewardPlayerAdvert();
    EXPECT_EQ(Now().rub, mid.rub);
    EXPECT_EQ(Now().gold, mid.gold);
    EXPECT_EQ(Now().rb, mid.rb);
}

}  // namespace
