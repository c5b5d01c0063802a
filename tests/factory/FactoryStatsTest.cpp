// The factory's daily statistics: what the wallet's commits count, the day's roll-over on a test clock with its
// history shift, and a loaded save's statistics.
#include "factory/FactoryStatsManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "core/save/AbstractDataSaveManager.h"
#include "engine/serial/Reader.h"
#include "engine/serial/Writer.h"
#include "factory/MachineManager.h"
#include "factory/WorkshopState.h"
#include "tests/factory/MachineTest.h"

namespace factory::testing {
namespace {

// Exercises the day's sums and the per-day histories behind them. Wallet commits add to today's
// sums; ProcessTimer compares the test clock with lastDate and, on a later day, moves the sums
// into the histories, where slot 0 is yesterday. The fixture puts one workshop into the saved
// game, because the wear averages are taken over the machines in its list. `stats` refers to the
// record inside gameData, so assigning a fresh record to it resets the values in place and the
// wallet goes on writing to the same object.
class FactoryStatsTest : public MachineTest {
protected:
    FactoryStatsTest() {
        gameData->workshopList = {workshop};
        // Without today's date the first tick would count as a roll-over of more than a month and
        // empty the histories.
        stats.lastDate = Singleton::CurrentDateTime();
    }
    // A placed machine worn to the percent of its life.
    void Placed(float wearPercent) {
        // Wear is stored in units of the machine's life, so the percent is scaled by LifeTime().
        // Being in the workshop's list is what makes the machine count in the averages.
        auto machine = NewMachine();
        machine->degradation = wearPercent / 100.0f * static_cast<float>(machine->LifeTime());
        workshop->machinesInsideList.push_back(machine);
    }
    // updateLog decides whether the statistics hear of the commit at all; the sign of the
    // difference decides between income and cost.
    void Commit(Currency currency, double difference, std::int32_t exp = 0, bool updateLog = true) {
        wallet.CommitBuyTrans("TR_ID_1", currency, difference, exp, updateLog, false, false);
    }
    // A played day: these sums, then the clock `days` calendar days on, then the tick's step.
    void PlayDayThenWait(int days) {
        Commit(Currency::RUB, 800.0);
        Commit(Currency::RUB, -500.0);
        Commit(Currency::Gold, 7.0, 40);
        Commit(Currency::Gold, -3.0);
        stats.DoneOrder(12);
        clock->JumpDays(days);
        stats.ProcessTimer();
    }

