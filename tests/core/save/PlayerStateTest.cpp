// The wallet: transactions with their sign rule, balances in their scrambled form, experience and levels, the
// level-15 time stamp, the experience event and the acceleration spending.
#include "core/save/PlayerState.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/lang/SystemLanguage.h"
#include "core/settings/SettingManager.h"
#include "tests/core/save/GameDataTest.h"

namespace core::testing {
namespace {

using Currency = Singleton::Currency;
// The last threshold in the table. Levels past 49 go on using it, so level 50 needs this same
// amount and GetExp4LvlUp(1000) returns it too.
constexpr std::int32_t LVL_49_THRESHOLD = 55'000'000;

// OnAddExp is a static event shared by all wallets, so the handler checks that the sender is the
// fixture's own wallet before a count is believed. The tests read expEvents to tell how often a
// change was announced.
class PlayerStateTest : public GameDataTest {
protected:
    PlayerStateTest() {
        PlayerState::OnAddExp.Subscribe([this](PlayerState& sender, const EventArgsCommon&) {
            EXPECT_EQ(&sender, &wallet);
            ++expEvents;
        });
    }

    // Puts the wallet straight into a state without raising the experience event, so expEvents
    // counts just what the call under test raises.
    void SetLevel(std::int32_t lvl, std::int32_t experience) {
        wallet.SetLvl(lvl);
        wallet.SetExperience(experience);
    }

