// The production maths of a product: cycle time, staff efficiency, profit and its deductions, hourly figures, the
// CFO's quota and the produce-task quantity. Everything is single precision, as the saves' figures have always been.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <limits>

#include "core/Singleton.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/settings/RemoteConfigManager.h"
#include "core/utils/DebugQuor.h"
#include "economy/OrderActiveState.h"
#include "economy/OrderDescription.h"
#include "factory/MachineDescription.h"
#include "factory/MachineState.h"
#include "personnel/HeadEmplDescriptionRoles.h"
#include "personnel/ManDescription.h"
#include "personnel/ManState.h"

namespace {

// An engineer's salary is shared by the three machines he serves.
constexpr float MachinesPerEngineer = 3.0f;
// Used when the staff average comes out as 0, so that the cycle doubles instead of being divided
// by zero: 60 s becomes 120 s.
constexpr float NoStaffEfficiency = 0.5f;

// Level 0 stands for no loaded player. It falls outside the level tables below, so the speed
// factors become 1 and the additional profit factor 0.
std::int32_t PlayerLvl() {
    const GameDataManager* gameData = GameDataManager::Instance();
    return gameData && gameData->playerState ? gameData->playerState->Lvl() : 0;
}

// Toward zero, within 32 bits; what is not a number gives 0.
std::int32_t Truncated(float value) {
    // Converting a float beyond the 32-bit range is undefined behaviour, so infinities and NaN are
    // settled before the cast: plus infinity gives the largest value, minus infinity and NaN give
    // 0.
    if (!std::isfinite(value)) return value > 0.0f ? std::numeric_limits<std::int32_t>::max() : 0;
    constexpr float most = 2147483520.0f;  // the largest float below 2^31
    return static_cast<std::int32_t>(std::clamp(std::trunc(value), -most, most));
}

// A missing man or description counts as 0, and as engineer and worker are multiplied, either gap
// zeroes that machine's share.
float Efficiency(const std::shared_ptr<ManState>& man) {
    if (!man) return 0.0f;
    const auto entry = man->ManDescription();
    return entry ? entry->efficiency : 0.0f;
}

// The first staff entry of the kind; nullptr when the product lists none.
std::shared_ptr<ManDescription> FirstEntry(const OrderDescription::ManList& staff, ManType type) {
    for (const auto& [man, qty] : staff)
        if (man && man->manType == type) return man;
    return nullptr;
}

// When there is no CFO the default quota applies, whatever applayPremium says.
std::int32_t CfoQuota(bool applayPremium) {
    const HeadEmplDescriptionCFO* cfo = HeadEmplDescription::CFO();
    return cfo ? cfo->OrderQtyFactor(applayPremium) : HeadEmplDescriptionCFO::DEFAULT_ORDER_QTY_FACTOR;
}

}  // namespace

// The factor multiplies the production time in CalcProductionTime(), so a value below 1 shortens
// the cycle: 0.5 turns 60 s into 30 s. Levels 1 to 5 have their own factor, any other level gives
// 1, and the Initial values serve while there is no RemoteConfigManager.
float OrderDescription::CurrentLevelProdTimeSpeedFactor() const {
    if (GameDataManager::IsNull()) return 1.0f;
    const RemoteConfigManager* config = RemoteConfigManager::Instance();
    switch (PlayerLvl()) {
        case 1: return config ? config->OrderSpeedFactorLvl_1() : RemoteConfigManager::InitialOrderSpeedFactorLvl_1();
        case 2: return config ? config->OrderSpeedFactorLvl_2() : RemoteConfigManager::InitialOrderSpeedFactorLvl_2();
        case 3: return config ? config->OrderSpeedFactorLvl_3() : RemoteConfigManager::InitialOrderSpeedFactorLvl_3();
        case 4: return config ? config->OrderSpeedFactorLvl_4() : RemoteConfigManager::InitialOrderSpeedFactorLvl_4();
        case 5: return config ? config->OrderSpeedFactorLvl_5() : RemoteConfigManager::InitialOrderSpeedFactorLvl_5();
        default: return 1.0f;
    }
}

