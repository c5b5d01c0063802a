// The improvement hint's marks: at most three, each with its kind, going when the machine changes; and the marking
// pass, which picks the least improved workshop and, once its delay is over, the machine most worth improving.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "factory/MachineImproveHelper.h"
#include "factory/MachineManager.h"
#include "factory/WorkshopState.h"
#include "tests/factory/MachineTest.h"

namespace factory::testing {
namespace {

using Type = MachineImprovementDescription::ImprovementType;
using Helper = MachineImproveHelper;

// Two workshops known to the game data, a player at the level where marking begins and no tutorial
// running: with these met, a test has to supply machines and let the delay pass. The marks live in
// the shared helper, outside the workshops and the machines.
class MachineImproveHelperTest : public MachineTest {
protected:
    MachineImproveHelperTest() {
        // The two workshops are declared further down, but their default initialisers run before
        // this body, so both pointers are set here.
        gameData->workshopList = {first, second};
        gameData->isEducationActive = false;
        wallet.SetLvl(Helper::START_IMPROVE_ICON_LVL);
    }
    // A machine of the workshop with its levels and its wear in percent of its life.
    std::shared_ptr<MachineState> Placed(WorkshopState& in, std::int32_t performance, std::int32_t reliability,
                                         std::int32_t durability, float wearPercent) {
        auto machine = NewMachine();
        for (std::int32_t i = 0; i < performance; ++i) machine->AddPerformanceLvl();
        for (std::int32_t i = 0; i < reliability; ++i) machine->AddReliabilityLvl();
        for (std::int32_t i = 0; i < durability; ++i) machine->AddDurabilityLvl();
        // Computed after the levels are added, so the wear is a share of the life the machine has
        // with them: 40 gives 0.4 of LifeTime().
        machine->degradation = wearPercent / 100.0f * static_cast<float>(machine->LifeTime());
        in.machinesInsideList.push_back(machine);
        return machine;
    }
    // The delay drawn for the next mark, passed.
    static void DelayPassed() { Helper::IncNextHelpTimer(Helper::NextHelpTime()); }
    // Returns the marked machines in the order of the workshop's list, so a test can compare the
    // whole set and catch an unexpected mark as well as a missing one.
    static std::vector<std::shared_ptr<MachineState>> Marked(const WorkshopState& in) {
        std::vector<std::shared_ptr<MachineState>> marked;
        for (const auto& machine : in.machinesInsideList)
            if (Helper::HasImproveMachineIcon(*machine)) marked.push_back(machine);
        return marked;
    }