    int expEvents = 0;
};

// One call of CommitBuyTrans: `start` is the balance before it, `committed` the result it must
// return and `balance` what the currency must hold afterwards.
struct TransCase {
    const char* name;
    Currency currency;
    double start;
    double difference;
    bool isDebt;
    bool checkAmount;
    bool committed;
    double balance;
};

// With checkAmount on, a spend must be below zero and a gain zero or more, so zero passes as a
// gain but not as a spend; with it off, either sign goes through. The new balance is cut to whole
// units after the sum: 10 - 2.5 = 7.5 is stored as 7. A balance may go below zero. The 16'777'216
// case is 2^24, where a float could no longer tell one unit more, so the arithmetic has to stay in
// double.
TEST_F(PlayerStateTest, CommitBuyTransAppliesTheSignRule) {
    const std::vector<TransCase> cases = {
        {"spend of 10 Gold", Currency::Gold, 25, -10, true, true, true, 15},
        {"spend passed as a gain", Currency::Gold, 25, -10, false, true, false, 25},
        {"gain passed as a spend", Currency::Gold, 25, 10, true, true, false, 25},
        {"spend passed as a gain, unchecked", Currency::Gold, 25, -10, false, false, true, 15},
        {"gain passed as a spend, unchecked", Currency::Gold, 25, 10, true, false, true, 35},
        {"zero as a spend", Currency::RUB, 25, 0, true, true, false, 25},
        {"zero as a gain", Currency::RUB, 25, 0, false, true, true, 25},
        {"zero as a spend, unchecked", Currency::RUB, 25, 0, true, false, true, 25},
        {"fractional spend truncates the result", Currency::Rb, 10, -2.5, true, true, true, 7},
        {"fractional gain truncates the result", Currency::Rb, 10, 2.5, false, true, true, 12},
        {"spend larger than the balance", Currency::RUB, 25, -40, true, true, true, -15},
        {"debt deepens", Currency::RUB, -15, -5, true, true, true, -20},
        {"amount past float precision", Currency::RUB, 16'777'216, 1, false, true, true, 16'777'217},
        {"large balance keeps its units", Currency::RUB, 9'000'000'000'000, -1, true, true, true,
         8'999'999'999'999},
    };
    for (const TransCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All three balances start at zero, so SetDifMoneyValue, which adds to a balance, leaves
        // exactly `start` in the tested one. The sum checked at the end then equals that one
        // balance unless another currency changed.
        wallet.SetMoneyRUB(0);
        wallet.SetMoneyGold(0);
        wallet.SetMoneyRb(0);
        wallet.SetDifMoneyValue(c.currency, c.start);
        EXPECT_EQ(wallet.CommitBuyTrans("TR_ID_1", c.currency, c.difference, 0, true, c.isDebt, c.checkAmount),
                  c.committed);
        EXPECT_EQ(wallet.GetMoneyValue(c.currency), c.balance);
        EXPECT_EQ(wallet.MoneyRUB() + wallet.MoneyGold() + wallet.MoneyRb(), c.balance) << "another balance moved";
    }
}

// The difference is positive but passed as a spend, so it is refused. The 10 experience would have
// lifted the wallet to level 2 (20 + 10 passes the 26 that level 1 needs), so the unchanged level
// shows that a refusal drops the experience as well as the money.
TEST_F(PlayerStateTest, ARefusedTransactionChangesNothingAndIsLogged) {
    SettingManager::SetCurrentLanguage(static_cast<std::int32_t>(SystemLanguage::English));
    SettingManager::SetRatingGuid("rating-guid-1");
    SetLevel(1, 20);
    wallet.SetMoneyRUB(25);
    EXPECT_FALSE(wallet.CommitBuyTrans("TR_ID_18", Currency::RUB, 10, 10, true, true, true));
    EXPECT_EQ(wallet.MoneyRUB(), 25);
    EXPECT_EQ(wallet.Lvl(), 1);
    EXPECT_EQ(wallet.Experience(), 20);
    EXPECT_EQ(expEvents, 0);
    EXPECT_TRUE(log.Contains("PlayerStateCommitBuyTrans TR_ID_18"));
    // The currency by its translated name (English "Silver" for RUB), and the player's leaderboard id.
    EXPECT_TRUE(log.Contains(
        "_currency = Silver, _difference = 10, _expValue = 10, _isDebt = true, ratingGuid = rating-guid-1"));
}

// NaN compares false with every number, so a sign comparison alone cannot be relied on to stop it.
// The refusal must hold even with checkAmount off, because one such sum would leave the balance
// without a usable value.
TEST_F(PlayerStateTest, AnAmountThatIsNotFiniteIsRefusedCheckedOrNot) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    SetLevel(1, 20);
    wallet.SetMoneyRUB(1'000'000);
    for (const double difference : {nan, -nan, inf, -inf}) {
        for (const bool isDebt : {true, false}) {
            for (const bool checkAmount : {true, false}) {
                SCOPED_TRACE(::testing::Message() << difference << " isDebt " << isDebt << " check " << checkAmount);
                // Cleared for each combination, so the entry looked for below must come from this
                // very call.
                log.entries.clear();
                EXPECT_FALSE(wallet.CommitBuyTrans("TR_ID_3", Currency::RUB, difference, 10, true, isDebt,
                                                   checkAmount));
                EXPECT_EQ(wallet.MoneyRUB(), 1'000'000);
                EXPECT_EQ(wallet.Experience(), 20);
                EXPECT_TRUE(log.Contains("PlayerStateCommitBuyTrans TR_ID_3"));
            }
        }
    }
    EXPECT_EQ(expEvents, 0);
}

// The first call brings 20 + 10 = 30 experience against a threshold of 26: level 2 is reached and
// the 4 left over are dropped. The second call adds no experience and still raises the event, so
// listeners hear of every committed transaction here.
TEST_F(PlayerStateTest, ACommittedTransactionAddsItsExperienceAndAlwaysRaisesTheEvent) {
    SetLevel(1, 20);
    wallet.CommitBuyTrans("TR_ID_2", Currency::RUB, 100, 10, false, false, true);
    EXPECT_EQ(wallet.Lvl(), 2);
    EXPECT_EQ(expEvents, 1);
    wallet.CommitBuyTrans("TR_ID_2", Currency::RUB, 100, 0, false, false, true);
    EXPECT_EQ(expEvents, 2);
    EXPECT_EQ(wallet.Experience(), 0);
}

// The value 7 is cast in from outside the known currencies. Reading, changing and recording
// spending each return or leave zero and write one log entry, which makes the three entries
// counted below.
TEST_F(PlayerStateTest, AnUnknownCurrencyChangesNothingAndIsLogged) {
    const auto unknown = static_cast<Currency>(7);
    const double rub = wallet.MoneyRUB();
    EXPECT_EQ(wallet.GetMoneyValue(unknown), 0);
    EXPECT_EQ(wallet.SetDifMoneyValue(unknown, 50), 0);
    wallet.AddEfficiency(unknown, 50);
    EXPECT_EQ(wallet.MoneyRUB(), rub);
    EXPECT_EQ(wallet.TotalEfficiency(), 0);
    EXPECT_EQ(log.entries.size(), 3u);
    EXPECT_TRUE(log.Contains("Неизвестная валюта 7"));
}

// The stored text may hold no decimal digit, whatever the balance. As doubles the two extreme
// values round to 2^63 and -2^63, so the comparison is with the rounded value, and the write has
// to cope with a double one above the largest int64.
TEST_F(PlayerStateTest, BalancesAreStoredScrambledAndReadBack) {
    const std::vector<std::int64_t> values = {0, 7, -42, 1'234'567'890, std::numeric_limits<std::int64_t>::max(),
                                              std::numeric_limits<std::int64_t>::min() + 1};
    for (const std::int64_t value : values) {
        SCOPED_TRACE(value);
        wallet.SetMoneyGold(static_cast<double>(value));
        EXPECT_EQ(wallet.secG.find_first_of("0123456789"), std::string::npos) << wallet.secG;
        EXPECT_EQ(wallet.MoneyGold(), static_cast<double>(value));
    }
    wallet.SetExperience(31);
    wallet.SetLvl(4);
    EXPECT_NE(wallet.secE, "31");
    EXPECT_EQ(wallet.Experience(), 31);
    EXPECT_EQ(wallet.Lvl(), 4);
}

// The negative case tells truncation from rounding down: -2.9 becomes -2, where a floor would give
// -3.
TEST_F(PlayerStateTest, WritesTruncateTowardZero) {
    wallet.SetMoneyRUB(2.9);
    EXPECT_EQ(wallet.MoneyRUB(), 2);
    wallet.SetMoneyRUB(-2.9);
    EXPECT_EQ(wallet.MoneyRUB(), -2);
}

// Empty text counts as a zero balance and is not worth a log entry. Text that cannot be
// unscrambled, plain digits included, also reads as zero but leaves exactly one entry per read, so
// damage to a save shows in the log without stopping the game.
TEST_F(PlayerStateTest, EmptyOrUnreadableTextReadsAsZero) {
    wallet.secR.clear();
    EXPECT_EQ(wallet.MoneyRUB(), 0);
    EXPECT_TRUE(log.entries.empty());

    for (const std::string broken : {"12", "KqZ!", "JJ", "qqqqqqqqqqqqqqqqqqqqqqqq"}) {
        SCOPED_TRACE(broken);
        log.entries.clear();
        wallet.secR = broken;
        EXPECT_EQ(wallet.MoneyRUB(), 0);
        EXPECT_EQ(log.entries.size(), 1u);
    }
}

// The starting balances are checked by their number of digits, not by exact amounts. The starting
// experience must lie below the level's threshold, so a new wallet is never already due for a
// level.
TEST_F(PlayerStateTest, ANewWalletStartsAtLevelOneWithBalancesOfTheirDigitCounts) {
    const auto fresh = PlayerState::Create();
    EXPECT_EQ(std::to_string(static_cast<std::int64_t>(fresh->MoneyRUB())).size(), 7u);
    EXPECT_EQ(std::to_string(static_cast<std::int64_t>(fresh->MoneyGold())).size(), 3u);
    EXPECT_EQ(std::to_string(static_cast<std::int64_t>(fresh->MoneyRb())).size(), 2u);
    EXPECT_EQ(fresh->Lvl(), 1);
    EXPECT_GE(fresh->Experience(), 0);
    EXPECT_LT(fresh->Experience(), fresh->GetExp4LvlUp());
    EXPECT_EQ(fresh->TotalEfficiency(), 0);
}

struct ExpCase {
    const char* name;
    std::int32_t lvl;
    std::int32_t experience;
    std::int32_t add;
    std::int32_t lvlAfter;
    std::int32_t experienceAfter;
};

// One call crosses one threshold at most, and what is left over is kept only up to one point short
// of the next level. At level 3, 27 + 100 = 127 less the threshold 28 leaves 99, but level 4 needs
// 41, so 40 is stored. At level 4, 40 + 3 less 41 carries 2. Reaching level 2 is the exception and
// carries nothing. Each call raises the event once, even when it adds zero.
TEST_F(PlayerStateTest, AddExpRaisesTheLevelByOneAtMost) {
    const std::vector<ExpCase> cases = {
        {"below the threshold", 2, 5, 10, 2, 15},
        {"nothing added", 3, 27, 0, 3, 27},
        {"reaching level 2 carries nothing", 1, 20, 10, 2, 0},
        {"exactly the threshold", 3, 0, 28, 4, 0},
        {"carry past level 2", 4, 40, 3, 5, 2},
        {"carry capped below the next threshold", 3, 27, 100, 4, 40},
        {"past the table keeps its last threshold", 49, LVL_49_THRESHOLD - 10, 20, 50, 10},
        {"level 50 needs level 49's threshold", 50, 0, LVL_49_THRESHOLD, 51, 0},
    };
    for (const ExpCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetLevel(c.lvl, c.experience);
        wallet.AddExp(c.add);
        EXPECT_EQ(wallet.Lvl(), c.lvlAfter);
        EXPECT_EQ(wallet.Experience(), c.experienceAfter);
    }
    EXPECT_EQ(expEvents, static_cast<int>(cases.size()));
}

// Levels count from 1, and level 0 throws. GetExp4NextLvl gives what is still missing instead of
// the whole threshold: 28 - 20 = 8 at level 3.
TEST_F(PlayerStateTest, ThresholdsFollowTheTable) {
    EXPECT_EQ(PlayerState::GetExp4LvlUp(1), 26);
    EXPECT_EQ(PlayerState::GetExp4LvlUp(4), 41);
    EXPECT_EQ(PlayerState::GetExp4LvlUp(49), LVL_49_THRESHOLD);
    EXPECT_EQ(PlayerState::GetExp4LvlUp(1000), LVL_49_THRESHOLD);
    EXPECT_THROW(PlayerState::GetExp4LvlUp(0), std::out_of_range);
    SetLevel(3, 20);
    EXPECT_EQ(wallet.GetExp4NextLvl(), 8);
}

// The amount is spent level by level: 26, 27 and 28 complete levels 1 to 3, and the remaining 19
// stay at level 4. That is four steps and four events. Each threshold is met exactly, so nothing
// is lost to the carry rules of AddExp. Zero and negative amounts take no step and raise no event,
// unlike AddExp(0).
TEST_F(PlayerStateTest, AddExpMultiLvlSpansSeveralLevels) {
    SetLevel(1, 0);
    wallet.AddExpMultiLvl(100);
    EXPECT_EQ(wallet.Lvl(), 4);
    EXPECT_EQ(wallet.Experience(), 19);
    EXPECT_EQ(expEvents, 4);

    expEvents = 0;
    wallet.AddExpMultiLvl(0);
    wallet.AddExpMultiLvl(-5);
    EXPECT_EQ(expEvents, 0);
    EXPECT_EQ(wallet.Experience(), 19);
}

// Level 2 needs 27, so with 40 held the missing amount is -13. Steps of that size would take
// experience away and never use up the amount, so the call has to end before its first step.
TEST_F(PlayerStateTest, AddExpMultiLvlStopsWhenTheLevelNeedsNothingMore) {
    // A save may hold more experience than its level needs; nothing is added then.
    SetLevel(2, 40);
    wallet.AddExpMultiLvl(10);
    EXPECT_EQ(wallet.Lvl(), 2);
    EXPECT_EQ(wallet.Experience(), 40);
    EXPECT_EQ(expEvents, 0);
}

// The stamp is the number of seconds from startGame to the moment level 15 is reached, and the
// time of the last rating request is reset along with it. Level 16 comes 500 seconds later; a
// second stamp would read 4100 instead of 3600.
TEST_F(PlayerStateTest, ReachingLevel15StampsThePlayTimeOnce) {
    gameData->startGame = Singleton::CurrentDateTime().AddSeconds(-3600);
    gameData->lastGetPlayerRatingValuesRequest = Singleton::CurrentDateTime();
    SetLevel(14, PlayerState::GetExp4LvlUp(14) - 1);
    wallet.AddExp(1);
    EXPECT_EQ(wallet.Lvl(), 15);
    EXPECT_DOUBLE_EQ(gameData->ratingLevelTime, 3600);
    EXPECT_EQ(gameData->lastGetPlayerRatingValuesRequest, engine::DateTime::MinValue());

    clock->AdvanceSeconds(500);
    wallet.AddExp(wallet.GetExp4NextLvl());
    EXPECT_EQ(wallet.Lvl(), 16);
    EXPECT_DOUBLE_EQ(gameData->ratingLevelTime, 3600);
}

// A start at MinValue or 10 seconds ahead of the clock gives no usable play time, so the stamp
// stays 0 although the level is reached.
TEST_F(PlayerStateTest, Level15WithoutAnEarlierStartLeavesTheStampAlone) {
    for (const engine::DateTime start : {engine::DateTime::MinValue(), Singleton::CurrentDateTime().AddSeconds(10)}) {
        gameData->startGame = start;
        SetLevel(14, PlayerState::GetExp4LvlUp(14) - 1);
        wallet.AddExp(1);
        EXPECT_EQ(gameData->ratingLevelTime, 0);
    }
}

// The handler's exception is caught and logged inside AddExp, so a failing listener neither undoes
// the experience nor reaches the caller.
TEST_F(PlayerStateTest, AFailingExperienceHandlerIsLoggedAndTheChangeStays) {
    PlayerState::OnAddExp.Subscribe([](PlayerState&, const EventArgsCommon&) { throw std::runtime_error("boom"); });
    SetLevel(2, 0);
    wallet.AddExp(5);
    EXPECT_EQ(wallet.Experience(), 5);
    EXPECT_TRUE(log.Contains("boom"));
}

// Spending is kept per currency and converted only in the total: 100 RUB count as 1 Gold and 1 Rb
// as 10, so 250 RUB, 4.5 Gold and 2 Rb make 2.5 + 4.5 + 20 = 27.
TEST_F(PlayerStateTest, AccelerationSpendingAddsUpInGold) {
    wallet.AddEfficiency(Currency::RUB, 250);
    wallet.AddEfficiency(Currency::Gold, 3);
    wallet.AddEfficiency(Currency::Rb, 2);
    wallet.AddEfficiency(Currency::Gold, 1.5);
    EXPECT_EQ(wallet.agEfficiency, 250);
    EXPECT_EQ(wallet.auEfficiency, 4.5);
    EXPECT_EQ(wallet.rbEfficiency, 2);
    EXPECT_DOUBLE_EQ(wallet.TotalEfficiency(), 4.5 + 2.5 + 20);
}

// The cap is the level's whole threshold, 28 at level 3, whatever experience is already held. With
// no game data manager there is no level to take a cap from, and the amount comes back unchanged.
TEST_F(PlayerStateTest, MaxExpCapsAtWhatCompletesTheCurrentLevel) {
    SetLevel(3, 10);
    EXPECT_EQ(Singleton::MaxExp(5), 5);
    EXPECT_EQ(Singleton::MaxExp(1000), 28);
    Singleton::Instance().gameDataManager.reset();
    EXPECT_EQ(Singleton::MaxExp(1000), 1000);
}

}  // namespace
}  // namespace core::testing