// Averages engineer efficiency times worker efficiency over the machines. An active order is
// judged by the people at its machines; without one, the product's listed staff is assumed at each
// machine. Example: two machines, one staffed at 0.8 and 0.9, the other without a worker, give
// (0.72 + 0) / 2 = 0.36.
float OrderDescription::CalcAverageEfficiency(const OrderActiveState* orderActiveState) const {
    float sum = 0.0f;
    if (orderActiveState) {
        for (const auto& machine : orderActiveState->MachineList())
            if (machine)
                sum += Efficiency(machine->GetEmplState(ManType::Engineer)) *
                       Efficiency(machine->GetEmplState(ManType::Worker));
    } else {
        const auto engineer = FirstEntry(manList, ManType::Engineer);
        const auto worker = FirstEntry(manList, ManType::Worker);
        sum = (engineer ? engineer->efficiency : 0.0f) * (worker ? worker->efficiency : 0.0f) *
              static_cast<float>(MachinesCountAll());
    }
    // The divisor is the product's own machine count, not the length of the order's list, so an
    // order with fewer machines gets a lower average. A count of 0 is caught before the division
    // result is used.
    const auto machines = static_cast<float>(MachinesCountAll());
    if (machines == 0.0f || sum / machines == 0.0f) return NoStaffEfficiency;
    return sum / machines;
}

// Gives the cycle in whole seconds, at least 1. Example for a 100 s product with level factor 1: a
// manager factor of 1.25 gives 80 s, efficiency 0.5 makes it 160 s, and an average performance of
// 0.5 takes off a sixth, leaving 133 s. Passing nullptr estimates with the listed staff and no
// performance improvement.
std::int32_t OrderDescription::CalcProductionTime(const OrderActiveState* orderActiveState) const {
    float time = static_cast<float>(productionTime());
    // Special offers skip the level factor and the production manager, while staff efficiency and
    // machine performance still count.
    if (!isSpecOffer) {
        const HeadEmplDescriptionProductionManager* manager = HeadEmplDescription::ProductionManager();
        time = CurrentLevelProdTimeSpeedFactor() * time / (manager ? manager->ProductionSpeedFactor() : 1.0f);
    }
    const float efficiency = CalcAverageEfficiency(orderActiveState);
    float cycle = efficiency == 0.0f ? time : time / efficiency;
    if (orderActiveState && MachinesCount() >= 1) {
        const auto& machines = orderActiveState->MachineList();
        float performance = 0.0f;
        for (const auto& machine : machines)
            if (machine) performance += machine->Performance();
        // The sum becomes an average over the whole list, null entries included. An average
        // outside the range above 0 up to 1 leaves the cycle as it is.
        if (performance > 0.0f && !machines.empty()) performance /= static_cast<float>(machines.size());
        // A full performance improvement takes a third off the cycle.
        if (performance > 0.0f && performance <= 1.0f) cycle = cycle + (cycle / -3.0f) * performance;
    }
    // A cycle under a second would turn into a division by zero further on.
    const float rounded = std::nearbyint(cycle);
    // In the default rounding mode ties go to the even number, so 2.5 gives 2 and 3.5 gives 4. NaN
    // has to be caught first because Truncated() alone would turn it into 0, as would any cycle
    // that rounds to 0.
    return std::isnan(rounded) ? 1 : std::max(1, Truncated(rounded));
}

// An empty optional equals no Currency, so a product of type None gets neither additional profit
// nor a wear deduction in the comparisons below.
std::optional<Currency> OrderDescription::EarningCurrency() const {
    switch (currencyType) {
        case CurrencyType::Rub: return Currency::RUB;
        case CurrencyType::Gold: return Currency::Gold;
        case CurrencyType::None: break;
    }
    return std::nullopt;
}

std::int32_t OrderDescription::Profit(Currency currency, const OrderActiveState* orderActiveState,
                                      bool calcAdditionalProfit) const {
    return Profit(currency, QualityLevel(), orderActiveState, calcAdditionalProfit);
}

// The additional profit joins in only for the currency the product earns. It is based on
// PureProfit(), which takes no level, so it follows the current quality level even when another
// level is asked for.
std::int32_t OrderDescription::Profit(Currency currency, std::int32_t level, const OrderActiveState* orderActiveState,
                                      bool calcAdditionalProfit) const {
    std::int32_t profit = GetQualityProfit(level, currency);
    if (calcAdditionalProfit && EarningCurrency() == currency)
        profit += CalcAdditionalProfit(currency, orderActiveState);
    return profit;
}

