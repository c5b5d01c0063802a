// The staff manager: a hire charged the share of the day before he is added, placed at the first free machines of
// the shown workshop (an engineer at up to three), released and reattached, the counts over all workshops, the
// engineers' need rule and the one-time repair of engineers' machine counts.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "factory/MachineController.h"
#include "factory/MachineDescription.h"
#include "factory/MachineManager.h"
#include "factory/MachineState.h"
#include "factory/WorkshopState.h"
#include "personnel/HRDataManager.h"
#include "personnel/HRManager.h"
#include "tests/personnel/PersonnelTest.h"

namespace personnel::testing {
namespace {

using engine::DateTime;

// Gives each test one empty workshop, money to hire with, and helpers that add machines and staff
// to it. The members are initialised before the constructor body runs, so the workshop already
// exists when it is registered there.
class StaffManagerTest : public PersonnelTest {
protected:
    StaffManagerTest() {
        // Six hours before payday.
        SetNow(DateTime(2024, 3, 5, 13, 0, 0));
        wallet.SetMoneyRUB(100000);
        // The same workshop goes into the saved list and the singleton. Counting and finding a
        // man's workshop go over the list, while a new hire is placed in the shown workshop, so
        // the two must be one object.
        gameData->workshopList.push_back(workshop);
        Singleton::Instance().workshopState = workshop;
    }

    // A machine of the model in the shown workshop, with its view in the scene unless asked otherwise.
    std::shared_ptr<MachineState> Machine(std::int32_t workersLvl = 0, bool withView = true, bool robot = false) {
        MachineDescription& of = robot ? *robotModel : *model;
        // The level is written to the shared model on each call before the machine is built, so a
        // level asked for earlier does not carry over to the next machine.
        of.workersLvl = workersLvl;
        auto machine = MachineState::ConstructFromMachineDescription(of, false);
        workshop->machinesInsideList.push_back(machine);
        // The view is a scene object named by the machine's id. Without it, the search for a place
        // gives up at this machine.
        if (withView) engine::GameObject::Create(machine->sceneObjectId).AddComponent<MachineController>();
        return machine;
    }
    // The placement tests hire through here with both flags true. The test of the charge calls
    // RecruitMan itself with both false.
    std::shared_ptr<ManState> Recruit(ManType type, std::int32_t level) {
        return HRManager::RecruitMan(*ManDescription::Find(type, level, true), true, true);
    }
    // Compares pointers, so it finds this very man and not another with equal fields.
    bool Outside(const std::shared_ptr<ManState>& man) const {
        return std::ranges::find(gameData->workersOutsideList, man) != gameData->workersOutsideList.end();
    }

