// A task's rewards, progress, counting by kind, payment and the period totals.
#include <gtest/gtest.h>

#include <cmath>

#include "core/save/PlayerState.h"
#include "tests/story/tasks/PlayerTaskTest.h"

namespace story::testing {
namespace {

using TaskType = PlayerTaskState::TaskType;

// Adds nothing to the shared fixture; it only gives these tests a suite name of their own. They
// start at level 3 with an empty task list.
class PlayerTaskStateTest : public PlayerTaskTest {};

TEST_F(PlayerTaskStateTest, RewardsAreTheCeilingOfASinglePrecisionShareOfThePeriodsTotal) {
    // The float 0.15f lies just above 0.15, so the product comes out slightly over 15 and the
    // ceiling gives 16. With 0.1f the single-precision product rounds to exactly 10 and stays 10;
    // in double precision it would give 11.
    EXPECT_EQ(PlayerTaskState::CalcReward(100, 0.15f), 16);
    EXPECT_EQ(PlayerTaskState::CalcReward(200, 0.15f), 31);
    EXPECT_EQ(PlayerTaskState::CalcReward(100, 0.1f), 10);
    EXPECT_EQ(PlayerTaskState::CalcReward(0, 0.5f), 0);

    PlayerTaskStateMonthTotal month;
    month.InitReward();
    EXPECT_EQ(month.RewardExp(), 3900);
    EXPECT_EQ(month.RewardAu(), 5000);
    EXPECT_EQ(month.RewardRb(), 80);
    EXPECT_EQ(month.RewardAg(), 0);
}

TEST_F(PlayerTaskStateTest, TheExperienceTotalFollowsTheLevelAboveEachPeriodsMinimum) {
    struct Case {
        std::int32_t lvl;
        bool aboveMinimum;
    };
    // One level where the minimum wins and one where the share of the level's experience wins, so
    // both sides of the maximum are tested.
    for (const Case c : {Case{1, false}, Case{40, true}}) {
        wallet.SetLvl(c.lvl);
        const float e = static_cast<float>(PlayerState::GetExp4LvlUp(c.lvl));
        PlayerTaskStateHeadProductStoreCell day;
        PlayerTaskStateDoDaily week;
        PlayerTaskStateGameTime1 play;
        const auto expect = [&](const PlayerTaskState& task, float factor, std::int32_t minimum) {
            const auto share = static_cast<std::int32_t>(std::ceil(factor * e));
            // Checks the choice of levels itself: if the experience table changed so that both
            // levels fell on one side, this would fail first.
            EXPECT_EQ(share > minimum, c.aboveMinimum) << c.lvl;
            EXPECT_EQ(task.GetTotalRewardExp(), std::max(share, minimum)) << c.lvl;
        };
        expect(day, 0.05f, 50);
        expect(week, 0.3f, 400);
        expect(play, 0.02f, 20);
        // This total is the same at both levels, so it does not follow the experience table.
        EXPECT_EQ(PlayerTaskStateBuyMachine().GetTotalRewardExp(), 10000);
    }
    // At level 1 a day task of share 0.1 pays a tenth of the minimum.
    wallet.SetLvl(1);
    // The period's minimum at level 1 is 50, and a tenth of it is 5.
    EXPECT_EQ(Add<PlayerTaskStateHeadProductStoreCell>().RewardExp(), 5);
    EXPECT_EQ(Add<PlayerTaskStateHeadProductStoreCell>().RewardAu(), 10);
}

TEST_F(PlayerTaskStateTest, ProgressAddsOrKeepsTheBestCountAndStopsAtTheRequirement) {
    auto& add = Add<PlayerTaskStateHeadProductStoreCell>();  // requires 5
    EXPECT_EQ(add.AddDoneQty(3), 3);
    // 3 + 4 would be 7, but the count stops at the required 5.
    EXPECT_EQ(add.AddDoneQty(4), 5);
    EXPECT_TRUE(add.IsDone());
    auto& max = Add<PlayerTaskStateProductNTimes>();  // requires 6, reports counts
    max.AddDoneQty(3);
    // A lower report does not reduce the best count: 3 stays after 2, and 9 is cut to the required
    // 6.
    EXPECT_EQ(max.AddDoneQty(2), 3);
    EXPECT_EQ(max.AddDoneQty(9), 6);
}

TEST_F(PlayerTaskStateTest, CountingByKindAdvancesTheFirstTaskOfExactlyThatClass) {
    auto& first = Add<PlayerTaskStateDoDaily>();
    auto& second = Add<PlayerTaskStateDoDaily>();
    auto& other = Add<PlayerTaskStateDoDailyMonth>();
    // Two tasks of the class are listed, but only the earlier one advances; the month variant is a
    // different class and stays at 0.
    PlayerTaskState::AddDoneQtyByType<PlayerTaskStateDoDaily>(2);
    EXPECT_EQ(first.GetDoneQty(), 2);
    EXPECT_EQ(second.GetDoneQty(), 0);
    EXPECT_EQ(other.GetDoneQty(), 0);
    // A base name names no task, and a kind nobody asks for is forgotten.
    PlayerTaskState::AddDoneQtyByType("PlayerTaskStateImproveMachine", 1);
    auto& performance = Add<PlayerTaskImproveMachinePerformance>();
    PlayerTaskState::AddDoneQtyByType("PlayerTaskStateImproveMachine", 1);
    // An improvement of another type must not advance the performance task, even though both kinds
    // share a base class.
    PlayerTaskStateImproveMachine::AddDone(PlayerTaskStateImproveMachine::ImprovementType::Reliability, 5);
    EXPECT_EQ(performance.GetDoneQty(), 0);
    PlayerTaskStateImproveMachine::AddDone(PlayerTaskStateImproveMachine::ImprovementType::Performance, 5);
    EXPECT_EQ(performance.GetDoneQty(), 1);
}

TEST_F(PlayerTaskStateTest, ARewardIsPaidOnceIntoTheWalletAndCountsForItsTotal) {
    auto& task = Add<PlayerTaskStateHeadProductStoreCell>();
    // The balances are read before the first claim, so the sums below would show a payment made
    // too early or twice.
    const double gold = wallet.MoneyGold();
    const std::int32_t exp = wallet.Experience();
    task.Reward();
    EXPECT_FALSE(task.IsRewarded()) << "not done yet";
    task.AddDoneQty(5);
    EXPECT_EQ(task.SortNum(), PlayerTaskState::SORT_NUM_REWARD_WAITS);
    task.Reward();
    // The second claim on a finished task must change nothing; the wallet checks below allow for
    // exactly one payment.
    task.Reward();
    EXPECT_TRUE(task.IsRewarded());
    EXPECT_EQ(task.SortNum(), PlayerTaskState::SORT_NUM_REWARDED);
    EXPECT_EQ(wallet.MoneyGold(), gold + task.RewardAu());
    EXPECT_EQ(wallet.Experience(), exp + task.RewardExp());
    EXPECT_EQ(Tasks().DayTotal().GetDoneQty(), 1);
    EXPECT_EQ(Tasks().dayDoneCnt, 1);
}

TEST_F(PlayerTaskStateTest, ARequirementOfZeroIsNeverDoneAndShowsAFullBar) {
    PlayerTaskStateDayTotal& total = Tasks().DayTotal();  // no day task listed
    EXPECT_EQ(total.RequiredQty(), 0);
    // Zero done of zero required would pass a plain comparison, so an empty period has to be
    // excluded explicitly or its total could be claimed for nothing.
    EXPECT_FALSE(total.IsDone());
    EXPECT_EQ(total.DonePart(), 1.0f);
    EXPECT_EQ(total.DoneQtyStr(), "0/0");
    total.Reward();
    EXPECT_FALSE(total.IsRewarded());
    EXPECT_EQ(PlayerTaskState::CountDoneQtyByType(TaskType::Day), 0);
}

TEST_F(PlayerTaskStateTest, TheDayTotalsClaimCountsForTheWeekAndTheMonth) {
    auto& day = Add<PlayerTaskStateHeadProductStoreCell>();
    auto& week = Add<PlayerTaskStateDoDaily>();
    auto& month = Add<PlayerTaskStateDoDailyMonth>();
    day.AddDoneQty(5);
    // Counts tasks that are finished but not yet claimed. Through this test it reads 1 for the day
    // task, 1 for the total that its claim completes, and 0 once the total is claimed too.
    EXPECT_EQ(PlayerTaskState::CountDoneQtyByType(TaskType::Day), 1);
    day.Reward();
    EXPECT_TRUE(Tasks().DayTotal().IsDone());
    EXPECT_EQ(PlayerTaskState::CountDoneQtyByType(TaskType::Day), 1) << "the total waits now";
    const double rb = wallet.MoneyRb();
    // Claiming the day total also adds one day to both the week and the month task, besides paying
    // 5.
    Tasks().DayTotal().Reward();
    EXPECT_EQ(wallet.MoneyRb(), rb + 5);
    EXPECT_EQ(week.GetDoneQty(), 1);
    EXPECT_EQ(month.GetDoneQty(), 1);
    EXPECT_EQ(PlayerTaskState::CountDoneQtyByType(TaskType::Day), 0);
}

TEST_F(PlayerTaskStateTest, TheWeekTotalsClaimRenewsTheWeekWithTheOtherRotation) {
    Tasks().GenerateWeekTasks(false);
    ASSERT_EQ(Tasks().rotationCountWeek, 1);
    const auto before = Tasks().TasksOfTab(TaskType::Week);
    ASSERT_FALSE(before.empty());
    // The week total counts claims, not finished tasks, so each task has to be finished and then
    // claimed.
    for (const auto& task : before) {
        task->AddDoneQty(task->RequiredQty());
        task->Reward();
    }
    PlayerTaskStateWeekTotal& total = Tasks().WeekTotal();
    ASSERT_TRUE(total.IsDone());
    // The claim starts a new week at once: the rotation goes from 1 to 2, none of the old tasks
    // remains, and the total is back at 0 and can be earned again.
    total.Reward();
    EXPECT_EQ(Tasks().rotationCountWeek, 2);
    for (const auto& task : Tasks().TasksOfTab(TaskType::Week))
        EXPECT_EQ(std::ranges::count(before, task), 0) << task->KindName();
    EXPECT_EQ(total.GetDoneQty(), 0);
    EXPECT_FALSE(total.IsRewarded());
    // Only the claims of the listed tasks are counted here; the claim of the total adds nothing.
    EXPECT_EQ(Tasks().weekDoneCnt, static_cast<std::int32_t>(before.size()));
}

TEST_F(PlayerTaskStateTest, PlayTimeShowsWholeMinutesAndIsDoneAtItsSecond) {
    // 599.9 seconds are 9.998 minutes, shown as 9 because minutes are cut and not rounded.
    Tasks().PlayerTaskStateGameTimeAddDelta(599.9f);
    PlayerTaskStateGameTimeBase& task = *Tasks().GameTimeTasks()[0];
    EXPECT_EQ(task.DoneQtyStr(), "9/10");
    EXPECT_FALSE(task.IsDone());
    Tasks().PlayerTaskStateGameTimeAddDelta(0.1f);
    EXPECT_TRUE(task.IsDone());
    Tasks().PlayerTaskStateGameTimeAddDelta(10000.0f);
    // Time past the requirement is discarded, so the bar stays at 10 of 10 minutes, and the
    // longest task likewise stops at 60.
    EXPECT_EQ(task.processedTime, 600.0f);
    EXPECT_EQ(Tasks().GameTimeTasks()[4]->DoneQtyStr(), "60/60");
}

}  // namespace
}  // namespace story::testing
