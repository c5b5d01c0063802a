#pragma once
// The server lists a tab may show; None is local data.
#include <cstdint>

enum class ContentDownloaderType : std::int32_t {
    None = 0,
    RatingEfficiency = 1,
    RatingProfitRub = 2,
    RatingProfitGold = 3,
    RatingGetLvl = 4,
    RatingCountry = 5,
    RatingTopOverall = 6,
};
