// The quality levels of a product: their stored values and the derivation of the ones the table leaves out.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/Singleton.h"
#include "core/utils/DebugQuor.h"
#include "economy/OrderDescription.h"
#include "personnel/HeadEmplDescriptionRoles.h"

namespace {

using Order = OrderDescription;

// Hours of RUB profit that a level costs when the table gives no price. As in the two arrays
// below, index 0 belongs to level 1.
constexpr std::array<float, Order::QUALITY_MAX> PriceFactors{Order::QUALITY_PRICE_FACTOR_1, Order::QUALITY_PRICE_FACTOR_2,
                                                             Order::QUALITY_PRICE_FACTOR_3, Order::QUALITY_PRICE_FACTOR_4,
                                                             Order::QUALITY_PRICE_FACTOR_5};
// Gains over the base RUB profit, added to 1 before multiplying: 0.25 means a quarter more.
constexpr std::array<float, Order::QUALITY_MAX> ProfitFactors{
    Order::QUALITY_PROFIT_FACTOR_1, Order::QUALITY_PROFIT_FACTOR_2, Order::QUALITY_PROFIT_FACTOR_3,
    Order::QUALITY_PROFIT_FACTOR_4, Order::QUALITY_PROFIT_FACTOR_5};
// Research times counted in production times: a value of 3 with 600 s gives 1800 s.
constexpr std::array<std::int32_t, Order::QUALITY_MAX> ResearchCycles{
    Order::QUALITY_RESEARCH_TIME_1, Order::QUALITY_RESEARCH_TIME_2, Order::QUALITY_RESEARCH_TIME_3,
    Order::QUALITY_RESEARCH_TIME_4, Order::QUALITY_RESEARCH_TIME_5};

std::int64_t Truncated(double value) { return static_cast<std::int64_t>(std::trunc(value)); }

}  // namespace

// Levels run from 1 to QUALITY_MAX while the arrays start at 0, so level 1 reads values[0]. A
// level out of range gives 0 instead of reading past the array; the price and profit getters below
// rely on that.
std::int64_t OrderDescription::ReadLevel(const LevelBytes& values, std::int32_t level) {
    return IsQualityLevel(level) ? Singleton::Byte2Long(values[level - 1]) : 0;
}

std::int64_t OrderDescription::qualityPriceAg(std::int32_t level) const { return ReadLevel(qualityPriceAgB_, level); }
std::int64_t OrderDescription::qualityPriceAu_Orig(std::int32_t level) const {
    return ReadLevel(qualityPriceAuOrigB_, level);
}
// The array keeps the unscaled gold price and the factor is applied at each read.
// SetQualityPrice() therefore expects the _Orig value; storing this result would scale it twice.
std::int64_t OrderDescription::qualityPriceAu(std::int32_t level) const {
    return qualityPriceAu_Orig(level) * QUALITY_PRICE_AU_FACTOR;
}
std::int64_t OrderDescription::qualityProfitAg(std::int32_t level) const { return ReadLevel(qualityProfitAgB_, level); }
std::int64_t OrderDescription::qualityProfitAu_Orig(std::int32_t level) const {
    return ReadLevel(qualityProfitAuOrigB_, level);
}
// Scaled on reading like the gold price, so SetQualityProfit() also expects the _Orig value.
std::int64_t OrderDescription::qualityProfitAu(std::int32_t level) const {
    return qualityProfitAu_Orig(level) * static_cast<std::int64_t>(Singleton::PROFIT_AU_FACTOR);
}
std::int32_t OrderDescription::qualityResearchTime(std::int32_t level) const {
    return IsQualityLevel(level) ? qualityResearchTime_[level - 1] : 0;
}
// A higher factor shortens the research: 1800 s at 1.5 gives 1200 s, with fractions dropped. A
// level out of range falls back to ResearchTime().
std::int32_t OrderDescription::GetQualityResearchTime(std::int32_t level) const {
    if (!IsQualityLevel(level)) return ResearchTime();
    const float factor = HeadEmplDescription::HeadOfLaboratory()->ResearchSpeedFactor();
    return static_cast<std::int32_t>(std::trunc(static_cast<float>(qualityResearchTime(level)) / factor));
}

// Replaces both currencies of a level together, so to change one, pass the present value of the
// other. A level out of range is logged and nothing is stored.
void OrderDescription::SetQualityPrice(std::int32_t level, std::int64_t priceRub, std::int64_t priceAuOrig) {
    if (!IsQualityLevel(level)) {
        DebugQuor::LogError(fmt::format("OrderDescription.SetQualityPrice() | {0}: quality level {1} is not 1..{2}",
                                        itemId, level, QUALITY_MAX));
        return;
    }
    qualityPriceAgB_[level - 1] = Singleton::Long2Byte(priceRub);
    qualityPriceAuOrigB_[level - 1] = Singleton::Long2Byte(priceAuOrig);
}

