/*
 * Keeps the player's four leaderboard positions, each with a history. Create gives a new game
 * full-length histories, MendLoaded restores that length in a loaded record, and UpdateRatingPos
 * then moves all four on together. The static helpers read a single history and rely on its
 * newest-first order.
 */
#include "online/rating/RatingStatsManager.h"

#include <fmt/format.h>

#include "core/save/GameDataManager.h"
#include "core/utils/DebugQuor.h"
#include "factory/FactoryStatsManager.h"

std::shared_ptr<RatingStatsManager> RatingStatsManager::Create() {
    auto stats = std::make_shared<RatingStatsManager>();
    stats->InitDefault();
    return stats;
}

RatingStatsManager* RatingStatsManager::Instance() {
    GameDataManager* state = GameDataManager::Instance();
    return state ? state->ratingStatsManager.get() : nullptr;
}

std::vector<std::int32_t> RatingStatsManager::PosArrayDefault() {
    return std::vector<std::int32_t>(LOG_LEN, POS_ARRAY_DEFAULT_VALUE);
}

std::vector<std::int32_t> RatingStatsManager::PosArrayZero() { return std::vector<std::int32_t>(LOG_LEN, 0); }

void RatingStatsManager::InitDefault() {
    ratingPosProfitAgArray = PosArrayDefault();
    ratingPosProfitAuArray = PosArrayDefault();
    ratingPosEffectiveArray = PosArrayDefault();
    ratingPosCommonArray = PosArrayDefault();
}

void RatingStatsManager::MendLoaded() {
    for (std::vector<std::int32_t>* history :
         {&ratingPosProfitAgArray, &ratingPosProfitAuArray, &ratingPosEffectiveArray, &ratingPosCommonArray}) {
        // Only the length is checked, and each history on its own: resetting one leaves the others
        // and the current positions as they were.
        if (history->size() == static_cast<std::size_t>(LOG_LEN)) continue;
        DebugQuor::LogWarning(fmt::format("RatingStatsManager: a position history of {0} entries starts again",
                                          history->size()));
        *history = PosArrayDefault();
    }
}

void RatingStatsManager::UpdateRatingPos(std::int32_t profitAgCur, std::int32_t profitAuCur,
                                         std::int32_t effectiveCur, std::int32_t commonCur) {
    // A new record holds four zeros, so a first update of four zeros leaves no entry in the
    // histories.
    if (profitAgCur == ratingPosProfitAgCur && profitAuCur == ratingPosProfitAuCur &&
        effectiveCur == ratingPosEffectiveCur && commonCur == ratingPosCommonCur) {
        return;
    }
    ratingPosProfitAgCur = profitAgCur;
    ratingPosProfitAuCur = profitAuCur;
    ratingPosEffectiveCur = effectiveCur;
    ratingPosCommonCur = commonCur;
    // All four shift even if only one position changed, so an unchanged position is entered again:
    // 5, -1, ... with a new 5 becomes 5, 5, -1, ...
    ratingPosProfitAgArray = FactoryStatsManager::OffsetIntArray(ratingPosProfitAgArray, 1, profitAgCur);
    ratingPosProfitAuArray = FactoryStatsManager::OffsetIntArray(ratingPosProfitAuArray, 1, profitAuCur);
    ratingPosEffectiveArray = FactoryStatsManager::OffsetIntArray(ratingPosEffectiveArray, 1, effectiveCur);
    ratingPosCommonArray = FactoryStatsManager::OffsetIntArray(ratingPosCommonArray, 1, commonCur);
}

bool RatingStatsManager::IsLastValueOfArrayMoreOrEqual(const std::vector<std::int32_t>& array) {
    if (array.size() < 2) return true;
    // 3 after 5 is true, 5 after 3 is false.
    return array[1] >= array[0] || array[1] == POS_ARRAY_DEFAULT_VALUE;
}

std::int32_t RatingStatsManager::CurrentArrayNum(const std::vector<std::int32_t>& array) {
    const auto last = std::min<std::size_t>(array.size(), LOG_LEN);
    // The test runs before the decrement, so the body sees last - 1 down to 1, and never runs for
    // an empty history. With 4, 7, -1, ... the result is 1.
    for (std::size_t index = last; index-- > 1;) {
        if (array[index] != POS_ARRAY_DEFAULT_VALUE) return static_cast<std::int32_t>(index);
    }
    return 0;
}