float OrderDescription::GetAdditionalFactor() const {
    const std::int32_t level = PlayerLvl();
    // Without this check level 0 would land in the first band, since (0 - 1) / 5 is 0 in integer
    // division.
    if (level <= 0) return 0.0f;
    const RemoteConfigManager* config = RemoteConfigManager::Instance();
    using Config = RemoteConfigManager;
    // Bands of five levels; the last one is open-ended.
    const std::array<float, 6> factors =
        config ? std::array<float, 6>{config->OrderProfitFactor_01_05(), config->OrderProfitFactor_06_10(),
                                      config->OrderProfitFactor_11_15(), config->OrderProfitFactor_16_20(),
                                      config->OrderProfitFactor_21_25(), config->OrderProfitFactor_26_99()}
               : std::array<float, 6>{Config::InitialOrderProfitFactor_01_05(),
                                      Config::InitialOrderProfitFactor_06_10(),
                                      Config::InitialOrderProfitFactor_11_15(),
                                      Config::InitialOrderProfitFactor_16_20(),
                                      Config::InitialOrderProfitFactor_21_25(),
                                      Config::InitialOrderProfitFactor_26_99()};
    // Levels 1 to 5 give index 0, level 6 gives 1 and level 26 gives 5. Level 31 would give 6,
    // past the end of the array, and is held at 5.
    return factors[static_cast<std::size_t>(std::min((level - 1) / 5, 5))];
}

// Takes a share of the pure profit, dropping the fraction: factor 0.25 on a pure profit of 150
// gives 37.5, returned as 37. PureProfit() must not itself include this amount, or the two would
// call each other endlessly.
std::int32_t OrderDescription::CalcAdditionalProfit(Currency currency, const OrderActiveState* orderActiveState) const {
    const float factor = GetAdditionalFactor();
    if (factor == 0.0f) return 0;
    return Truncated(factor * static_cast<float>(PureProfit(currency, orderActiveState)));
}

// What one cycle leaves after salaries and machine wear, never below 0: profit 100 with salary 70
// and wear 50 gives 0, not -20. An exception also gives 0.
std::int32_t OrderDescription::PureProfit(Currency currency, const OrderActiveState* orderActiveState) const {
    try {
        const std::int32_t profit = GetQualityProfit(QualityLevel(), currency);
        const std::int32_t salary = CalcSalaryAmount(currency, orderActiveState);
        // Wear is deducted only in the currency the product earns, whereas salaries are deducted
        // in whichever currency is asked for.
        const bool wearCounts = currency != Currency::Rb && EarningCurrency() == currency;
        const std::int32_t wear = wearCounts ? MachineDepreciationAmount(currency, orderActiveState) : 0;
        return std::max(0, profit - salary - wear);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("OrderDescription.PureProfit() | {0}", error.what()));
        return 0;
    }
}

// Spreads the daily pay over the cycles that fit in a day: pay of 8640 with a 100 s cycle makes
// 864 cycles and costs 10 per cycle. Staff paid in another currency is left out, so a product can
// have a salary share in each currency.
std::int32_t OrderDescription::CalcSalaryAmount(Currency currency, const OrderActiveState* orderActiveState) const {
    float perDay = 0.0f;
    float perCycle = 0.0f;
    try {
        for (const auto& [man, qty] : manList) {
            if (!man || man->salaryCurrency != currency) continue;
            const auto salary = static_cast<float>(man->PriceValue(man->salaryCurrency));
            // An engineer is charged by machines and his qty is not used: a salary of 900 with 4
            // machines costs 900 / 3 * 4 = 1200 a day. Other staff is charged per head.
            perDay += man->manType == ManType::Engineer
                          ? salary / MachinesPerEngineer * static_cast<float>(MachinesCountAll())
                          : salary * static_cast<float>(qty);
        }
        const auto cycle = static_cast<float>(CalcProductionTime(orderActiveState));
        const float cyclesPerDay = cycle >= 1.0f ? static_cast<float>(Singleton::SEC_IN_DAY) / cycle : 0.0f;
        if (cyclesPerDay > 0.0f) perCycle = perDay / cyclesPerDay;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("OrderDescription.CalcSalaryAmount() | {0}", error.what()));
    }
    return Truncated(perCycle);
}

// Charges each model the part of its service life that one cycle uses up: cycle 100, lifeTime
// 10000 and two machines priced 500 give 0.01 * 2 * 500 = 10. The cycle already reflects staff and
// performance, so slower work costs more wear. After an exception the sum reached so far is
// returned.
std::int32_t OrderDescription::MachineDepreciationAmount(Currency currency,
                                                         const OrderActiveState* orderActiveState) const {
    float sum = 0.0f;
    try {
        const auto cycle = static_cast<float>(CalcProductionTime(orderActiveState));
        for (const auto& [machine, qty] : machineList) {
            if (!machine) continue;
            const auto price = static_cast<float>(machine->PriceValue(currency));
            // A model without a service life would divide by zero; the table never makes one.
            if (price <= 0.0f || machine->lifeTime <= 0) continue;
            sum += cycle / static_cast<float>(machine->lifeTime) * 100.0f * static_cast<float>(qty) / 100.0f * price;
        }
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("OrderDescription.MachineDepreciationAmount() | {0}", error.what()));
    }
    return Truncated(sum);
}