    std::shared_ptr<WorkshopState> first = WorkshopState::Construct(1, WorkshopDescription::Type::DefaultWorkshop);
    std::shared_ptr<WorkshopState> second = WorkshopState::Construct(2, WorkshopDescription::Type::DefaultWorkshop);
};

// Follows the marks through one sequence in which each step relies on those before it: filling up
// to the limit, the refusals, removal by kind and without one, and clearing by a change of
// workshop.
TEST_F(MachineImproveHelperTest, AtMostThreeMarksEachGoingOnlyAsItsRuleSays) {
    std::vector<std::shared_ptr<MachineState>> machines;
    // Four machines, one more than can be marked.
    for (int i = 0; i < 4; ++i) machines.push_back(Placed(*first, 0, 0, 0, 0.0f));
    // A count other than zero, so the reset made by the first mark can be seen.
    Helper::SetNextHelpTimeCounter(12.0f);
    Helper::AddMachineToImproveIconMachineControllerList(machines[0], Type::Durability);
    EXPECT_EQ(Helper::NextHelpTimeCounter(), 0.0f) << "a mark starts the count again";
    EXPECT_EQ(Helper::Instance().nextHelpTime, 0.0f) << "and a new delay is drawn";
    // Marking the same machine again is ignored and does not overwrite the kind.
    Helper::AddMachineToImproveIconMachineControllerList(machines[0], Type::Performance);
    EXPECT_EQ(Helper::ImproveMachineIconType(*machines[0]), Type::Durability) << "a machine is marked once";
    Helper::AddMachineToImproveIconMachineControllerList(machines[1], Type::Reliability);
    Helper::AddMachineToImproveIconMachineControllerList(machines[2], Type::Performance);
    // The fourth is refused while three marks stand; no older mark gives way to it.
    Helper::AddMachineToImproveIconMachineControllerList(machines[3], Type::Performance);
    EXPECT_EQ(Helper::ActiveMachineCount(), 3);
    EXPECT_FALSE(Helper::HasImproveMachineIcon(*machines[3]));
    EXPECT_EQ(Helper::ImproveMachineIconType(*machines[3]), Type::Performance) << "unmarked reads as performance";

    // Lowered by hand to show that the next call raises it, even though that call removes nothing.
    Helper::Instance().NeedInitCurrentWS = false;
    EXPECT_FALSE(Helper::DelImproveMachineIcon(*machines[0], Type::Reliability));
    EXPECT_TRUE(Helper::HasImproveMachineIcon(*machines[0])) << "a level of another kind keeps the mark";
    EXPECT_TRUE(Helper::Instance().NeedInitCurrentWS);
    // A level of the marked kind takes it off, through the machine itself.
    machines[1]->AddReliabilityLvl();
    EXPECT_FALSE(Helper::HasImproveMachineIcon(*machines[1]));
    EXPECT_FALSE(Helper::RemoveMachineFromImproveIconList(*machines[3]));
    // Without a kind the mark goes whatever its kind is.
    EXPECT_TRUE(Helper::DelImproveMachineIcon(*machines[0]));
    // Machines 0 and 1 have lost their marks and machine 3 had none, which leaves machine 2.
    EXPECT_EQ(Helper::ActiveMachineCount(), 1);

    // Another workshop chosen first clears every mark; the same one keeps them.
    Helper::SetCurrentImproveMachineWorkshopId(first->WorkshopId());
    EXPECT_FALSE(Helper::HasActiveMachine());
    Helper::AddMachineToImproveIconMachineControllerList(machines[2], Type::Performance);
    Helper::SetCurrentImproveMachineWorkshopId(first->WorkshopId());
    EXPECT_TRUE(Helper::HasActiveMachine());
    Helper::ClearImproveIconMachineDict();
    EXPECT_FALSE(Helper::HasActiveMachine());
}

TEST_F(MachineImproveHelperTest, AMachineThatWearsOutLosesItsMarkAndAMarkKeepsNoMachineAlive) {
    const auto worn = Placed(*first, 0, 0, 0, 100.0f);
    worn->SetOrderId("OrderActiveState_1");
    Helper::AddMachineToImproveIconMachineControllerList(worn, Type::Performance);
    // Recalculating the status at full wear takes the mark off; the test makes no removal call to
    // the helper.
    worn->CalcNewStatus(false, true);
    ASSERT_TRUE(worn->IsFullDegradation());
    EXPECT_FALSE(Helper::HasImproveMachineIcon(*worn));

    // A mark on a machine sold without its removal never keeps the machine alive.
    auto sold = Placed(*first, 0, 0, 0, 0.0f);
    Helper::AddMachineToImproveIconMachineControllerList(sold, Type::Reliability);
    // A weak pointer watches the machine without owning it. The workshop's list and the local
    // pointer must both let go before expired() can show whether the helper still holds an owner.
    const std::weak_ptr<MachineState> gone = sold;
    first->machinesInsideList.clear();
    sold.reset();
    EXPECT_TRUE(gone.expired());
}

TEST_F(MachineImproveHelperTest, TheSortFactorFavoursTheWornAndTheLittleImproved) {
    // The other results equal -(wear x weight) / (level + 1): 50 x 60 gives -3000 at level 0 and
    // half of that at level 1. A level of -1 would divide by zero there and scores 0 instead.
    EXPECT_EQ(Helper::CalcMachineSortFactor(-1, 50.0f, 60.0f), 0.0f);
    EXPECT_EQ(Helper::CalcMachineSortFactor(0, 50.0f, 60.0f), -3000.0f);
    EXPECT_EQ(Helper::CalcMachineSortFactor(1, 50.0f, 60.0f), -1500.0f);
    // Without wear the score is 0 at any level. Lower scores are more urgent, so such a machine
    // comes last.
    EXPECT_EQ(Helper::CalcMachineSortFactor(3, 0.0f, 40.0f), 0.0f);
}

TEST_F(MachineImproveHelperTest, TheSuggestionByWearAndLevels) {
    const struct {
        // The three levels decide both which kinds are still open and how far each score is
        // divided.
        std::int32_t performance, reliability, durability;
        float wear;
        Type kind;
        // Wear times a weight of 60 for performance, 40 for reliability or 50 for durability,
        // divided by the level plus one. For {5, 0, 1} at 40 % reliability has -1600 and
        // durability -2000 / 2 = -1000, so reliability wins. For {3, 0, 0} at 20 % reliability
        // would reach -800, yet performance is kept with -20 x 60 / 4 = -300.
        float score;
    } cases[] = {
        // Performance scores lowest at equal levels.
        {0, 0, 0, 10.0f, Type::Performance, -600.0f},
        // Performance at its top: of the other two the lowest, reliability here.
        {5, 0, 1, 40.0f, Type::Reliability, -1600.0f},
        {5, 2, 0, 40.0f, Type::Durability, -2000.0f},
        // Below level 4 and little worn, performance stays the suggestion with its own score.
        {3, 0, 0, 20.0f, Type::Performance, -300.0f},
        // Worn past the break chance (30 %): the lowest of reliability and durability.
        {3, 0, 1, 35.0f, Type::Reliability, -1400.0f},
        {3, 0, 0, 35.0f, Type::Durability, -1750.0f},
    };
    for (const auto& c : cases) {
        const auto suggestion = Helper::SuggestFor(Placed(*first, c.performance, c.reliability, c.durability, c.wear));
        // Fatal, because an empty suggestion must not be dereferenced below.
        ASSERT_TRUE(suggestion);
        EXPECT_EQ(suggestion->improvementType, c.kind) << c.performance << c.reliability << c.durability << " " << c.wear;
        EXPECT_FLOAT_EQ(suggestion->score, c.score);
    }
    // With each kind at level 5 the result is empty, however worn the machine is.
    EXPECT_FALSE(Helper::SuggestFor(Placed(*first, 5, 5, 5, 50.0f))) << "nothing left to improve";
    auto worn = Placed(*first, 0, 0, 0, 100.0f);
    worn->SetOrderId("OrderActiveState_1");
    worn->CalcNewStatus(false, true);
    EXPECT_FALSE(Helper::SuggestFor(worn)) << "a worn-out machine";
}

TEST_F(MachineImproveHelperTest, TheMarkingPassMarksTheBestMachineOfTheLeastImprovedWorkshopAfterItsDelay) {
    // The most worn machine of the test, but in the more improved workshop: 9 levels on one
    // machine against 6 over two in the second. The workshop is chosen by its levels, so this wear
    // does not count.
    Placed(*first, 3, 3, 3, 80.0f);
    const auto reliable = Placed(*second, 5, 0, 1, 40.0f);
    const auto fresh = Placed(*second, 0, 0, 0, 10.0f);

    // The pass chooses the workshop at once and leaves the marking to a later call.
    Helper::InitImproveMachineList();
    EXPECT_EQ(Helper::CurrentImproveMachineWorkshopId(), second->WorkshopId());
    EXPECT_FALSE(Helper::HasActiveMachine()) << "the delay has not passed";

    DelayPassed();
    Helper::InitImproveMachineList();
    // The reliable machine scores -40 x 40 = -1600 and the fresh one -10 x 60 = -600, so the first
    // mark goes to the lower score.
    ASSERT_EQ(Marked(*second), std::vector{reliable});
    EXPECT_EQ(Helper::ImproveMachineIconType(*reliable), Type::Reliability);

    // The first mark started the count again, so a second delay has to pass.
    DelayPassed();
    Helper::InitImproveMachineList();
    // The better candidate already has its mark, so the next one in the same workshop gets this
    // one.
    EXPECT_TRUE(Helper::HasImproveMachineIcon(*fresh));
    EXPECT_EQ(Helper::ImproveMachineIconType(*fresh), Type::Performance);
    EXPECT_TRUE(Marked(*first).empty());
}

TEST_F(MachineImproveHelperTest, TheMarkingPassWaitsForItsLevelAndTheEndOfTheTutorial) {
    Placed(*first, 0, 0, 0, 10.0f);
    // The delay is passed before the first call, which leaves the level and the tutorial as the
    // two things holding the marking back.
    DelayPassed();
    wallet.SetLvl(Helper::START_IMPROVE_ICON_LVL - 1);
    Helper::InitImproveMachineList();
    // Below the level the pass stops before it even chooses a workshop.
    EXPECT_TRUE(Helper::CurrentImproveMachineWorkshopId().empty());
    wallet.SetLvl(Helper::START_IMPROVE_ICON_LVL);
    gameData->isEducationActive = true;
    Helper::InitImproveMachineList();
    EXPECT_FALSE(Helper::HasActiveMachine());
    gameData->isEducationActive = false;
    // No further delay is passed here: the calls that were held back did not use up the count.
    Helper::InitImproveMachineList();
    EXPECT_TRUE(Helper::HasActiveMachine());
}

TEST_F(MachineImproveHelperTest, NoWorkshopWorthMarkingOrAMissingOneMarksNothing) {
    // Only worn-out or fully improved machines.
    auto worn = Placed(*first, 0, 0, 0, 100.0f);
    worn->SetOrderId("OrderActiveState_1");
    worn->CalcNewStatus(false, true);
    Placed(*second, 5, 5, 5, 50.0f);
    DelayPassed();
    Helper::InitImproveMachineList();
    // A workshop without a machine to suggest is not chosen, so the id stays empty even though the
    // delay is over.
    EXPECT_TRUE(Helper::CurrentImproveMachineWorkshopId().empty());
    EXPECT_FALSE(Helper::HasActiveMachine());

    Helper::SetCurrentImproveMachineWorkshopId("Workshop_gone");
    // Called directly, because the full pass would choose a workshop itself. An id that matches
    // none is logged and leaves the marks alone.
    Helper::FindMachineImprove();
    EXPECT_FALSE(Helper::HasActiveMachine());
    EXPECT_TRUE(log.Contains("Workshop Workshop_gone is not found | MachineImproveHelper"));
}

TEST_F(MachineImproveHelperTest, TheFactorysImprovementAveragePerKind) {
    // An empty factory gives 0 rather than a division by zero.
    EXPECT_EQ(MachineManager::CalcMachineImprovementAvgPerformance(), 0.0f) << "no machines";
    Placed(*first, 5, 1, 0, 0.0f);
    Placed(*second, 0, 2, 0, 0.0f);
    // The mean level over the highest level: (5 + 0) / 2 machines = 2.5, and 2.5 / 5 = 0.5.
    // Reliability has (1 + 2) / 2 / 5 = 0.3.
    EXPECT_FLOAT_EQ(MachineManager::CalcMachineImprovementAvgPerformance(), 0.5f);
    EXPECT_FLOAT_EQ(MachineManager::CalcMachineImprovementAvgReliability(), 0.3f);
    EXPECT_FLOAT_EQ(MachineManager::CalcMachineImprovementAvgDurability(), 0.0f);
    // A value outside the three kinds gives 0 although there are machines.
    EXPECT_EQ(MachineManager::CalcMachineImprovementAvg(static_cast<Type>(7)), 0.0f);
}

}  // namespace
}  // namespace factory::testing
