/*
 * Sums money, experience and finished orders for the current day and shifts them into fixed-length
 * histories when the calendar day changes. CommitTrans and DoneOrder feed the sums. ProcessTimer
 * then has SaveLog store them, copies the money and experience to the yesterday fields, and clears
 * the sums last. SaveLog reads both the sums and the old lastDate, so neither may change before it
 * has run. MendLoaded gives the histories the length that the shifting expects.
 */
#include "factory/FactoryStatsManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "core/Singleton.h"
#include "core/save/GameDataManager.h"
#include "core/save/LoadedValue.h"
#include "core/utils/DebugQuor.h"
#include "factory/MachineState.h"
#include "factory/WorkshopState.h"
#include "windows/HeadEmplWindowController.h"

namespace {

// Counts stop at what 32 bits hold rather than wrap.
std::int32_t SaturatedAdd(std::int32_t sum, std::int32_t add) {
    // Two 32-bit values cannot overflow a 64-bit sum, so the clamp sees the true result:
    // 2147483647 + 1 stays 2147483647.
    const std::int64_t wide = std::int64_t{sum} + add;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(wide, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// The result keeps the length of the input, so entries pushed past the end are dropped. [5, 6, 7]
// with offset 2, value 9 and opened 0 becomes [0, 9, 5].
template <class T>
std::vector<T> Offset(const std::vector<T>& array, std::int32_t offset, T value, T opened) {
    if (offset <= 0) return array;
    const auto n = static_cast<std::int64_t>(array.size());
    std::vector<T> shifted(array.size(), opened);
    // Starting at offset keeps i - offset from going below 0; an offset of n or more copies
    // nothing.
    for (std::int64_t i = offset; i < n; ++i) shifted[i] = array[i - offset];
    // An offset equal to n still puts the value in the last slot; n + 1 leaves nothing but opened
    // places.
    if (offset <= n) shifted[offset - 1] = value;
    return shifted;
}

// Has LOG_LEN entries whatever the input lengths; a missing entry counts as 0, so empty histories
// give zeros.
std::vector<double> Difference(const std::vector<double>& income, const std::vector<double>& costs) {
    std::vector<double> net(FactoryStatsManager::LOG_LEN, 0.0);
    for (std::size_t i = 0; i < net.size(); ++i)
        net[i] = (i < income.size() ? income[i] : 0.0) - (i < costs.size() ? costs[i] : 0.0);
    return net;
}

}  // namespace

// The constructor leaves the histories empty, and MendLoaded fills them with zeros without a
// warning.
std::shared_ptr<FactoryStatsManager> FactoryStatsManager::Create() {
    auto stats = std::make_shared<FactoryStatsManager>();
    stats->MendLoaded();
    return stats;
}

// The pointer is borrowed from the game data, which keeps ownership.
FactoryStatsManager* FactoryStatsManager::Instance() {
    GameDataManager* gameData = GameDataManager::Instance();
    return gameData ? gameData->factoryStatsManager.get() : nullptr;
}

std::string FactoryStatsManager::SpendRubStr() const { return Singleton::Double2StrInt(spendRub, true); }
std::string FactoryStatsManager::SpendGoldStr() const { return Singleton::Double2StrInt(spendGold, true); }
std::string FactoryStatsManager::ProfitRubStr() const { return Singleton::Double2StrInt(profitRub, true); }
std::string FactoryStatsManager::ProfitGoldStr() const { return Singleton::Double2StrInt(profitGold, true); }
std::string FactoryStatsManager::SpendRubYesterdayStr() const {
    return Singleton::Double2StrInt(spendRubYesterday, true);
}
std::string FactoryStatsManager::SpendGoldYesterdayStr() const {
    return Singleton::Double2StrInt(spendGoldYesterday, true);
}
std::string FactoryStatsManager::ProfitRubYesterdayStr() const {
    return Singleton::Double2StrInt(profitRubYesterday, true);
}
std::string FactoryStatsManager::ProfitGoldYesterdayStr() const {
    return Singleton::Double2StrInt(profitGoldYesterday, true);
}
std::string FactoryStatsManager::ExpStr() const { return Singleton::Int2Str(exp, false); }
std::string FactoryStatsManager::ExpYesterdayStr() const { return Singleton::Int2Str(expYesterday, false); }

// Weighs by machine, not by workshop: one machine at 90 in one workshop and three at 10 in another
// give 120 / 4 = 30, not 50.
double FactoryStatsManager::MachineDegradationAll() {
    const GameDataManager* gameData = GameDataManager::Instance();
    if (!gameData) return 0.0;
    double sum = 0.0;
    std::int32_t count = 0;
    for (const auto& workshop : gameData->workshopList) {
        if (!workshop) continue;
        for (const auto& machine : workshop->machinesInsideList) {
            if (!machine) continue;
            sum += machine->DegradationPercent();
            ++count;
        }
    }
    return count > 0 ? sum / count : 0.0;
}

void FactoryStatsManager::CommitTrans(Currency currency, double amount, std::int32_t expValue) {
    try {
        // Leaves before the experience is added too, so a transaction in Rb changes nothing here.
        if (currency == Currency::Rb) return;
        // Costs are kept as positive sums: -50 in RUB raises spendRub by 50. An amount of 0 adds
        // nothing to the costs, but its experience still counts.
        const double magnitude = std::abs(amount);
        const bool income = amount > 0.0;
        if (currency == Currency::RUB)
            (income ? profitRub : spendRub) += magnitude;
        else if (currency == Currency::Gold)
            (income ? profitGold : spendGold) += magnitude;
        exp = SaturatedAdd(exp, expValue);
        HeadEmplWindowController::UpdateViewStatsIfOpen();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("FactoryStatsManager.CommitTrans() | {0}", error.what()));
    }
}

void FactoryStatsManager::DoneOrder(std::int32_t qty) { doneOrders = SaturatedAdd(doneOrders, qty); }

void FactoryStatsManager::ProcessTimer() {
    try {
        const engine::DateTime now = Singleton::CurrentDateTime();
        if (now.Date() <= lastDate.Date()) return;
        // True only when lastDate's day is the one directly before today. After a gap, say from
        // the 5th to the 8th, the yesterday fields read 0, while the sums of the 5th still enter
        // the history at index 2.
        const bool playedYesterday = lastDate.Date().Ticks() + engine::TimeSpan::TicksPerDay == now.Date().Ticks();
        // Must come before the sums are cleared and lastDate moves, as it stores the first and
        // measures the gap from the second.
        SaveLog(now);
        spendRubYesterday = playedYesterday ? spendRub : 0.0;
        spendGoldYesterday = playedYesterday ? spendGold : 0.0;
        profitRubYesterday = playedYesterday ? profitRub : 0.0;
        profitGoldYesterday = playedYesterday ? profitGold : 0.0;
        expYesterday = playedYesterday ? exp : 0;
        spendRub = spendGold = profitRub = profitGold = 0.0;
        exp = 0;
        doneOrders = 0;
        lastDate = now;
        HeadEmplWindowController::UpdateViewStatsIfOpen();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("FactoryStatsManager.ProcessTimer() | {0}", error.what()));
    }
}