// Divides by productionTime() rather than CalcProductionTime(), so staff, managers and player
// level do not move the figure: a profit of 50 in 600 s is 300 an hour. InitQualityValues() builds
// RUB quality prices on it. Any currency other than RUB is read as gold.
float OrderDescription::ProfitPerHour(Currency currency) const {
    const std::int32_t seconds = productionTime();
    if (seconds <= 0) return 0.0f;
    const float profit = currency == Currency::RUB ? profitRUB() : static_cast<float>(profitGold());
    return profit / static_cast<float>(seconds) * static_cast<float>(Singleton::SEC_IN_HOUR);
}

// Same hourly scaling as ProfitPerHour(), but on the profit of the current quality level. Staff
// can change the result only through the additional profit, as the divisor stays productionTime().
float OrderDescription::ProfitPerHourWithQualityLevel(Currency currency, const OrderActiveState* orderActiveState,
                                                      bool calcAdditionalProfit) const {
    const std::int32_t seconds = productionTime();
    if (seconds <= 0) return 0.0f;
    const auto profit = static_cast<float>(Profit(currency, QualityLevel(), orderActiveState, calcAdditionalProfit));
    return profit / static_cast<float>(seconds) * static_cast<float>(Singleton::SEC_IN_HOUR);
}

// Asks whether one more order fits, so the comparison is strict: with a quota of 10, a count of 9
// allows another and 10 does not. Special offers have no limit.
bool OrderDescription::ValidateTakeOrder() const { return isSpecOffer || ActiveQty() < CfoQuota(true); }

// Measures against the quota without the premium. Standing exactly at the quota is not over it.
bool OrderDescription::IsOverAllowedQty() const { return !isSpecOffer && ActiveQty() > CfoQuota(false); }

// Multiplies the cycles that fit into baseSec by the quota and the configured share, rounded down:
// cycle 600 s, baseSec 7200, quota 3 and share 0.5 give 3 * 12 * 0.5 = 18. The cycle is the
// estimate without an active order.
std::int32_t OrderDescription::PlayerTaskReqQty(bool useCFOFactor, std::int32_t baseSec) const {
    const std::int32_t cycle = CalcProductionTime(nullptr);
    const std::int32_t quota = useCFOFactor ? CfoQuota(true) : 1;
    // With no period given, the rest of the day is used, but at least an hour: 600 s before
    // midnight still counts as 3600.
    if (baseSec <= 0) {
        const engine::DateTime now = Singleton::CurrentDateTime();
        const double toNextDay = (Singleton::BeginOfNextDay(now) - now).TotalSeconds();
        baseSec = std::max(Singleton::SEC_IN_HOUR, static_cast<std::int32_t>(toNextDay));
    }
    if (cycle <= 0) return 1;
    const RemoteConfigManager* config = RemoteConfigManager::Instance();
    const float share = config ? config->PTaskOrderFactor() : RemoteConfigManager::InitialPTaskOrderFactor();
    const std::int32_t qty = Truncated(std::floor(static_cast<float>(quota) *
                                                  (static_cast<float>(baseSec) / static_cast<float>(cycle)) * share));
    if (qty != 0) return qty;
    // When the product rounds down to 0, one piece is still asked for if its cycle is shorter than
    // both the period and an hour; slower products get 0.
    return cycle < baseSec && cycle < Singleton::SEC_IN_HOUR ? 1 : 0;
}

// A fixed table, separate from the configurable factors that CalcProductionTime() uses. Level 1
// gives 2, level 5 gives 3, and no player or a level above 5 gives 1.
float OrderDescription::GetPlayrLvlSpeedFactor() {
    constexpr std::array<float, 5> factors{2.0f, 10.0f, 8.0f, 6.0f, 3.0f};
    const std::int32_t level = PlayerLvl();
    return level >= 1 && level <= 5 ? factors[static_cast<std::size_t>(level - 1)] : 1.0f;
}

// Counts by item id in the game data's order list, skipping null entries; without game data the
// count is 0.
std::int32_t OrderDescription::GetQtyActiveOrders() const {
    const GameDataManager* gameData = GameDataManager::Instance();
    if (!gameData) return 0;
    return static_cast<std::int32_t>(std::ranges::count_if(
        gameData->orderActiveList, [&](const auto& order) { return order && order->ItemId() == itemId; }));
}
