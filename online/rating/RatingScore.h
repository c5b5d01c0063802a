#pragma once
// The scores the leaderboards rank, in gold units, summed in single precision in the order the server's other
// clients sum them: the efficiency score (what the factory is worth), the overall score (that plus the balances),
// the level time and the highest efficiency reachable at the player's level. Read from the live game; without one
// every score is 0.
#include <cstdint>

namespace RatingScore {

inline constexpr std::int32_t LVL_FOR_LVL_TIME = 15;
inline constexpr float HEAD_EMPL_RATING_FACTOR = 2.0f;
// Cells the product store starts with; only those above count.
inline constexpr std::int32_t PRODUCT_STORE_FREE_CELLS = 35;
inline constexpr float DAY_TASK_VALUE = 1000.0f;
inline constexpr float WEEK_TASK_VALUE = 5000.0f;
inline constexpr float MONTH_TASK_VALUE = 20000.0f;

std::int32_t CalcEfficiency();
std::int32_t CalcRatingValueOverall(std::int32_t efficiency);
std::int32_t CalcRatingValueOverall();
float CalcMaxEfficiency();
std::int64_t LvlTime();
// The workshop weight of the maximum efficiency: 5 x d for a premium workshop, 20 x d else, d = min(level / 40, 1).
float GetWorkshopQty4Lvl(bool isPremium);

}  // namespace RatingScore