void FactoryStatsManager::SaveLog(engine::DateTime currentDateTime) {
    // Both ends are cut to their dates, so the clock time does not matter: 23:59 to 00:01 is one
    // day. A negative difference is clamped to 0 and changes nothing.
    const std::int64_t days =
        (currentDateTime.Date().Ticks() - lastDate.Date().Ticks()) / engine::TimeSpan::TicksPerDay;
    // 31 stands for a month or more: the last played day falls outside the history then.
    const auto offset = static_cast<std::int32_t>(std::clamp<std::int64_t>(days, 0, LOG_LEN + 1));
    if (offset == 0) return;
    profitRubList = OffsetDoubleArray(profitRubList, offset, profitRub);
    profitGoldList = OffsetDoubleArray(profitGoldList, offset, profitGold);
    spendRubList = OffsetDoubleArray(spendRubList, offset, spendRub);
    spendGoldList = OffsetDoubleArray(spendGoldList, offset, spendGold);
    doneOrdersList = OffsetIntArray(doneOrdersList, offset, doneOrders);
    // Days that were not played take the present average here, where the other histories take 0.
    // At the first roll of a new game the offset is 31, so the whole wear history becomes this
    // average.
    machineDegradationList = OffsetDoubleArrayDefaultValue(machineDegradationList, offset, MachineDegradationAll());
}

