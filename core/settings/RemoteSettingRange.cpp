#include "core/settings/RemoteSettingRange.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <cstdint>
#include <limits>
#include <utility>

namespace {

constexpr double Unbounded = std::numeric_limits<double>::infinity();

// Intervals and speeds: zero would mean every tick, or a division by zero, or never.
constexpr RemoteSettingRange AboveZero{0.0, false, Unbounded};
// Prices, counts, delays, chances and the factors that scale them.
constexpr RemoteSettingRange ZeroOrMore{0.0, true, Unbounded};
// A bonus on an order's profit, which starts at 0: below -1 the order would cost the player.
constexpr RemoteSettingRange ProfitBonus{-1.0, true, Unbounded};
constexpr RemoteSettingRange Percent{0.0, true, 100.0};
// The repaint price is shown times 10.
constexpr RemoteSettingRange RepaintPrice{0.0, true, std::numeric_limits<std::int32_t>::max() / 10};

using Entry = std::pair<std::string_view, const RemoteSettingRange*>;

constexpr Entry Ranges[]{
    {"fraudDiffServerTimeInverval", &AboveZero},  // seconds a server-time reply may take
    {"savedBkpInterval", &AboveZero},
    {"syncCloudInterval", &ZeroOrMore},  // 0 is its value on creation
    {"mainAdvertReadyDelay", &ZeroOrMore},
    {"advertShowDelay", &ZeroOrMore},
    {"stockGoldValue", &ZeroOrMore},
    {"stockRubValue", &ZeroOrMore},
    {"stockQtyAivailable", &ZeroOrMore},
    {"orderSpeedFactorLvl_1", &AboveZero},
    {"orderSpeedFactorLvl_2", &AboveZero},
    {"orderSpeedFactorLvl_3", &AboveZero},
    {"orderSpeedFactorLvl_4", &AboveZero},
    {"orderSpeedFactorLvl_5", &AboveZero},
    {"orderProfitFactor1", &ProfitBonus},
    {"orderProfitFactor2", &ProfitBonus},
    {"orderProfitFactor3", &ProfitBonus},
    {"orderProfitFactor4", &ProfitBonus},
    {"orderProfitFactor5", &ProfitBonus},
    {"orderProfitFactor6", &ProfitBonus},
    {"pTaskOrderFactor", &ZeroOrMore},
    {"orderBrokeChanceFactor", &ZeroOrMore},
    {"machineBrokenFactorPerTime", &ZeroOrMore},
    {"maxRestoreMachineFactor", &ZeroOrMore},
    {"brokenMachineNotifPercent", &Percent},
    {"improveMachinePriceRubFactor", &ZeroOrMore},
    {"improveMachinePriceGoldFactor", &ZeroOrMore},
    {"machineImproveHelpCount", &ZeroOrMore},
    {"machineImproveTimeMin", &ZeroOrMore},
    {"machineImproveTimeMax", &ZeroOrMore},
    {"itemResearchPriceFactor", &ZeroOrMore},
    {"itemResearchTimeFactor", &ZeroOrMore},
    {"headEmplManagerExpFactor", &ZeroOrMore},
    {"headEmplChiefEngineerFactor", &ZeroOrMore},
    {"headEmplProductionManagerFactor", &ZeroOrMore},
    {"headEmplHeadMechanicFactor", &ZeroOrMore},
    {"headEmplQualityCheckerRewardFactorSilver", &ZeroOrMore},
    {"headEmplQualityCheckerRewardFactorGold", &ZeroOrMore},
    {"headEmplHeadOfLaboratorySpeedFactor", &AboveZero},
    {"headEmplHeadOfLaboratoryResearchQtyMax", &ZeroOrMore},
    {"headEmplHRSearchSpeedFactor", &AboveZero},
    {"payAllSalaryPrice", &ZeroOrMore},
    {"repairAllMachinesRubPriceFactor", &ZeroOrMore},
    {"getAllProfitPriceGold", &ZeroOrMore},
    {"wsChangeColorPrice", &RepaintPrice},
    {"salaryMoneyValidationMin", &ZeroOrMore},
    {"ratingGetPlayerValuesInterval", &AboveZero},
    {"ratingChangeNameInterval", &AboveZero},
    {"feedbackLvl", &ZeroOrMore},
    // Left open: anrTime (0 or less switches the diagnostics off), advertType (a code of the advertising
    // services), stockPlatformId (-1 for none) and the news identifiers.
};

std::string Number(double value) { return fmt::format("{}", value); }

}  // namespace

bool RemoteSettingRange::Contains(double value) const {
    const bool aboveLowest = lowestIncluded ? value >= lowest : value > lowest;
    return aboveLowest && value <= highest;
}

std::string RemoteSettingRange::Text() const {
    if (highest != Unbounded) return "from " + Number(lowest) + " to " + Number(highest);
    return lowestIncluded ? Number(lowest) + " or more" : "above " + Number(lowest);
}

const RemoteSettingRange* RemoteSettingRange::Of(std::string_view key) {
    const auto found = std::ranges::find(Ranges, key, &Entry::first);
    return found == std::end(Ranges) ? nullptr : found->second;
}
