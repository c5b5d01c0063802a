#pragma once
// What a won match-3 level pays: RUB for the first star, Gold for the second, Rb for the third; less for a star the
// level already holds, more in later loops, and the whole win once more after a rewarded advert on the win menu.
// The last win's rewards are kept in the wallet's digit substitution and are not saved.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/utils/GameEnums.h"

class Match3RewardManager {
public:
    static constexpr std::int32_t MAX_STAR = 3;
    static constexpr std::int32_t DONE_STAR_FACTOR_AG = 100;
    static constexpr std::int32_t DONE_STAR_FACTOR_AU = 10;
    static constexpr std::int32_t LVL_FACTOR = 10;
    static constexpr std::int32_t NO_REWARD_LESS_LVL = 3;
    static constexpr double ADVERT_FACTOR = 2.0;
    static constexpr std::int32_t ROUNDING = 5;
    static constexpr std::string_view TRANS_ID_REWARD = "TR_ID_M3_1";
    static constexpr std::string_view TRANS_ID_REWARD_ADVERT = "TR_ID_M3_2";

    // Created on first use.
    static Match3RewardManager& Instance();

    // Pays each star of the win up to starCount in its currency; before the stars are stored.
    void RewardPlayer(std::int32_t lvl, std::int32_t starCount);
    // Pays the last win's rewards once more, each currency that paid anything.
    void RewardPlayerAdvert();
    // The reward of one star now.
    static std::int32_t CalcReward(std::int32_t lvl, std::int32_t starCount);
    // CalcReward for stars 1 to 3 on a level above 0, else 0.
    static std::int32_t RewardAmount(std::int32_t lvl, std::int32_t starCount);
    static Currency GetRewardCurrencyForStar(std::int32_t starCount);
    static std::int32_t LvlFactor(std::int32_t lvl, Currency rewardCurrency);

    std::int32_t LastRewardAg() const;
    std::int32_t LastRewardAu() const;
    std::int32_t LastRewardRb() const;
    std::int32_t FullRewardAg() const { return LastRewardAg() + lastRewardAdvertAg; }
    std::int32_t FullRewardAu() const { return LastRewardAu() + lastRewardAdvertAu; }
    std::int32_t FullRewardRb() const { return LastRewardRb() + lastRewardAdvertRb; }

    std::string lastRewardAg;
    std::string lastRewardAu;
    std::string lastRewardRb;
    std::int32_t lastRewardAdvertAg = 0;
    std::int32_t lastRewardAdvertAu = 0;
    std::int32_t lastRewardAdvertRb = 0;

    // No instance, as at start-up; ResetMatch3State calls it.
    static void ResetStatics() { instance_.reset(); }

private:
    void SetLastReward(Currency currency, std::int32_t amount);
    static bool Commit(std::string_view transId, Currency currency, std::int32_t amount);

    static inline std::unique_ptr<Match3RewardManager> instance_;
};
