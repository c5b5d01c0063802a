// The welcome-back stamps of the saved game, taken in server time.
#include <gtest/gtest.h>

#include "core/save/GameDataManager.h"
#include "tests/core/server/ServerTimeTest.h"

namespace core::testing {
namespace {

// Checks when the welcome-back stamps are written and cleared. AcceptServerNoon feeds the time
// manager a server reply, after which moving the test clock moves server time with it, so expected
// stamps are this constant plus the seconds advanced. The constant is 10:00, whatever its name
// suggests. DateTime::MinValue() marks a stamp that is not set.
const engine::DateTime ServerNoon(2024, 2, 1, 10, 0, 0);

class WelcomeBonusStampsTest : public ServerTimeTest {
protected:
    GameDataManager& gameData = *Singleton::Instance().gameDataManager;

    void AcceptServerNoon() {
        manager.ParseDateTimeStr(Reply(0));
        ASSERT_TRUE(manager.IsServerDateTimeInited());
    }
};

// Without server time the stamp stays unset. It is then taken 90 seconds in, and a second call at
// 180 seconds leaves it at 90, so the first exit counts until a bonus clears it.
TEST_F(WelcomeBonusStampsTest, TheExitStampWaitsForTheServerTimeAndKeepsAnEarlierExit) {
    gameData.welcomeBackBonusExitDT = engine::DateTime::MinValue();
    GameDataManager::SetWelcomeBonusExitDT();
    EXPECT_EQ(gameData.welcomeBackBonusExitDT, engine::DateTime::MinValue());

    AcceptServerNoon();
    clock->AdvanceSeconds(90);
    GameDataManager::SetWelcomeBonusExitDT();
    EXPECT_EQ(gameData.welcomeBackBonusExitDT, ServerNoon.AddSeconds(90));

    clock->AdvanceSeconds(90);
    GameDataManager::SetWelcomeBonusExitDT();
    EXPECT_EQ(gameData.welcomeBackBonusExitDT, ServerNoon.AddSeconds(90));
}

TEST_F(WelcomeBonusStampsTest, ABonusStampsItsCurrencyAndClearsTheExit) {
    AcceptServerNoon();
    clock->AdvanceSeconds(30);
    const engine::DateTime stamped = ServerNoon.AddSeconds(30);
    struct Case {
        Singleton::Currency currency;
        engine::DateTime GameDataManager::*field;
    };
    const Case cases[] = {
        {Singleton::Currency::RUB, &GameDataManager::welcomeBackBonusAgDT},
        {Singleton::Currency::Gold, &GameDataManager::welcomeBackBonusAuDT},
        {Singleton::Currency::Rb, &GameDataManager::welcomeBackBonusRbDT},
    };
    for (const Case& c : cases) {
        // All three stamps are emptied in each round, so one left by the previous currency cannot
        // pass for a new one; the inner loop then finds exactly one filled.
        gameData.welcomeBackBonusAgDT = gameData.welcomeBackBonusAuDT = gameData.welcomeBackBonusRbDT = {};
        gameData.welcomeBackBonusExitDT = ServerNoon;
        GameDataManager::SetWelcomeBonusDT(c.currency);
        for (const Case& other : cases)
            EXPECT_EQ(gameData.*other.field, other.field == c.field ? stamped : engine::DateTime::MinValue());
        EXPECT_EQ(gameData.welcomeBackBonusExitDT, engine::DateTime::MinValue());
    }
}

TEST_F(WelcomeBonusStampsTest, NothingHappensWithoutASavedGame) {
    AcceptServerNoon();
    Singleton::Instance().gameDataManager.reset();
    GameDataManager::SetWelcomeBonusExitDT();
    GameDataManager::SetWelcomeBonusDT(Singleton::Currency::Gold);
    // The calls must return early, not fail on the absent game and log the error.
    EXPECT_FALSE(log.Contains("GameDataManager.SetWelcome"));
}

}  // namespace
}  // namespace core::testing