    std::shared_ptr<WorkshopState> workshop = WorkshopState::Construct(1, WorkshopDescription::Type::DefaultWorkshop);
    std::shared_ptr<MachineDescription> model = ItemDescription::Create<MachineDescription>(
        MachineDescription::KindOfMachine::BandSawmill, MachineDescription::TypeOfMachine::LP1);
    // A separate model, so that marking it as a robot does not touch the plain machines of the
    // same test.
    std::shared_ptr<MachineDescription> robotModel = [] {
        auto robot = ItemDescription::Create<MachineDescription>(MachineDescription::KindOfMachine::BandSawmill,
                                                                 MachineDescription::TypeOfMachine::KO2);
        robot->isRobot = true;
        return robot;
    }();
};

// From 13:00 to the payday at 19:00 is 6 of 24 hours, so the man is charged 500 * 0.25 = 125 and
// the wallet ends at 99875.
TEST_F(StaffManagerTest, AHireIsChargedTheShareOfTheDayToPaydayAndTakesACandidate) {
    const auto man = HRManager::RecruitMan(*ManDescription::Find(ManType::Worker, 0, true), false, false);
    ASSERT_TRUE(man);
    // 500 RUB a day, a quarter of the day left.
    EXPECT_DOUBLE_EQ(wallet.MoneyRUB(), 100000 - 125);
    EXPECT_TRUE(Outside(man));
    EXPECT_EQ(man->itemId, "Worker0");
    // Read after the hire, so the 16 no longer includes this man.
    EXPECT_EQ(gameData->hrDataManager->GetAvailableQty(*ManDescription::Find(ManType::Worker, 0, true)), 16);
}

// Places are given in the order the machines stand in the workshop, and one engineer stops at
// three, leaving the last two without an engineer.
TEST_F(StaffManagerTest, AnEngineerTakesTheFirstThreeOfFiveFreeMachines) {
    std::vector<std::shared_ptr<MachineState>> machines;
    for (int i = 0; i < 5; ++i) machines.push_back(Machine());
    const auto engineer = Recruit(ManType::Engineer, 0);
    ASSERT_TRUE(engineer);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(machines[i]->engineerId, i < 3 ? engineer->sceneObjectId : "") << i;
    EXPECT_EQ(engineer->maintainedMachineCount, 3);
    // Getting a machine also moves him from the outside list into the workshop, which is how his
    // workshop can then be found.
    EXPECT_FALSE(Outside(engineer));
    EXPECT_EQ(HRManager::FindWorkshopByManState(*engineer), workshop);
    // The next one takes the rest.
    const auto second = Recruit(ManType::Engineer, 0);
    EXPECT_EQ(machines[3]->engineerId, second->sceneObjectId);
    EXPECT_EQ(machines[4]->engineerId, second->sceneObjectId);
    // Fewer than three free machines are no obstacle: he takes the two there are.
    EXPECT_EQ(second->maintainedMachineCount, 2);
}

TEST_F(StaffManagerTest, ANewHireGoesOnlyToAMachineHeQualifiesFor) {
    // The worker of level 0 falls short of the level 2 asked for here. The robot below asks for
    // level 0, so what keeps him from it is its being a robot, not his level.
    const auto levelTwo = Machine(2);
    const auto robot = Machine(0, true, true);
    const auto worker = Recruit(ManType::Worker, 0);
    EXPECT_TRUE(Outside(worker));
    EXPECT_EQ(levelTwo->workerId, "");
    EXPECT_EQ(robot->workerId, "");
    // A robot still needs an engineer; repairers are never placed at a hire.
    const auto engineer = Recruit(ManType::Engineer, 0);
    EXPECT_EQ(robot->engineerId, engineer->sceneObjectId);
    // A repairer of level 3 is above the levels asked for here, so the null result comes from his
    // kind and not from his level.
    EXPECT_EQ(HRManager::FindMachine4NewMan(*Hire(ManType::Repairer, 3)), nullptr);
}

TEST_F(StaffManagerTest, AMachineWithoutItsViewEndsTheSearchAtOnce) {
    const auto hidden = Machine(0, false);
    // This machine is free and has a view, yet the engineer stays outside: the search ends at the
    // first machine without a view instead of passing over it.
    Machine();
    const auto engineer = Recruit(ManType::Engineer, 0);
    EXPECT_TRUE(Outside(engineer));
    EXPECT_EQ(engineer->maintainedMachineCount, 0);
    EXPECT_EQ(hidden->engineerId, "");
    EXPECT_TRUE(log.Contains("has no view"));
}

// An engineer leaves one machine at a time, and maintainedMachineCount decides whether he stays.
// It must match the number of machines holding his id, or he would leave too early or not at all.
TEST_F(StaffManagerTest, ReleasingAnEngineerKeepsHimInsideUntilHisLastMachine) {
    std::vector<std::shared_ptr<MachineState>> machines;
    for (int i = 0; i < 3; ++i) machines.push_back(Machine());
    const auto engineer = Recruit(ManType::Engineer, 0);
    // The man is found through the machine and the kind; the machine's engineer place is cleared
    // and his count drops from 3 to 2.
    HRManager::SetFreeEmplMachine(*machines[0], ManType::Engineer);
    EXPECT_EQ(machines[0]->engineerId, "");
    EXPECT_EQ(engineer->maintainedMachineCount, 2);
    EXPECT_FALSE(Outside(engineer));
    HRManager::SetFreeEmplMachine(*machines[1], ManType::Engineer);
    HRManager::SetFreeEmplMachine(*machines[2], ManType::Engineer);
    EXPECT_EQ(engineer->maintainedMachineCount, 0);
    // When the count reaches 0 he moves from the workshop's list to the outside list and is marked
    // as in transit.
    EXPECT_TRUE(Outside(engineer));
    EXPECT_TRUE(engineer->inTransit);
    EXPECT_TRUE(workshop->workersInsideList.empty());
}

TEST_F(StaffManagerTest, AReleasedWorkerWalksOutAndAReattachedEngineerKeepsTwoMachines) {
    std::vector<std::shared_ptr<MachineState>> machines;
    for (int i = 0; i < 3; ++i) machines.push_back(Machine());
    const auto worker = Recruit(ManType::Worker, 0);
    const auto engineer = Recruit(ManType::Engineer, 0);
    // A worker serves a single machine, so one release is enough to send him out.
    HRManager::SetFreeEmplMachine(*machines[0], ManType::Worker);
    EXPECT_TRUE(Outside(worker));
    EXPECT_EQ(machines[0]->workerId, "");

    // With the second flag set, the engineer is put back to work after the release, but at two
    // machines: the first is given up, and the count falls from 3 to 2.
    engineer->SetFree(false, true, false);
    EXPECT_EQ(engineer->maintainedMachineCount, 2);
    EXPECT_EQ(machines[0]->engineerId, "");
    EXPECT_EQ(machines[2]->engineerId, engineer->sceneObjectId);
    // Released from all, he leaves.
    engineer->SetFree(false, false, false);
    // Without that flag he is not put back anywhere, so he ends up outside.
    EXPECT_TRUE(Outside(engineer));
}

TEST_F(StaffManagerTest, ThePlayersChoiceTakesAManFromAnotherWorkshopAndReleasesThePrevious) {
    const auto here = Machine();
    const auto previous = Recruit(ManType::Worker, 0);
    ASSERT_EQ(here->workerId, previous->sceneObjectId);
    auto other = WorkshopState::Construct(2, WorkshopDescription::Type::DefaultWorkshop);
    // The second workshop must be in the saved list, since that is where a man's present workshop
    // is looked for.
    gameData->workshopList.push_back(other);
    auto there = MachineState::ConstructFromMachineDescription(*model, false);
    other->machinesInsideList.push_back(there);
    const auto chosen = Hire(ManType::Worker, 1);
    other->workersInsideList.push_back(chosen);
    // The man is put on the workshop's list and attached to its machine by hand, so that the
    // choice below has both to undo.
    there->AttachMan(*chosen);

    // One call does the whole exchange: the chosen man gives up his old machine and workshop, the
    // previous worker is released to the outside, and the chosen man takes the place.
    HRManager::SelectEmpl4Machine(chosen, here);
    EXPECT_EQ(here->workerId, chosen->sceneObjectId);
    EXPECT_EQ(there->workerId, "");
    EXPECT_EQ(HRManager::FindWorkshopByManState(*chosen), workshop);
    EXPECT_TRUE(Outside(previous));
}

TEST_F(StaffManagerTest, AManBusyInAnOrderCannotBeChosen) {
    const auto machine = Machine();
    const auto busy = Hire(ManType::Worker, 0);
    gameData->workersOutsideList.push_back(busy);
    // One linked order is enough to make a worker busy. An engineer would still be available, so
    // the test needs a worker.
    busy->SetLastOrderId("OrderActiveState_1", false, nullptr);
    HRManager::SelectEmpl4Machine(busy, machine);
    EXPECT_EQ(machine->workerId, "");
    // A missing man or a missing machine must simply end the call; there is nothing to check
    // beyond getting through both lines.
    HRManager::SelectEmpl4Machine(nullptr, machine);
    HRManager::SelectEmpl4Machine(busy, nullptr);
}

TEST_F(StaffManagerTest, StaffHiredBeforeTheMachineTakeItWhenItIsPlaced) {
    const auto worker = Recruit(ManType::Worker, 0);
    const auto engineer = Recruit(ManType::Engineer, 0);
    ASSERT_TRUE(Outside(worker));
    // Added after both hires, so neither could take it when he was recruited, and the helper
    // itself looks for no staff.
    const auto machine = Machine();
    // One call fills both places, bringing the men in from the outside list.
    MachineManager::FindEmpls4MachineByStates(machine, workshop, MachineManager::DEFAULT_NEED_EMPL_LVL, false);
    EXPECT_EQ(machine->workerId, worker->sceneObjectId);
    EXPECT_EQ(machine->engineerId, engineer->sceneObjectId);
    EXPECT_FALSE(Outside(worker));
}

// The four men are spread over the outside list and two workshops, so a count that missed one of
// these places would come out short.
TEST_F(StaffManagerTest, CountsCoverTheOutsideAndEveryWorkshop) {
    auto other = WorkshopState::Construct(2, WorkshopDescription::Type::DefaultWorkshop);
    gameData->workshopList.push_back(other);
    gameData->workersOutsideList.push_back(Hire(ManType::Worker, 0));
    workshop->workersInsideList.push_back(Hire(ManType::Engineer, 1));
    other->workersInsideList.push_back(Hire(ManType::Repairer, 0));
    other->workersInsideList.push_back(Hire(ManType::Worker, 2));
    // With the first argument false the kind does not limit the count to workers, yet it reaches
    // just 3 of the four men. The panel's count below takes in all four.
    EXPECT_EQ(HRManager::CalcAllEmpl(false, ManType::Worker), 3);
    EXPECT_EQ(HRManager::CalcAllEmpl(true, ManType::Worker), 2);
    EXPECT_EQ(HRManager::CalcAllEmpl4EmplPanel(), 4);
    // The level is not matched exactly: the workers here are of levels 0 and 2, and asking for 1
    // still returns one of them.
    EXPECT_EQ(HRManager::GetEmpsList(ManType::Worker, 1).size(), 1u);
    EXPECT_EQ(HRManager::GetEmpsList(ManType::Worker, HRManager::ANY_EMPL_LEVEL).size(), 2u);

    Machine();
    Machine();
    Machine(0, true, true);
    other->machinesInsideList.push_back(MachineState::ConstructFromMachineDescription(*model, false));
    // The robot needs no worker, which leaves two machines here and one in the other workshop.
    // That one has no view, so views play no part in the counts.
    EXPECT_EQ(HRManager::CalcNeedWorkers(), 3);
    // Three machines here need one engineer, the one there another.
    EXPECT_EQ(HRManager::CalcNeedEngineers(), 2);
}

// The rule takes only the levels the machines ask for. An engineer hired for a high level also
// serves lower ones, so spare room is filled from below before another man is counted.
TEST(NeedEngineersRule, AnEngineerPartFilledAtOneLevelTakesTheRestFromTheLevelsBelowUpToThree) {
    struct Case {
        std::vector<std::int32_t> levels;
        std::int32_t need;
    };
    // In each row the need comes to the number of machines divided by three and rounded up, so
    // seven machines need 3. In 0, 1, 1 one engineer of level 1 takes both ones and then the zero.
    // The row 1, 1, 0 shows that the levels need not come sorted.
    const std::vector<Case> cases = {
        {{}, 0},
        {{0, 0, 0, 0}, 2},
        {{0, 0, 0, 2}, 2},
        {{0, 1, 1}, 1},
        {{0, 0, 1, 1}, 2},
        {{1, 1, 0}, 1},
        {{0, 0, 0, 0, 0, 0}, 2},
        // He carries every machine he took: the fourth is more than one engineer serves.
        {{0, 1, 2, 3}, 2},
        {{0, 1, 2}, 1},
        {{0, 0, 0, 0, 1, 2}, 2},
        {{0, 0, 1, 1, 1, 1, 2}, 3},
    };
    for (const Case& c : cases) EXPECT_EQ(HRManager::NeedEngineersRule(c.levels), c.need) << c.levels.size();
}

TEST_F(StaffManagerTest, EngineersCountsAreRepairedOncePerSave) {
    const auto engineer = Hire(ManType::Engineer, 0);
    workshop->workersInsideList.push_back(engineer);
    // The count says 3, while a single machine will carry his id. The repair counts the machines
    // that name him and corrects it to 1.
    engineer->maintainedMachineCount = 3;
    // The id is written directly to the machine, so the wrong count stays in place for the repair
    // to find.
    Machine()->engineerId = engineer->sceneObjectId;
    HRManager::ValidateAndFixMaintainedMachineCount();
    EXPECT_EQ(engineer->maintainedMachineCount, 1);
    EXPECT_TRUE(gameData->checkMCnt);
    // The flag in the saved game is now set, so the second call returns without counting and even
    // a wrong 3 is left as it is.
    engineer->maintainedMachineCount = 3;
    HRManager::ValidateAndFixMaintainedMachineCount();
    EXPECT_EQ(engineer->maintainedMachineCount, 3);
}

}  // namespace
}  // namespace personnel::testing
