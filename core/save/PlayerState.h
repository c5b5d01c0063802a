#pragma once
// The player's wallet: the three balances, the experience inside the current level and the level, and what was
// spent on accelerations. Every change of money or experience in the game goes through CommitBuyTrans.
// Balances, experience and level are kept only as scrambled digit strings, read back on every access, so the
// numbers never sit in memory or in the save as plain values.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/utils/EventArgsCommon.h"
#include "core/utils/GameEnums.h"
#include "engine/object/Event.h"
#include "engine/serial/Table.h"

class PlayerState final : public engine::serial::Saved {
public:
    using Currency = ::Currency;

    static constexpr std::string_view SERVER_METHOD_NAME_TRANS_ERROR = "PlayerStateCommitBuyTrans";
    // The highest level. Past the experience table every level costs the table's last threshold (55 million), so
    // no play comes near it, and the level arithmetic stays far from overflow.
    static constexpr std::int32_t MAX_LVL = 1000;

    // A new game's wallet with its starting balances at level 1.
    static std::shared_ptr<PlayerState> Create();

    // The wallet's digit substitution, for other counters kept out of plain sight (the match-3 level's).
    static std::string Encrypt(std::int64_t value);
    // The inverse; the empty text gives 0, and so does text that is no substituted number, after a log line.
    static std::int64_t Decrypt(std::string_view text);

    double MoneyRUB() const;
    double MoneyGold() const;
    double MoneyRb() const;
    // The writes keep the whole part, truncated toward zero.
    void SetMoneyRUB(double value);
    void SetMoneyGold(double value);
    void SetMoneyRb(double value);
    std::int32_t Experience() const;
    void SetExperience(std::int32_t value);
    std::int32_t Lvl() const;
    void SetLvl(std::int32_t value);

    // Applies a change of money and experience; false, with nothing changed, when difference is not finite, or
    // when checkAmount is set and its sign disagrees with isDebt (a spend is negative, a gain zero or more). Lack
    // of money is never a reason to refuse: callers check the balance first, and a larger spend leaves the balance
    // negative.
    bool CommitBuyTrans(std::string_view transId, Currency currency, double difference, std::int32_t expValue,
                        bool updateLog, bool isDebt, bool checkAmount);
    // 0, logged, for a value outside the three currencies.
    double GetMoneyValue(Currency currency) const;
    // The new balance; an unknown currency is logged and gives 0 without a change.
    double SetDifMoneyValue(Currency currency, double difference);

    // One call raises the level by one at most, and not past MAX_LVL; the rest of the experience past the
    // threshold is capped, and experience never drops below 0.
    void AddExp(std::int32_t expValue);
    // Experience that may span several levels, added one level's worth at a time.
    void AddExpMultiLvl(std::int32_t expValue);
    std::int32_t GetExp4LvlUp() const;
    // Levels past the experience table keep its last threshold.
    static std::int32_t GetExp4LvlUp(std::int32_t lvl);
    std::int32_t GetExp4NextLvl() const;

    void AddEfficiency(Currency currency, double amount);
    // All acceleration spending in Gold.
    double TotalEfficiency() const;

    // After every experience change, with the wallet as sender.
    static inline engine::Event<PlayerState&, const EventArgsCommon&> OnAddExp;
    // No subscribers, as at start-up; ResetCoreState calls it.
    static void ResetStatics() { OnAddExp.Clear(); }

    // A read wallet with values the game cannot reach has them mended to the nearest it can, each with a log line:
    // a level outside 1..MAX_LVL, experience below 0 or past 32 bits, acceleration spending that is not finite.
    void OnDeserialized() override;

    std::string secR;
    std::string secG;
    std::string secC;
    std::string secE;
    std::string secL;
    double agEfficiency = 0.0;
    double auEfficiency = 0.0;
    double rbEfficiency = 0.0;

    static constexpr auto Fields = SAVED_TABLE(PlayerState, engine::serial::Saved,
        SAVED_FIELD(PlayerState, secR),
        SAVED_FIELD(PlayerState, secG),
        SAVED_FIELD(PlayerState, secC),
        SAVED_FIELD(PlayerState, secE),
        SAVED_FIELD(PlayerState, secL),
        SAVED_FIELD(PlayerState, agEfficiency),
        SAVED_FIELD(PlayerState, auEfficiency),
        SAVED_FIELD(PlayerState, rbEfficiency));

private:
    // The scrambled text of a currency's balance; nullptr for an unknown currency.
    std::string* Balance(Currency currency);
    const std::string* Balance(Currency currency) const;
    void OnLevelUp();
};