std::vector<double> FactoryStatsManager::OffsetDoubleArray(const std::vector<double>& array, std::int32_t offset,
                                                           double value) {
    return Offset(array, offset, value, 0.0);
}

std::vector<std::int32_t> FactoryStatsManager::OffsetIntArray(const std::vector<std::int32_t>& array,
                                                              std::int32_t offset, std::int32_t value) {
    return Offset(array, offset, value, 0);
}

std::vector<double> FactoryStatsManager::OffsetDoubleArrayDefaultValue(const std::vector<double>& array,
                                                                       std::int32_t offset, double defaultValue) {
    return Offset(array, offset, defaultValue, defaultValue);
}

std::vector<double> FactoryStatsManager::profitRubListPure() const {
    return Difference(profitRubList, spendRubList);
}

std::vector<double> FactoryStatsManager::profitGoldListPure() const {
    return Difference(profitGoldList, spendGoldList);
}

void FactoryStatsManager::MendLoaded() {
    const auto length = static_cast<std::size_t>(LOG_LEN);
    // The pairs hold pointers to the members, so the loop mends the histories themselves and not
    // copies.
    for (auto [name, list] : {std::pair{"profitRubList", &profitRubList}, std::pair{"profitGoldList", &profitGoldList},
                              std::pair{"spendRubList", &spendRubList}, std::pair{"spendGoldList", &spendGoldList},
                              std::pair{"machineDegradationList", &machineDegradationList}}) {
        if (list->size() != length) {
            // Empty is the normal state of a newly constructed object, so only another wrong
            // length is worth a warning.
            if (!list->empty())
                DebugQuor::LogWarning(fmt::format("FactoryStatsManager.{0}: {1} entries, not {2}; read as zeros",
                                                  name, list->size(), length));
            list->assign(length, 0.0);
        }
        // Entries are checked one by one, so a bad one does not cost the rest of the history.
        for (double& value : *list) LoadedValue::Finite(std::string("FactoryStatsManager.") + name, value, 0.0);
    }
    // Handled apart because its entries are integers: the type does not fit the list above, and no
    // entry can be NaN or infinite.
    if (doneOrdersList.size() != length) {
        if (!doneOrdersList.empty())
            DebugQuor::LogWarning(fmt::format("FactoryStatsManager.doneOrdersList: {0} entries, not {1}; read as zeros",
                                              doneOrdersList.size(), length));
        doneOrdersList.assign(length, 0);
    }
    // The integer counters are left out for the same reason: they have no non-finite values.
    for (auto [name, value] : {std::pair{"spendRub", &spendRub}, std::pair{"spendGold", &spendGold},
                               std::pair{"profitRub", &profitRub}, std::pair{"profitGold", &profitGold},
                               std::pair{"spendRubYesterday", &spendRubYesterday},
                               std::pair{"spendGoldYesterday", &spendGoldYesterday},
                               std::pair{"profitRubYesterday", &profitRubYesterday},
                               std::pair{"profitGoldYesterday", &profitGoldYesterday}})
        LoadedValue::Finite(std::string("FactoryStatsManager.") + name, *value, 0.0);
}