    std::shared_ptr<WorkshopState> workshop = WorkshopState::Construct(1, WorkshopDescription::Type::DefaultWorkshop);
    FactoryStatsManager& stats = *gameData->factoryStatsManager;
};

TEST_F(FactoryStatsTest, TheWalletsCommitsCountIncomeAndCostsByCurrency) {
    struct Case {
        const char* what;
        Currency currency;
        double difference;
        bool updateLog;
        double spendRub, profitRub, spendGold, profitGold;
        std::int32_t exp;
    };
    // Costs are kept as positive sums, so -500 is expected as 500. Every row commits 5 experience,
    // and the last column tells whether it was counted.
    const Case cases[] = {
        {"a RUB cost", Currency::RUB, -500.0, true, 500.0, 0.0, 0.0, 0.0, 5},
        {"a RUB income", Currency::RUB, 800.0, true, 0.0, 800.0, 0.0, 0.0, 5},
        {"a gold refund is gold income", Currency::Gold, 12.0, true, 0.0, 0.0, 0.0, 12.0, 5},
        {"a gold cost", Currency::Gold, -3.0, true, 0.0, 0.0, 3.0, 0.0, 5},
        {"nothing, experience included, for Rb", Currency::Rb, -9.0, true, 0.0, 0.0, 0.0, 0.0, 0},
        {"nothing without the log flag", Currency::RUB, -500.0, false, 0.0, 0.0, 0.0, 0.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stats = *FactoryStatsManager::Create();
        Commit(c.currency, c.difference, 5, c.updateLog);
        EXPECT_EQ(stats.SpendRub(), c.spendRub);
        EXPECT_EQ(stats.ProfitRub(), c.profitRub);
        EXPECT_EQ(stats.SpendGold(), c.spendGold);
        EXPECT_EQ(stats.ProfitGold(), c.profitGold);
        EXPECT_EQ(stats.Exp(), c.exp);
    }
    stats = *FactoryStatsManager::Create();
    // Income and cost of one day are not netted: 500 and 800 stand side by side, not as a profit
    // of 300.
    Commit(Currency::RUB, -500.0);
    Commit(Currency::RUB, 800.0);
    EXPECT_EQ(stats.SpendRub(), 500.0);
    EXPECT_EQ(stats.ProfitRub(), 800.0);
    EXPECT_EQ(stats.ProfitRubStr(), Singleton::Double2StrInt(800.0, true));
}

TEST_F(FactoryStatsTest, TheDayRollsOverAtItsFirstTickAndShiftsTheHistoryByTheDaysAway) {
    Placed(20.0f);
    Placed(40.0f);
    struct Case {
        const char* what;
        int days;
        // Where the played day lands in the histories; -1 outside them.
        int index;
        bool yesterdayKept;
    };
    // The played day lands at days - 1: one day on it is slot 0, three days on it is slot 2. After
    // 40 days it has left the 30 slots. Only a gap of exactly one day makes it yesterday.
    const Case cases[] = {
        {"played yesterday", 1, 0, true},
        {"a three-day break", 3, 2, false},
        {"40 days away", 40, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stats = *FactoryStatsManager::Create();
        // Create() leaves lastDate at the minimum date, which would push the played day out of
        // every history.
        stats.lastDate = Singleton::CurrentDateTime();
        // An older day in slot 0 shows that the history moves along: it must end up right behind
        // the played day, in slot 3 after a three-day break.
        stats.profitRubList[0] = 111.0;
        stats.doneOrdersList[0] = 9;
        PlayDayThenWait(c.days);

        for (int i = 0; i < FactoryStatsManager::LOG_LEN; ++i) {
            const bool played = i == c.index;
            // The check on c.index >= 0 is needed for the 40-day case: there c.index + 1 is 0, and
            // slot 0 would wrongly be expected to hold 111.
            EXPECT_EQ(stats.profitRubList[i], played ? 800.0 : (i == c.index + 1 && c.index >= 0 ? 111.0 : 0.0)) << i;
            EXPECT_EQ(stats.spendRubList[i], played ? 500.0 : 0.0) << i;
            EXPECT_EQ(stats.profitGoldList[i], played ? 7.0 : 0.0) << i;
            EXPECT_EQ(stats.spendGoldList[i], played ? 3.0 : 0.0) << i;
            EXPECT_EQ(stats.doneOrdersList[i], played ? 12 : (i == c.index + 1 && c.index >= 0 ? 9 : 0)) << i;
            // The wear now fills the played day and every day since; older days move on.
            const bool wearNow = c.index < 0 || i <= c.index;
            // 30 is the average of the two machines worn to 20 and 40 percent.
            EXPECT_NEAR(stats.machineDegradationList[i], wearNow ? 30.0 : 0.0, 1e-4) << i;
        }
        EXPECT_EQ(stats.ProfitRubYesterday(), c.yesterdayKept ? 800.0 : 0.0);
        EXPECT_EQ(stats.SpendRubYesterday(), c.yesterdayKept ? 500.0 : 0.0);
        EXPECT_EQ(stats.ProfitGoldYesterday(), c.yesterdayKept ? 7.0 : 0.0);
        EXPECT_EQ(stats.SpendGoldYesterday(), c.yesterdayKept ? 3.0 : 0.0);
        EXPECT_EQ(stats.ExpYesterday(), c.yesterdayKept ? 40 : 0);
        // Today's sums start again from zero whatever the length of the break, and lastDate moves
        // to the current day so that the next tick does not roll over again.
        EXPECT_EQ(stats.ProfitRub(), 0.0);
        EXPECT_EQ(stats.SpendGold(), 0.0);
        EXPECT_EQ(stats.Exp(), 0);
        EXPECT_EQ(stats.DoneOrders(), 0);
        EXPECT_EQ(stats.lastDate, Singleton::CurrentDateTime());
    }
}

TEST_F(FactoryStatsTest, ANewGamesFirstTickRollsOverAMonthAndLaterTicksOfTheDayNothing) {
    Placed(50.0f);
    stats = *FactoryStatsManager::Create();
    EXPECT_EQ(stats.lastDate, engine::DateTime::MinValue());
    // The distance from the minimum date is far longer than the history, so nothing of it
    // survives: the sums become 0 and the wear of every day becomes the present 50.
    stats.ProcessTimer();
    EXPECT_EQ(stats.lastDate, Singleton::CurrentDateTime());
    EXPECT_TRUE(std::ranges::all_of(stats.profitRubList, [](double v) { return v == 0.0; }));
    EXPECT_TRUE(std::ranges::all_of(stats.doneOrdersList, [](std::int32_t v) { return v == 0; }));
    EXPECT_TRUE(std::ranges::all_of(stats.machineDegradationList, [](double v) { return std::abs(v - 50.0) < 1e-4; }));

    Commit(Currency::RUB, 800.0);
    // The hour must stay within the same calendar day; past midnight the 800 would move to
    // yesterday.
    clock->AdvanceSeconds(3600.0);
    stats.ProcessTimer();
    EXPECT_EQ(stats.ProfitRub(), 800.0) << "a later tick of the same day";
}

TEST_F(FactoryStatsTest, AClockSetBackADayChangesNothingUntilTheCalendarPassesTheLastDayAgain) {
    Commit(Currency::RUB, 800.0);
    const engine::DateTime last = stats.lastDate;
    // The clock now reads a day before lastDate. The tick must neither roll over nor move lastDate
    // back, or the same day would be rolled over a second time once the clock is right again.
    clock->SetDeviceTime(Singleton::CurrentDateTime().AddDays(-1));
    stats.ProcessTimer();
    EXPECT_EQ(stats.ProfitRub(), 800.0);
    EXPECT_EQ(stats.lastDate, last);
    EXPECT_EQ(stats.profitRubList[0], 0.0);

    clock->JumpDays(1);
    stats.ProcessTimer();
    EXPECT_EQ(stats.ProfitRub(), 800.0) << "back on the last day";
    // Now the clock is one day past lastDate, so the 800 kept through both earlier ticks moves to
    // slot 0 as an ordinary yesterday.
    clock->JumpDays(1);
    stats.ProcessTimer();
    EXPECT_EQ(stats.ProfitRub(), 0.0);
    EXPECT_EQ(stats.ProfitRubYesterday(), 800.0);
    EXPECT_EQ(stats.profitRubList[0], 800.0);
}

TEST_F(FactoryStatsTest, ShiftingKeepsTheLengthAndPutsTheValueAtItsDay) {
    const std::vector<std::int32_t> days{1, 2, 3, 4};
    // A shift of zero or less returns the list as it was and ignores the value.
    EXPECT_EQ(FactoryStatsManager::OffsetIntArray(days, 0, 9), days);
    EXPECT_EQ(FactoryStatsManager::OffsetIntArray(days, -2, 9), days);
    EXPECT_EQ(FactoryStatsManager::OffsetIntArray(days, 1, 9), (std::vector<std::int32_t>{9, 1, 2, 3}));
    // The value goes to index shift - 1, with zeros for the days before it: a shift by 3 gives 0,
    // 0, 9 and then the old first day, while 2, 3 and 4 drop off the end. A shift by 5 drops the
    // value as well.
    EXPECT_EQ(FactoryStatsManager::OffsetIntArray(days, 3, 9), (std::vector<std::int32_t>{0, 0, 9, 1}));
    EXPECT_EQ(FactoryStatsManager::OffsetIntArray(days, 4, 9), (std::vector<std::int32_t>{0, 0, 0, 9}));
    EXPECT_EQ(FactoryStatsManager::OffsetIntArray(days, 5, 9), (std::vector<std::int32_t>{0, 0, 0, 0}));
    // This variant puts the value into every freed slot, as the wear needs, and a shift longer
    // than the list fills all of it.
    EXPECT_EQ(FactoryStatsManager::OffsetDoubleArrayDefaultValue({1.0, 2.0, 3.0}, 2, 7.0),
              (std::vector<double>{7.0, 7.0, 1.0}));
    EXPECT_EQ(FactoryStatsManager::OffsetDoubleArrayDefaultValue({1.0, 2.0, 3.0}, 31, 7.0),
              (std::vector<double>{7.0, 7.0, 7.0}));

    stats.profitGoldList[3] = 10.0;
    stats.spendGoldList[3] = 4.0;
    // The net list subtracts costs from income day by day: 10 - 4 = 6 in slot 3.
    const std::vector<double> net = stats.profitGoldListPure();
    ASSERT_EQ(net.size(), 30u);
    EXPECT_EQ(net[3], 6.0);
    EXPECT_EQ(net[4], 0.0);
}

TEST_F(FactoryStatsTest, TheWearAveragesCountPlacedMachinesOnly) {
    // With no machine placed there is nothing to divide by, and both averages are 0.
    EXPECT_EQ(FactoryStatsManager::MachineDegradationAll(), 0.0);
    EXPECT_EQ(MachineManager::CalcMachineDegradationAvg(), 0.0f);
    Placed(10.0f);
    Placed(30.0f);
    // The same average comes in two units: percent here, a fraction of the life below.
    EXPECT_NEAR(FactoryStatsManager::MachineDegradationAll(), 20.0, 1e-4);
    EXPECT_NEAR(MachineManager::CalcMachineDegradationAvg(), 0.2f, 1e-6f);
}

TEST_F(FactoryStatsTest, ALoadedSaveMendsItsStatisticsOrMakesThem) {
    const auto& registry = AbstractDataSaveManager::ConstructBinaryFormatter();
    // Writes the whole game and reads it back as a separate object, so `stats` remains the
    // original and the mending shows only in the copy.
    const auto reload = [&] {
        return engine::serial::Read<GameDataManager>(registry, engine::serial::Write(registry, *gameData));
    };
    stats.profitRub = 800.0;
    // Histories of a wrong length are replaced by 30 zeros, not padded: the five old values are
    // gone after loading. Today's sums do not depend on that and are kept.
    stats.profitRubList.assign(5, 3.0);
    stats.doneOrdersList.assign(5, 2);
    stats.machineDegradationList.clear();
    stats.spendGoldList[1] = 42.0;
    const auto mended = reload();
    ASSERT_NE(mended->factoryStatsManager, nullptr);
    EXPECT_EQ(mended->factoryStatsManager->profitRub, 800.0);
    EXPECT_EQ(mended->factoryStatsManager->profitRubList, std::vector<double>(30, 0.0));
    EXPECT_EQ(mended->factoryStatsManager->doneOrdersList, std::vector<std::int32_t>(30, 0));
    EXPECT_EQ(mended->factoryStatsManager->machineDegradationList, std::vector<double>(30, 0.0));
    EXPECT_EQ(mended->factoryStatsManager->spendGoldList[1], 42.0) << "a history of the right length is kept";

    // This drops the record that `stats` refers to, so `stats` must not be used from here on.
    gameData->factoryStatsManager.reset();
    const auto made = reload();
    ASSERT_NE(made->factoryStatsManager, nullptr);
    // The new record has the minimum date, so its first tick behaves like that of a new game.
    EXPECT_EQ(made->factoryStatsManager->lastDate, engine::DateTime::MinValue());
    EXPECT_EQ(made->factoryStatsManager->spendRubList.size(), 30u);
}

}  // namespace
}  // namespace factory::testing
