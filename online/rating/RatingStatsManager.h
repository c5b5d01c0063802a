#pragma once
// The player's leaderboard positions, saved with the game (GameDataManager.ratingStatsManager): the current RUB-profit,
// gold-profit, efficiency and overall positions and the last LOG_LEN of each, newest first, -1 where there is none
// yet. A position of 0 means not ranked; a lower number is a better position.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/serial/Table.h"

class RatingStatsManager final : public engine::serial::Saved {
public:
    static constexpr std::int32_t LOG_LEN = 10;
    static constexpr std::int32_t POS_ARRAY_DEFAULT_VALUE = -1;

    // A new game's record: positions 0 and every history LOG_LEN times -1. The default constructor leaves the
    // histories empty, as the reader needs.
    static std::shared_ptr<RatingStatsManager> Create();
    // The live game's record; nullptr while there is no saved game.
    static RatingStatsManager* Instance();

    static std::vector<std::int32_t> PosArrayDefault();
    static std::vector<std::int32_t> PosArrayZero();
    void InitDefault();
    // A history of another length than LOG_LEN (an edited or older save) starts again as the default.
    void MendLoaded();

    // Nothing changes when all four equal the current ones; otherwise every history shifts by one with its new
    // position first.
    void UpdateRatingPos(std::int32_t profitAgCur, std::int32_t profitAuCur, std::int32_t effectiveCur,
                         std::int32_t commonCur);

    // Element 1 is at least element 0, or element 1 is -1 (no earlier one): the newest position is no worse.
    static bool IsLastValueOfArrayMoreOrEqual(const std::vector<std::int32_t>& array);
    // The highest index from LOG_LEN - 1 down to 1 whose element is not -1, else 0.
    static std::int32_t CurrentArrayNum(const std::vector<std::int32_t>& array);
    bool IsProfitAgPosPositive() const { return IsLastValueOfArrayMoreOrEqual(ratingPosProfitAgArray); }
    bool IsProfitAuPosPositive() const { return IsLastValueOfArrayMoreOrEqual(ratingPosProfitAuArray); }
    bool IsEffectivePosPositive() const { return IsLastValueOfArrayMoreOrEqual(ratingPosEffectiveArray); }
    bool IsCommonPosPositive() const { return IsLastValueOfArrayMoreOrEqual(ratingPosCommonArray); }

    std::int32_t RatingPosProfitAgCur() const { return ratingPosProfitAgCur; }
    std::int32_t RatingPosProfitAuCur() const { return ratingPosProfitAuCur; }
    std::int32_t RatingPosEffectiveCur() const { return ratingPosEffectiveCur; }
    std::int32_t RatingPosCommonCur() const { return ratingPosCommonCur; }
    void SetRatingPosProfitAgCur(std::int32_t value) { ratingPosProfitAgCur = value; }
    void SetRatingPosProfitAuCur(std::int32_t value) { ratingPosProfitAuCur = value; }
    void SetRatingPosEffectiveCur(std::int32_t value) { ratingPosEffectiveCur = value; }
    void SetRatingPosCommonCur(std::int32_t value) { ratingPosCommonCur = value; }
    const std::vector<std::int32_t>& RatingPosProfitAgArray() const { return ratingPosProfitAgArray; }
    const std::vector<std::int32_t>& RatingPosProfitAuArray() const { return ratingPosProfitAuArray; }
    const std::vector<std::int32_t>& RatingPosEffectiveArray() const { return ratingPosEffectiveArray; }
    const std::vector<std::int32_t>& RatingPosCommonArray() const { return ratingPosCommonArray; }

    std::int32_t ratingPosProfitAgCur = 0;
    std::int32_t ratingPosProfitAuCur = 0;
    std::int32_t ratingPosEffectiveCur = 0;
    std::int32_t ratingPosCommonCur = 0;
    std::vector<std::int32_t> ratingPosProfitAgArray;
    std::vector<std::int32_t> ratingPosProfitAuArray;
    std::vector<std::int32_t> ratingPosEffectiveArray;
    std::vector<std::int32_t> ratingPosCommonArray;

    static constexpr auto Fields = SAVED_TABLE(RatingStatsManager, engine::serial::Saved,
        SAVED_FIELD(RatingStatsManager, ratingPosProfitAgCur),
        SAVED_FIELD(RatingStatsManager, ratingPosProfitAuCur),
        SAVED_FIELD(RatingStatsManager, ratingPosEffectiveCur),
        SAVED_FIELD(RatingStatsManager, ratingPosCommonCur),
        SAVED_FIELD(RatingStatsManager, ratingPosProfitAgArray),
        SAVED_FIELD(RatingStatsManager, ratingPosProfitAuArray),
        SAVED_FIELD(RatingStatsManager, ratingPosEffectiveArray),
        SAVED_FIELD(RatingStatsManager, ratingPosCommonArray));
};
