// The catalogue's admissions that look at the rest of the game, and the kinds whose requirement is computed.
#include <gtest/gtest.h>

#include <string>

#include "personnel/HRManager.h"
#include "personnel/HeadEmplState.h"
#include "story/tasks/PlayerTaskCatalogue.h"
#include "tests/story/tasks/PlayerTaskTest.h"

namespace story::testing {
namespace {

using HeadType = HeadEmplDescription::HeadEmplType;

// Checks when a player task may be offered and how much it asks for. Each test first shapes the
// game state a task looks at, such as products, staff, level, clock or rotation count, and then
// asks CanAdd2List, RequiredQty or IsDone. Tasks come either from PlayerTaskState::Construct by
// name or as plain objects, and the difference matters: a plain one may have no requirement until
// Init or a save supplies it. Some requirements are fixed at creation, so the order of state
// changes and construction is part of the test.
class PlayerTaskCatalogueTest : public PlayerTaskTest {};

TEST_F(PlayerTaskCatalogueTest, EveryKindIsMadeByItsSavedNameInCatalogueOrder) {
    const auto kinds = PlayerTaskCatalogue::Kinds();
    // Indexes count from 0, so the last of 35 kinds is number 34. A kind inserted in the middle
    // shifts the later ones: one added at 5 would break the checks at 9, 20 and 28 as well as the
    // size.
    ASSERT_EQ(kinds.size(), 35u);
    EXPECT_EQ(kinds.front().name, "PlayerTaskStateProduceProduct");
    EXPECT_EQ(kinds[9].name, "PlayerTaskStateDayTotal");
    EXPECT_EQ(kinds[20].name, "PlayerTaskStateWeekTotal");
    EXPECT_EQ(kinds[28].name, "PlayerTaskStateMonthTotal");
    EXPECT_EQ(kinds.back().name, "PlayerTaskStateGameTimeTotal");
    for (const PlayerTaskKind& kind : kinds) {
        const auto task = PlayerTaskState::Construct(kind.name);
        ASSERT_NE(task, nullptr) << kind.name;
        EXPECT_EQ(task->KindName(), kind.name);
    }
    EXPECT_EQ(PlayerTaskState::Construct("PlayerTaskStateDayBase"), nullptr);
}

TEST_F(PlayerTaskCatalogueTest, TheSalaryTaskComesWithADebtOrAPaydayToday) {
    PlayerTaskStatePaySalary task;
    const engine::DateTime now = Singleton::CurrentDateTime();
    // Payday is worked out from the current clock and not forced, so the expectation holds on any
    // date. On a payday without debt the task is offered, yet its go-to action stays unavailable,
    // since that needs a debt.
    const bool payday = Singleton::CompareDayOfYear(HRManager::GetNextSalaryTime(now), now);
    EXPECT_EQ(task.CanAdd2List(), payday || HRManager::HasSalaryDebt());
    EXPECT_EQ(task.GoToActionAvailable(), HRManager::HasSalaryDebt());
}

TEST_F(PlayerTaskCatalogueTest, TheMinigameTasksAreOfferedAndLeadToTheirMinigamesAsTheHeadEmployeeTasksToTheirWindow) {
    PlayerTaskStateDayTradingOrder trading;
    trading.Init();
    EXPECT_TRUE(trading.CanAdd2List()) << "every day may offer it now that the minigame stands";
    EXPECT_EQ(trading.reqQty, PlayerTaskStateDayTradingOrder::REQ_QTY_LVL_FACTOR);
    EXPECT_TRUE(player_task_kinds::GoToBuilt(PlayerTaskGoTo::TradingGame));
    EXPECT_TRUE(player_task_kinds::GoToBuilt(PlayerTaskGoTo::HeadEmpl));
    EXPECT_TRUE(player_task_kinds::GoToBuilt(PlayerTaskGoTo::Match3LvlList));
    PlayerTaskStateDayMatch3 match3;
    match3.Init();
    EXPECT_TRUE(match3.CanAdd2List()) << "every day may offer it now that the level list stands";
    EXPECT_EQ(match3.reqQty, PlayerTaskStateDayMatch3::REQ_QTY_LVL_FACTOR);
    EXPECT_TRUE(PlayerTaskStateMatch3Star3().CanAdd2List());
}

TEST_F(PlayerTaskCatalogueTest, TheHeadEmployeeKindsLookAtEightRolesAndNeverTheManager) {
    PlayerTaskStateHireHeadEmpl hire;
    PlayerTaskStateHeadEmplImprove improve;
    Tasks().rotationCountWeek = 1;
    EXPECT_TRUE(hire.CanAdd2List());
    for (HeadType type : {HeadType::CFO, HeadType::HeadOfLaboratory, HeadType::HeadOfWarehouse, HeadType::HR,
                          HeadType::HeadMechanic, HeadType::ChiefEngineer, HeadType::QualityChecker,
                          HeadType::ProductionManager}) {
        HeadEmplState* state = HeadEmplState::GetState(type);
        ASSERT_NE(state, nullptr);
        // Hired and at the top level, a role leaves nothing to hire and nothing to improve.
        state->isActive = true;
        state->currentLevel = HeadEmplDescription::LEVEL_MAX;
    }
    // The manager is made the one role that is neither hired nor improved. If either task counted
    // it, the two refusals below would turn into offers.
    HeadEmplState::GetState(HeadType::Manager)->isActive = false;
    HeadEmplState::GetState(HeadType::Manager)->currentLevel = 0;
    EXPECT_FALSE(hire.CanAdd2List());
    Tasks().rotationCountWeek = 2;
    EXPECT_FALSE(improve.CanAdd2List());
    HeadEmplState::GetState(HeadType::HR)->currentLevel = 0;
    EXPECT_TRUE(improve.CanAdd2List());
}

TEST_F(PlayerTaskCatalogueTest, TheNewProductsTaskCountsBeyondTheProductsEarlierTasksTook) {
    std::string rows;
    for (int number = 1; number <= 60; ++number) rows += Row(number, 600);
    Load(rows);
    for (int number = 1; number <= 60; ++number)
        gameData->orderStartedList.push_back(OrderItemRepository::Id2OrderId(std::to_string(number)));
    // One earlier task has taken its 25 products, so 60 started products leave 35 for this one.
    gameData->pTaskStateNewProductDoneCounter = 1;
    PlayerTaskStateStartNewProduct task;
    EXPECT_TRUE(task.CanAdd2List()) << "60 - 25 leaves 35";
    EXPECT_EQ(task.DoneQty(), 25);
    EXPECT_TRUE(task.IsDone());
    // The reward raises the counter to 2, which leaves only 10 products. The finished task must
    // still show 25, while a new one is refused.
    task.Reward();
    EXPECT_EQ(gameData->pTaskStateNewProductDoneCounter, 2);
    EXPECT_EQ(task.DoneQty(), 25);
    EXPECT_FALSE(PlayerTaskStateStartNewProduct().CanAdd2List()) << "60 - 50 leaves 10";
}

TEST_F(PlayerTaskCatalogueTest, QualityAdmissionsCountOpenLevelsAndProductsBelowTheTop) {
    Load(Row(1, 600) + Row(2, 600) + Row(3, 600) + Row(4, 600));
    Tasks().rotationCountWeek = 1;
    // Taken from the repository so that both limits are tested against the real count: with 29
    // open levels, for instance, the first task would be refused and the second offered.
    const std::int32_t open = OrderItemRepository::Instance()->CountQualityLvlLeftTotal(0);
    EXPECT_EQ(PlayerTaskStateImproveProduct().CanAdd2List(), open >= 30);
    EXPECT_EQ(PlayerTaskStateProductImproveGold().CanAdd2List(), open >= 5);
    Tasks().rotationCountWeek = 2;
    EXPECT_FALSE(PlayerTaskStateImproveProductLvl().CanAdd2List()) << "four products, five asked";
    Load(Row(1, 600) + Row(2, 600) + Row(3, 600) + Row(4, 600) + Row(5, 600));
    EXPECT_TRUE(PlayerTaskStateImproveProductLvl().CanAdd2List());
}

TEST_F(PlayerTaskCatalogueTest, SimultaneousResearchMadeWithEverySlotRunningIsDoneAtOnce) {
    // Made while no research runs, to learn how many are required. It later serves as the
    // contrast: filling the slots afterwards does not complete a task that already exists.
    const auto probe = PlayerTaskState::Construct("PlayerTaskStateProductImproveSameTime");
    const std::int32_t slots = probe->RequiredQty();
    ASSERT_GT(slots, 0);
    // Null entries are enough because the task goes by the number of researches. They are cleared
    // at the end so that teardown does not meet null pointers.
    for (std::int32_t i = 0; i < slots; ++i)
        gameData->researchDataManager->productResearchList.push_back(nullptr);
    const auto task = PlayerTaskState::Construct("PlayerTaskStateProductImproveSameTime");
    EXPECT_TRUE(task->IsDone());
    EXPECT_FALSE(probe->IsDone());
    gameData->researchDataManager->productResearchList.clear();
}

TEST_F(PlayerTaskCatalogueTest, ProductionCandidatesAt2330CountTheRestOfTheDayAsAnHour) {
    // Only 1800 s of the day remain, but they count as 3600. The 600 s product fits and the 7200 s
    // one does not, so once the first task has taken product 2 nothing is left for the second.
    clock->SetDeviceTime(engine::DateTime(2024, 3, 1, 23, 30, 0));
    Load(Row(1, 7200) + Row(2, 600));
    PlayerTaskManager::ResetStatics();
    auto first = PlayerTaskState::Construct("PlayerTaskStateProduceProduct");
    auto second = PlayerTaskState::Construct("PlayerTaskStateProduceProduct");
    const auto& made = dynamic_cast<PlayerTaskStateProduceProduct&>(*first);
    EXPECT_EQ(made.OrderId(), OrderItemRepository::Id2OrderId("2"));
    EXPECT_EQ(made.RequiredQty(), 1);
    EXPECT_TRUE(first->CanAdd2List());
    EXPECT_FALSE(second->CanAdd2List()) << "the 7200 s product is no candidate";
}

TEST_F(PlayerTaskCatalogueTest, TheProfitTaskKeepsTheRequirementOfTheLevelItWasMadeAt) {
    // The level changes between construction and reading. A task that computed its requirement on
    // each call would answer for level 13 instead of the 120 fixed at level 12.
    wallet.SetLvl(12);
    const auto task = PlayerTaskState::Construct("PlayerTaskStateGetProfit");
    wallet.SetLvl(13);
    EXPECT_EQ(task->RequiredQty(), 120);
    EXPECT_EQ(PlayerTaskStateGetProfit().RequiredQty(), 0) << "a blank one waits for its save";
}

}  // namespace
}  // namespace story::testing
