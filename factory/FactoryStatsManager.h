#pragma once
// The factory's daily statistics, saved with the game (GameDataManager.factoryStatsManager): what the wallet took
// in and paid out today and yesterday in RUB and gold, the experience gained, the production cycles finished, and
// 30 days of history of each (index 0 the day before today), with the average machine wear of each day. The
// wallet's commits and the running orders feed it; the tick rolls the day over at the first tick of a new
// calendar day, days not played included.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/utils/GameEnums.h"
#include "engine/serial/Table.h"
#include "engine/time/DateTime.h"

class FactoryStatsManager final : public engine::serial::Saved {
public:
    static constexpr std::int32_t LOG_LEN = 30;

    // A new game's statistics: every history LOG_LEN zeros, lastDate the smallest date-time. The default
    // constructor leaves the histories empty, as the reader needs.
    static std::shared_ptr<FactoryStatsManager> Create();
    // The live game's statistics; nullptr while there is no saved game.
    static FactoryStatsManager* Instance();

    double SpendRub() const { return spendRub; }
    double SpendGold() const { return spendGold; }
    double ProfitRub() const { return profitRub; }
    double ProfitGold() const { return profitGold; }
    double SpendRubYesterday() const { return spendRubYesterday; }
    double SpendGoldYesterday() const { return spendGoldYesterday; }
    double ProfitRubYesterday() const { return profitRubYesterday; }
    double ProfitGoldYesterday() const { return profitGoldYesterday; }
    std::string SpendRubStr() const;
    std::string SpendGoldStr() const;
    std::string ProfitRubStr() const;
    std::string ProfitGoldStr() const;
    std::string SpendRubYesterdayStr() const;
    std::string SpendGoldYesterdayStr() const;
    std::string ProfitRubYesterdayStr() const;
    std::string ProfitGoldYesterdayStr() const;
    std::int32_t Exp() const { return exp; }
    std::int32_t ExpYesterday() const { return expYesterday; }
    std::string ExpStr() const;
    std::string ExpYesterdayStr() const;
    std::int32_t DoneOrders() const { return doneOrders; }
    // The mean wear percent of every machine placed in a workshop of the saved game; 0 without one.
    static double MachineDegradationAll();

    // One committed transaction: a positive amount is income, any other a cost; Rb is not counted.
    void CommitTrans(Currency currency, double amount, std::int32_t expValue);
    void DoneOrder(std::int32_t qty);
    // Rolls the day over at the first tick of a calendar day after lastDate's; a clock set back to an earlier
    // day changes nothing until the calendar passes lastDate's day again.
    void ProcessTimer();
    // Shifts the histories by the days from lastDate to current (31 at most), today's sums landing at their day.
    void SaveLog(engine::DateTime currentDateTime);

    // The array moved `offset` places towards its end, the places opened 0 and `value` at offset - 1 (when that
    // lies inside); an offset of 0 or less gives the array unchanged.
    static std::vector<double> OffsetDoubleArray(const std::vector<double>& array, std::int32_t offset, double value);
    static std::vector<std::int32_t> OffsetIntArray(const std::vector<std::int32_t>& array, std::int32_t offset,
                                                    std::int32_t value);
    // The same, every place opened taking defaultValue.
    static std::vector<double> OffsetDoubleArrayDefaultValue(const std::vector<double>& array, std::int32_t offset,
                                                             double defaultValue);
    // Per day: income minus costs.
    std::vector<double> profitRubListPure() const;
    std::vector<double> profitGoldListPure() const;

    // After a load: a history that is not LOG_LEN long becomes LOG_LEN zeros, and a sum that is no number reads 0.
    void MendLoaded();

    double spendRub = 0.0;
    double spendGold = 0.0;
    double profitRub = 0.0;
    double profitGold = 0.0;
    double spendRubYesterday = 0.0;
    double spendGoldYesterday = 0.0;
    double profitRubYesterday = 0.0;
    double profitGoldYesterday = 0.0;
    std::int32_t exp = 0;
    std::int32_t expYesterday = 0;
    engine::DateTime lastDate = engine::DateTime::MinValue();
    std::int32_t doneOrders = 0;
    std::vector<double> profitRubList;
    std::vector<double> profitGoldList;
    std::vector<double> spendRubList;
    std::vector<double> spendGoldList;
    std::vector<std::int32_t> doneOrdersList;
    std::vector<double> machineDegradationList;

    static constexpr auto Fields = SAVED_TABLE(FactoryStatsManager, engine::serial::Saved,
        SAVED_FIELD(FactoryStatsManager, spendRub),
        SAVED_FIELD(FactoryStatsManager, spendGold),
        SAVED_FIELD(FactoryStatsManager, profitRub),
        SAVED_FIELD(FactoryStatsManager, profitGold),
        SAVED_FIELD(FactoryStatsManager, spendRubYesterday),
        SAVED_FIELD(FactoryStatsManager, spendGoldYesterday),
        SAVED_FIELD(FactoryStatsManager, profitRubYesterday),
        SAVED_FIELD(FactoryStatsManager, profitGoldYesterday),
        SAVED_FIELD(FactoryStatsManager, exp),
        SAVED_FIELD(FactoryStatsManager, expYesterday),
        SAVED_FIELD(FactoryStatsManager, lastDate),
        SAVED_FIELD(FactoryStatsManager, doneOrders),
        SAVED_FIELD(FactoryStatsManager, profitRubList),
        SAVED_FIELD(FactoryStatsManager, profitGoldList),
        SAVED_FIELD(FactoryStatsManager, spendRubList),
        SAVED_FIELD(FactoryStatsManager, spendGoldList),
        SAVED_FIELD(FactoryStatsManager, doneOrdersList),
        SAVED_FIELD(FactoryStatsManager, machineDegradationList));
};
