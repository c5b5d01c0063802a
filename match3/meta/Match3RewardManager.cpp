/*
 * Works out the reward of each star of a win, pays it through the player state and remembers it
 * for a repeat. RewardPlayer clears the remembered amounts, then runs CalcReward, SetLastReward
 * and Commit star by star. RewardPlayerAdvert later pays from those remembered amounts without
 * calculating again. CalcReward depends on the stars and loop held by Match3DataManager at the
 * moment of the call, so the order of paying and storing matters.
 */
#include "match3/meta/Match3RewardManager.h"

#include <algorithm>
#include <exception>

#include "core/utils/DebugQuor.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "match3/meta/Match3DataManager.h"
#include "match3/meta/Match3Manager.h"

namespace {

std::int32_t ReadLast(const std::string& text) { return static_cast<std::int32_t>(PlayerState::Decrypt(text)); }

}  // namespace

// The reference holds until ResetStatics destroys the instance, so it should not be kept across a
// reset.
Match3RewardManager& Match3RewardManager::Instance() {
    if (!instance_) instance_ = std::make_unique<Match3RewardManager>();
    return *instance_;
}

Currency Match3RewardManager::GetRewardCurrencyForStar(std::int32_t starCount) {
    if (starCount == 2) return Currency::Gold;
    if (starCount == 3) return Currency::Rb;
    return Currency::RUB;
}

std::int32_t Match3RewardManager::LvlFactor(std::int32_t lvl, Currency rewardCurrency) {
    switch (rewardCurrency) {
        case Currency::RUB: return 5;
        // Whole tens of the level: 1 up to level 19, 2 from level 20, 10 at level 102.
        case Currency::Gold: return std::max(1, lvl / LVL_FACTOR);
        default: return 1;
    }
}

std::int32_t Match3RewardManager::CalcReward(std::int32_t lvl, std::int32_t starCount) {
    const Currency currency = GetRewardCurrencyForStar(starCount);
    const std::int32_t factor = LvlFactor(lvl, currency);
    // Multiplying before dividing keeps the fraction until the end: level 1 gives 98 + 2000 = 2098
    // RUB, level 102 exactly 12000. Gold at level 25 is 5 * 2 = 10.
    std::int32_t reward = currency == Currency::RUB    ? lvl * 10000 / 102 + 2000
                          : currency == Currency::Gold ? 5 * factor
                                                       : 1;
    // Judged against the stored record: if the new stars were stored first, a first win would
    // count as a repeat. A repeat on levels 1 to 3 pays nothing.
    if (Match3DataManager::GetLvlStars(lvl, 0) >= starCount) {
        if (lvl <= NO_REWARD_LESS_LVL) return 0;
        // The division drops its remainder first: level 10 goes from 2980 to 29 * 5 = 145.
        if (currency == Currency::RUB) reward = std::max(1, reward / DONE_STAR_FACTOR_AG * 5);
        else if (currency == Currency::Gold) reward = std::max(1, reward / DONE_STAR_FACTOR_AU * factor);
        else reward = 0;
    }
    // The floor keeps a loop factor of 0 from wiping out the reward. Rb is not multiplied, so it
    // stays 1 or 0 in every loop.
    if (currency != Currency::Rb) reward *= std::max(1, Match3DataManager::GetRewardLoopFactor());
    // Rounds up to a multiple of 5, after the loop factor: 2098 leaves 3, so 2 is added to make
    // 2100.
    if (currency == Currency::RUB && reward > 0 && reward % ROUNDING != 0) reward += ROUNDING - reward % ROUNDING;
    return reward;
}

std::int32_t Match3RewardManager::RewardAmount(std::int32_t lvl, std::int32_t starCount) {
    if (lvl <= 0 || starCount < 1 || starCount > MAX_STAR) return 0;
    return CalcReward(lvl, starCount);
}

std::int32_t Match3RewardManager::LastRewardAg() const { return ReadLast(lastRewardAg); }
std::int32_t Match3RewardManager::LastRewardAu() const { return ReadLast(lastRewardAu); }
std::int32_t Match3RewardManager::LastRewardRb() const { return ReadLast(lastRewardRb); }

void Match3RewardManager::SetLastReward(Currency currency, std::int32_t amount) {
    std::string& last = currency == Currency::RUB ? lastRewardAg : currency == Currency::Gold ? lastRewardAu : lastRewardRb;
    last = PlayerState::Encrypt(amount);
}

bool Match3RewardManager::Commit(std::string_view transId, Currency currency, std::int32_t amount) {
    GameDataManager* gameData = GameDataManager::Instance();
    if (!gameData || !gameData->playerState) {
        DebugQuor::LogWarning("Match3RewardManager | no wallet to pay into");
        return false;
    }
    return gameData->playerState->CommitBuyTrans(transId, currency, amount, 0, true, false, true);
}

void Match3RewardManager::RewardPlayer(std::int32_t lvl, std::int32_t starCount) {
    try {
        // Clears the previous win first, so a star not reached now shows 0 and the advert cannot
        // repeat an older reward.
        for (const Currency currency : {Currency::RUB, Currency::Gold, Currency::Rb}) SetLastReward(currency, 0);
        lastRewardAdvertAg = lastRewardAdvertAu = lastRewardAdvertRb = 0;
        for (std::int32_t star = 1; star <= std::min(starCount, MAX_STAR); ++star) {
            const Currency currency = GetRewardCurrencyForStar(star);
            const std::int32_t amount = lvl > 0 ? CalcReward(lvl, star) : 0;
            // Each star has its own currency, so no pass overwrites the amount of another.
            SetLastReward(currency, amount);
            Commit(TRANS_ID_REWARD, currency, amount);
        }
        // One experience point when the player leaves the minigame.
        Match3Manager::addOneExp = true;
    } catch (const std::exception& error) {
        DebugQuor::LogError(std::string("Match3RewardManager | reward error ") + error.what());
    }
}

void Match3RewardManager::RewardPlayerAdvert() {
    try {
        // Uses the remembered amount because CalcReward would now take stored stars for a repeat.
        // Copying it into the advert field doubles the full reward: 2100 becomes 4200.
        const auto repeat = [](std::int32_t last, std::int32_t& advert, Currency currency) {
            if (last <= 0) return;
            advert = last;
            Commit(TRANS_ID_REWARD_ADVERT, currency, last);
        };
        repeat(LastRewardAg(), lastRewardAdvertAg, Currency::RUB);
        repeat(LastRewardAu(), lastRewardAdvertAu, Currency::Gold);
        repeat(LastRewardRb(), lastRewardAdvertRb, Currency::Rb);
    } catch (const std::exception& error) {
        DebugQuor::LogError(std::string("Match3RewardManager | advert reward error ") + error.what());
    }
}
