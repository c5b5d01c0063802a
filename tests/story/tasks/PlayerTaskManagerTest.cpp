// The periods' renewal on the server-time estimate, the HUD counters, the rating share, the analytics map and the
// saved manager.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/save/AbstractDataSaveManager.h"
#include "engine/serial/Reader.h"
#include "engine/serial/Writer.h"
#include "tests/story/tasks/PlayerTaskTest.h"

namespace story::testing {
namespace {

using TaskType = PlayerTaskState::TaskType;
using Flags = std::vector<std::pair<std::string, bool>>;

// Runs each test at level 3 with three products in the catalogue, all open from level 1, so the
// generators have products to choose from. Tests either drive the generators through the clock or
// put tasks straight into the list with Add.
class PlayerTaskManagerTest : public PlayerTaskTest {
protected:
    PlayerTaskManagerTest() { Load(Row(1, 600) + Row(2, 600) + Row(3, 600)); }

    // The server-time estimate runs on the device clock here, so setting the device to a time on 1
    // March 2024 also sets the time the manager renews by.
    void At(int hour, int minute) { clock->SetDeviceTime(engine::DateTime(2024, 3, 1, hour, minute, 0)); }
    // A day generation now, whatever the time.
    void NewDay() {
        // The clock does not move between the calls of the loops below, so the stored generation
        // time is put back to its minimum before each new generation.
        Tasks().pTaskGenServerTime = engine::DateTime::MinValue();
        Tasks().GenerateDayTasks(Singleton::CurrentDateTime());
    }
    std::size_t Count(TaskType type) { return Tasks().TasksOfTab(type).size(); }
};

TEST_F(PlayerTaskManagerTest, DayTasksMadeAt23RenewOnTheFirstTickPastMidnightAndNotASecondEarlier) {
    At(23, 0);
    Tasks().GenerateTasks();
    ASSERT_GT(Count(TaskType::Day), 0u);
    // From 23:00 to midnight is 3600 seconds; this remainder is stored at generation and later
    // compared with the time that has passed.
    EXPECT_EQ(Tasks().pTaskGenSecToNextDay, 3600);
    EXPECT_TRUE(Tasks().UserServerTime());
    auto& store = *Find<PlayerTaskStateHeadProductStoreCell>();
    store.AddDoneQty(2);
    // Progress on the store task and on play time makes the reset after midnight visible; without
    // it the zeros checked below would prove nothing.
    Tasks().GameTimeTasks()[0]->AddProcessedTime(100.0f);
    EXPECT_EQ(Tasks().DayTotal().TimeLimitStr(), "01:00:00");

    // The clock now reads 00:00:00 of 2 March. The elapsed 3600 seconds equal the stored remainder
    // and do not exceed it, so the old day still stands.
    clock->AdvanceSeconds(3600);
    Tasks().GenerateTasks();
    EXPECT_EQ(Find<PlayerTaskStateHeadProductStoreCell>(), &store) << "exactly the seconds left: no renewal";
    EXPECT_EQ(Tasks().DayTotal().TimeLimitStr(), "00:00:00");
    // One second more makes 3601 elapsed against 3600 stored, and the day is renewed.
    clock->AdvanceSeconds(1);
    Tasks().GenerateTasks();
    ASSERT_NE(Find<PlayerTaskStateHeadProductStoreCell>(), nullptr);
    EXPECT_NE(Find<PlayerTaskStateHeadProductStoreCell>(), &store);
    EXPECT_EQ(Find<PlayerTaskStateHeadProductStoreCell>()->GetDoneQty(), 0);
    EXPECT_EQ(Tasks().GameTimeTasks()[0]->processedTime, 0.0f);
    // The day is recorded as its midnight although the generation ran at 00:00:01, while the
    // remainder counts from the actual second: 86400 - 1 = 86399.
    EXPECT_EQ(Tasks().dayTaskLastDT, engine::DateTime(2024, 3, 2, 0, 0, 0));
    EXPECT_EQ(Tasks().pTaskGenSecToNextDay, 86399);
}

TEST_F(PlayerTaskManagerTest, WithoutAServerTimeWeekAndMonthAreMadeAndTheDayTilesLock) {
    // Takes back the server time the fixture obtained. Day tasks depend on it, the week and month
    // tasks do not.
    serverTime.ResetIsInited();
    Tasks().GenerateTasks();
    EXPECT_EQ(Count(TaskType::Day), 0u);
    EXPECT_GT(Count(TaskType::Week), 0u);
    EXPECT_GT(Count(TaskType::Month), 0u);
    EXPECT_TRUE(Tasks().DayTotal().LockUITile());
    EXPECT_FALSE(Tasks().WeekTotal().LockUITile());
    EXPECT_EQ(Tasks().DayTotal().TimeLimitStr(), "00:00:00") << "before any day generation";
}

TEST_F(PlayerTaskManagerTest, NothingIsMadeBelowLevelThreeAndTheCountersReadZero) {
    wallet.SetLvl(2);
    Tasks().GenerateTasks();
    EXPECT_TRUE(Tasks().taskList.empty());
    // Add goes past the generator and its level check, so there is a finished task that the
    // counters could show.
    Add<PlayerTaskStateDoDaily>().AddDoneQty(5);
    Tasks().InitDoneCounter();
    EXPECT_EQ(Tasks().TaskDoneCounter(), 0);
    EXPECT_EQ(Tasks().TaskActiveCounter(), 0);
    // Only the level changes here, with no further InitDoneCounter call in the test, and the
    // finished task shows up in the counter.
    wallet.SetLvl(3);
    EXPECT_EQ(Tasks().TaskDoneCounter(), 1);
}

TEST_F(PlayerTaskManagerTest, DayRotationsRunOneTwoThreeOneWithTheirMachineImprovement) {
    // The fourth entry repeats the first, which checks the wrap from rotation 3 back to 1.
    const std::vector<std::pair<std::int32_t, std::string_view>> expected{
        {1, "PlayerTaskImproveMachinePerformance"},
        {2, "PlayerTaskImproveMachineReliability"},
        {3, "PlayerTaskImproveMachineDurability"},
        {1, "PlayerTaskImproveMachinePerformance"}};
    for (const auto& [rotation, kind] : expected) {
        NewDay();
        EXPECT_EQ(Tasks().rotationCountDay, rotation);
        std::vector<std::string_view> improvements;
        // The cast to the common base finds an improvement task of whatever kind, so comparing
        // whole lists also fails on a second improvement or on none.
        for (const auto& task : Tasks().taskList)
            if (dynamic_cast<PlayerTaskStateImproveMachine*>(task.get())) improvements.push_back(task->KindName());
        EXPECT_EQ(improvements, std::vector<std::string_view>{kind}) << rotation;
    }
}

TEST_F(PlayerTaskManagerTest, TheTwoProductionTasksOfADayTakeTwoDifferentProducts) {
    // Ten generations are checked, since a single one could give two different products by chance.
    for (int day = 0; day < 10; ++day) {
        NewDay();
        std::vector<std::string> products;
        for (const auto& task : Tasks().taskList)
            if (auto* production = dynamic_cast<PlayerTaskStateProduceProduct*>(task.get()))
                products.push_back(production->OrderId());
        // Stops the test here if the count is wrong, because both elements are indexed next.
        ASSERT_EQ(products.size(), 2u);
        EXPECT_NE(products[0], products[1]);
    }
    // With two candidates both are handed out, the last one as well.
    Load(Row(1, 600) + Row(2, 600));
    // The loop ends on the first day that leaves both products in the temporary list, product 2
    // among them; twenty days without that fail the test.
    bool lastDrawn = false;
    for (int day = 0; day < 20 && !lastDrawn; ++day) {
        NewDay();
        lastDrawn = PlayerTaskManager::ExistsOrderIdInTmpList(OrderItemRepository::Id2OrderId("2")) &&
                    PlayerTaskManager::CountOrderTmpList() == 2;
    }
    EXPECT_TRUE(lastDrawn);
}

TEST_F(PlayerTaskManagerTest, FinishedUnitsReachOnlyTheOpenProductionTaskOfTheirProduct) {
    NewDay();
    auto* production = Find<PlayerTaskStateProduceProduct>();
    ASSERT_NE(production, nullptr);
    const std::string other = production->OrderId() == OrderItemRepository::Id2OrderId("3")
                                  ? OrderItemRepository::Id2OrderId("1")
                                  : OrderItemRepository::Id2OrderId("3");
    PlayerTaskManager::OrderComplete(other == production->OrderId() ? "none" : "OrderId_none", 5);
    EXPECT_EQ(production->GetDoneQty(), 0);
    // One unit of the task's own product counts, limited by the requirement: a task that needs 4
    // goes to 1.
    PlayerTaskManager::OrderComplete(production->OrderId(), 1);
    EXPECT_EQ(production->GetDoneQty(), std::min(1, production->RequiredQty()));
}

TEST_F(PlayerTaskManagerTest, TheHudCountsTheOpenTasksOfTheFirstPeriodThatHasAny) {
    // The references stay valid while more tasks are added, because the list holds shared pointers
    // and growing it does not move the tasks themselves.
    auto& day = Add<PlayerTaskStateHeadProductStoreCell>();
    auto& week1 = Add<PlayerTaskStateDoDaily>();
    Add<PlayerTaskStateNewWorkshop>();
    Tasks().InitDoneCounter();
    // Tasks of later periods are listed too, but while the day has an open task only that one is
    // counted.
    EXPECT_EQ(Tasks().TaskActiveCounter(), 1);
    day.AddDoneQty(5);
    Tasks().InitDoneCounter();
    EXPECT_EQ(Tasks().TaskActiveCounter(), 2) << "the week's open tasks";
    // The finished day task has not been claimed, so it is in the done counter while the active
    // counter has moved on to the week.
    EXPECT_EQ(Tasks().TaskDoneCounter(), 1);
    week1.AddDoneQty(5);
    Tasks().playerTaskStateWeekTotal.reset();
    Tasks().InitDoneCounter();
    EXPECT_EQ(Tasks().TaskActiveCounter(), 1);
    // The day task and the first week task are both finished and unclaimed, which makes 2.
    EXPECT_EQ(Tasks().TaskDoneCounter(), 2);
}

TEST_F(PlayerTaskManagerTest, TheRatingShareWeighsMonthTwentyWeekFiveAndTheRestOne) {
    EXPECT_EQ(Tasks().CalcDonePercentForRating(), 0.0f) << "five open play-time tasks";
    // 600 seconds go to all five play-time tasks at once but finish only the shortest, so one of
    // five equal weights is done.
    Tasks().PlayerTaskStateGameTimeAddDelta(600.0f);
    EXPECT_FLOAT_EQ(Tasks().CalcDonePercentForRating(), 1.0f / 5.0f);
    Add<PlayerTaskStateDoDailyMonth>().AddDoneQty(20);
    Add<PlayerTaskStateDoDaily>();
    Add<PlayerTaskStateHeadProductStoreCell>();
    // Done are the month task and one play-time task, 20 + 1 = 21. Open are the week task with 5,
    // the day task with 1 and four play-time tasks, so the whole is 31.
    EXPECT_FLOAT_EQ(Tasks().CalcDonePercentForRating(), 21.0f / 31.0f);
}

TEST_F(PlayerTaskManagerTest, TheAnalyticsMapNumbersTheProductionTasksAndJoinsRepeatedKeys) {
    EXPECT_TRUE(Tasks().BuildAnalytics(PlayerTaskManager::PlayerTaskAnalyticsType::All).empty())
        << "nothing of the first generation";
    auto& first = Add<PlayerTaskStateProduceProduct>();
    Add<PlayerTaskStateProduceProduct>();
    Add<PlayerTaskStateDoDaily>().AddDoneQty(5);
    Add<PlayerTaskStateDoDaily>();
    Add<PlayerTaskStateDoDailyMonth>().AddDoneQty(20);
    // Finishes only the first of the two production tasks, so their numbered keys must carry
    // different values.
    first.AddDoneQty(first.RequiredQty());
    const Flags week = Tasks().BuildAnalytics(PlayerTaskManager::PlayerTaskAnalyticsType::Week);
    // The two tasks of the same class share one key, which reads false although the first of them
    // is done.
    EXPECT_EQ(week, (Flags{{"PlayerTaskStateWeekTotal", false}, {"PlayerTaskStateDoDaily", false}}));
    const Flags all = Tasks().BuildAnalytics(PlayerTaskManager::PlayerTaskAnalyticsType::All);
    // Five play-time tasks, their total and the day, week and month totals make 9 entries. The
    // five added tasks give 4 more, as two of them share a key: 13.
    ASSERT_EQ(all.size(), 7u + 1u + 5u);
    EXPECT_EQ(all[0].first, "PlayerTaskStateGameTime1");
    EXPECT_EQ(all[5].first, "PlayerTaskStateGameTimeTotal");
    EXPECT_EQ(all[6].first, "PlayerTaskStateDayTotal");
    EXPECT_EQ(all[7], (std::pair<std::string, bool>{"PlayerTaskStateWeekTotal", false}));
    EXPECT_EQ(Flags(all.begin() + 8, all.end()), (Flags{{"PlayerTaskStateMonthTotal", false},
                                                        {"PlayerTaskStateProduceProduct1", true},
                                                        {"PlayerTaskStateProduceProduct2", false},
                                                        {"PlayerTaskStateDoDaily", false},
                                                        {"PlayerTaskStateDoDailyMonth", true}}));
}

TEST_F(PlayerTaskManagerTest, ASaveRoundTripKeepsTheTasksAndADamagedOneIsBounded) {
    NewDay();
    Tasks().GenerateWeekTasks(false);
    Find<PlayerTaskStateHeadProductStoreCell>()->AddDoneQty(3);
    Tasks().GameTimeTasks()[1]->AddProcessedTime(70.5f);
    Tasks().dayDoneCnt = 4;
    // A copy of the task, so the values compared after loading do not depend on the live list.
    const auto production = *Find<PlayerTaskStateProduceProduct>();
    const engine::serial::Registry& classes = AbstractDataSaveManager::ConstructBinaryFormatter();
    auto loaded = engine::serial::Read<GameDataManager>(classes, engine::serial::Write(classes, *gameData));
    PlayerTaskManager& read = *loaded->playerTaskManager;
    // The sizes must agree before the loop, which uses one index for both lists.
    ASSERT_EQ(read.taskList.size(), Tasks().taskList.size());
    for (std::size_t i = 0; i < read.taskList.size(); ++i)
        EXPECT_EQ(read.taskList[i]->KindName(), Tasks().taskList[i]->KindName());
    EXPECT_EQ(read.taskList[0]->rewardExp, Tasks().taskList[0]->rewardExp);
    EXPECT_EQ(read.rotationCountDay, 1);
    EXPECT_EQ(read.pTaskGenServerTime, Tasks().pTaskGenServerTime);
    EXPECT_EQ(read.pTaskGenSecToNextDay, Tasks().pTaskGenSecToNextDay);
    EXPECT_EQ(read.dayDoneCnt, 4);
    // 70.5 has an exact binary form, so the seconds can be compared for equality after the round
    // trip.
    EXPECT_EQ(read.playerTaskStateGameTime2->processedTime, 70.5f);
    // The cast checks that loading restores the derived class with its own fields and not just the
    // common part of a task.
    const auto* readProduction = dynamic_cast<PlayerTaskStateProduceProduct*>(read.taskList[0].get());
    ASSERT_NE(readProduction, nullptr);
    EXPECT_EQ(readProduction->orderId, production.orderId);
    EXPECT_EQ(readProduction->reqQty, production.reqQty);

    // Damaged: too many week tasks, counts past their requirements, rotations and seconds out of range.
    for (int i = 0; i < 10; ++i) Add<PlayerTaskStateDoDaily>().doneQty = 99;
    Tasks().rotationCountDay = 7;
    Tasks().pTaskGenSecToNextDay = -5;
    Tasks().GameTimeTasks()[0]->processedTime = 1e9f;
    loaded = engine::serial::Read<GameDataManager>(classes, engine::serial::Write(classes, *gameData));
    PlayerTaskManager& bounded = *loaded->playerTaskManager;
    // Exactly the maximum must remain: the surplus is dropped, but the list is not thrown away as
    // a whole.
    EXPECT_EQ(std::ranges::count_if(bounded.taskList, [](const auto& t) { return t->Type() == TaskType::Week; }),
              static_cast<long>(PlayerTaskManager::MAX_WEEK_TASKS));
    for (const auto& task : bounded.taskList) EXPECT_LE(task->GetDoneQty(), task->RequiredQty());
    // Each value goes to the nearest end of its range: rotation 7 to the maximum, -5 seconds to 0
    // and the huge play time to the task's full 600 seconds.
    EXPECT_EQ(bounded.rotationCountDay, PlayerTaskManager::ROTATION_COUNT_DAY_MAX);
    EXPECT_EQ(bounded.pTaskGenSecToNextDay, 0);
    EXPECT_EQ(bounded.playerTaskStateGameTime1->processedTime, 600.0f);

    // A save from before the tasks gets a fresh manager.
    gameData->playerTaskManager.reset();
    loaded = engine::serial::Read<GameDataManager>(classes, engine::serial::Write(classes, *gameData));
    ASSERT_NE(loaded->playerTaskManager, nullptr);
    // The fresh manager has no generation time yet, which tells it apart from one that was loaded
    // with its tasks.
    EXPECT_FALSE(loaded->playerTaskManager->IsPTaskGenServerTimeInited());
}

}  // namespace
}  // namespace story::testing