void OrderDescription::SetQualityProfit(std::int32_t level, std::int64_t profitRub, std::int64_t profitAuOrig) {
    if (!IsQualityLevel(level)) {
        DebugQuor::LogError(fmt::format("OrderDescription.SetQualityProfit() | {0}: quality level {1} is not 1..{2}",
                                        itemId, level, QUALITY_MAX));
        return;
    }
    qualityProfitAgB_[level - 1] = Singleton::Long2Byte(profitRub);
    qualityProfitAuOrigB_[level - 1] = Singleton::Long2Byte(profitAuOrig);
}

// A level outside 1..QUALITY_MAX, such as 0, gives the base profit of the product, so callers can
// pass QualityLevel() without checking it first. RUB fractions are dropped.
std::int32_t OrderDescription::GetQualityProfit(std::int32_t level, Currency currency) const {
    switch (currency) {
        case Currency::RUB:
            return IsQualityLevel(level) ? static_cast<std::int32_t>(qualityProfitAg(level))
                                         : static_cast<std::int32_t>(Truncated(profitRUB()));
        case Currency::Gold:
            return IsQualityLevel(level) ? static_cast<std::int32_t>(qualityProfitAu(level)) : profitGold();
        case Currency::Rb: return 0;
    }
    return 0;
}

// Fills only the values that still equal DEFAULT_PRICE_VALUE and keeps those the table gave. The
// production time and base profits must be set beforehand, as the missing values are derived from
// them.
void OrderDescription::InitQualityValues() {
    const std::int32_t seconds = productionTime();
    // The table refuses such rows; an entry made otherwise keeps its gaps rather than divide by them.
    if (seconds <= 0) {
        DebugQuor::LogError(fmt::format("OrderDescription.InitQualityValues() | {0}: production time {1} is not "
                                        "positive",
                                        itemId, seconds));
        return;
    }
    const float hourlyRub = ProfitPerHour(Currency::RUB);
    // Prices before profits: a gold profit the table leaves out counts as none, so that level is priced in RUB.
    for (std::int32_t level = 1; level <= QUALITY_MAX; ++level) {
        const std::size_t index = static_cast<std::size_t>(level - 1);
        const bool earnsGold = qualityProfitAu(level) > 0;
        std::int64_t priceRub = qualityPriceAg(level);
        // A level that earns gold gets no RUB price. Otherwise an hourly profit of 300 with a
        // factor of 10 gives 3000, and a tiny profit still gives at least 1.
        if (priceRub == DEFAULT_PRICE_VALUE)
            priceRub = earnsGold ? 0 : std::max<std::int64_t>(1, Truncated(hourlyRub * PriceFactors[index]));
        std::int64_t priceAuOrig = qualityPriceAu_Orig(level);
        // Comes after the RUB price because a level without gold profit converts that price: 3000
        // at a rate of 50 gives 60. A level that earns gold is priced from a day of its gold
        // profit instead. Working in double keeps the fractions until the final truncation.
        if (priceAuOrig == DEFAULT_PRICE_VALUE) {
            const double derived =
                earnsGold ? static_cast<double>(qualityProfitAu_Orig(level)) / seconds * Singleton::SEC_IN_DAY *
                                QUALITY_PRICE_AU_FACTOR
                          : static_cast<double>(priceRub) / Singleton::currencyRateOrig;
            priceAuOrig = std::max<std::int64_t>(1, Truncated(derived));
        }
        SetQualityPrice(level, priceRub, priceAuOrig);
    }
    for (std::int32_t level = 1; level <= QUALITY_MAX; ++level) {
        const std::size_t index = static_cast<std::size_t>(level - 1);
        std::int64_t profitRub = qualityProfitAg(level);
        // A base profit of 200 with a factor of 0.25 gives 250. The gold profit has no such
        // derivation: left out of the table, it becomes 0.
        if (profitRub == DEFAULT_PRICE_VALUE) profitRub = Truncated(profitRUB() * (1.0f + ProfitFactors[index]));
        std::int64_t profitAuOrig = qualityProfitAu_Orig(level);
        if (profitAuOrig == DEFAULT_PRICE_VALUE) profitAuOrig = 0;
        SetQualityProfit(level, profitRub, profitAuOrig);
        // Derived from the plain production time; the laboratory's speed factor is applied later,
        // when GetQualityResearchTime() reads the value.
        if (qualityResearchTime_[index] == DEFAULT_PRICE_VALUE) qualityResearchTime_[index] = seconds * ResearchCycles[index];
    }
}
