// One hired employee: a new hire, his running-order links and their repair at load, his status and availability,
// release and dismissal, experience and level-up with their refusals, his name, and what a save may hold of him.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/lang/LangManager.h"
#include "core/save/AbstractDataSaveManager.h"
#include "engine/serial/Reader.h"
#include "engine/serial/Writer.h"
#include "tests/personnel/PersonnelTest.h"

namespace personnel::testing {
namespace {

using engine::DateTime;
using Strings = std::vector<std::string>;
using WorkState = ManState::WorkState;

using ManStateTest = PersonnelTest;

// The hire comes straight from the fixture's Hire, which puts him on no list and at no machine, so
// the checks see what construction alone sets.
TEST_F(ManStateTest, ANewHireStartsWithoutOrdersOrDebtAtTwenty) {
    const auto man = Hire(ManType::Engineer, 1);
    EXPECT_TRUE(man->sceneObjectId.starts_with("Man_"));
    // The prefix "Man_" gives the 4, and 36 more characters follow it.
    EXPECT_EQ(man->sceneObjectId.size(), 4u + 36u);
    // Two hires from one catalogue entry must differ in id, because machines refer to their staff
    // by sceneObjectId and a shared id would make two men hold one place.
    EXPECT_NE(Hire(ManType::Engineer, 1)->sceneObjectId, man->sceneObjectId);
    EXPECT_EQ(man->manType, ManType::Engineer);
    EXPECT_EQ(man->lvl, 1);
    EXPECT_EQ(man->age, ManState::START_AGE);
    EXPECT_EQ(man->debtSalaryTime, DateTime::MinValue());
    EXPECT_EQ(man->lastOrderId, "");
    EXPECT_EQ(man->CountOrders(), 0);
    EXPECT_FALSE(man->HasSalaryDebt());
    EXPECT_EQ(man->name, ManDescription::NameByLvl(1));
    // Both sides are pointers, so this asks for the catalogue's own entry and not for an equal
    // copy of it.
    EXPECT_EQ(man->ManDescription(), ManDescription::Find(ManType::Engineer, 1, true));
    EXPECT_EQ(man->GetItemDescription(), man->ManDescription());
    EXPECT_EQ(man->GetSceneObjectState(), man);
    EXPECT_EQ(man->GetWindowTabName(), Singleton::TAB_NAME_ENGINEER_LIST);
}

// With the second argument false, SetLastOrderId links the order. The list keeps the sequence of
// linking, which matters when a cancellation picks the next current order from it.
TEST_F(ManStateTest, AnOrderIsLinkedOnceAndTheLastOneTakenIsCurrent) {
    const auto man = Hire(ManType::Engineer, 0);
    man->SetLastOrderId("A", false, nullptr);
    man->SetLastOrderId("B", false, nullptr);
    EXPECT_EQ(man->lastOrderId, "B");
    // Linking "A" again changes nothing: the list stays A, B without a duplicate, and "B" stays
    // current although "A" was named last.
    man->SetLastOrderId("A", false, nullptr);
    EXPECT_EQ(man->orderList, (Strings{"A", "B"}));
    EXPECT_EQ(man->lastOrderId, "B");
    EXPECT_TRUE(man->HasOrder());
    EXPECT_EQ(man->CountOrders(), 2);
}

// With the second argument true, SetLastOrderId removes the order and then makes the head of what
// is left current, whichever order was cancelled. Cancelling B from A, B, C while C is current
// gives A, C with A current, not C.
TEST_F(ManStateTest, CancellingLeavesTheFirstRemainingOrderCurrent) {
    struct Case {
        const char* what;
        Strings linked;
        std::string last;
        std::string cancelled;
        Strings remaining;
        std::string lastAfter;
    };
    // The last row shows that the choice is made even when nothing is removed: Z is not in A, B,
    // yet the current order moves from B to A. The third row empties the list, and the current
    // order is cleared with it.
    const std::vector<Case> cases = {
        {"the current one", {"A", "B", "C"}, "C", "C", {"A", "B"}, "A"},
        {"another one", {"A", "B", "C"}, "C", "B", {"A", "C"}, "A"},
        {"the only one", {"A"}, "A", "A", {}, ""},
        {"one never linked", {"A", "B"}, "B", "Z", {"A", "B"}, "A"},
    };
    // Workers and engineers share this handling of links. Repairers are left out because they take
    // no links at all.
    for (const ManType kind : {ManType::Worker, ManType::Engineer}) {
        for (const Case& c : cases) {
            const auto man = Hire(kind, 0);
            // List and current order are written directly, so each row starts from exactly the
            // state it names and does not depend on how linking works.
            man->orderList = c.linked;
            man->lastOrderId = c.last;
            man->SetLastOrderId(c.cancelled, true, nullptr);
            EXPECT_EQ(man->orderList, c.remaining) << c.what;
            EXPECT_EQ(man->lastOrderId, c.lastAfter) << c.what;
        }
    }
}

// The call is accepted and ignored for this kind, so callers may pass a repairer without asking
// his kind first.
TEST_F(ManStateTest, RepairersKeepNoOrderLinks) {
    const auto man = Hire(ManType::Repairer, 0);
    man->SetLastOrderId("A", false, nullptr);
    EXPECT_TRUE(man->orderList.empty());
    EXPECT_EQ(man->lastOrderId, "");
}

TEST_F(ManStateTest, LinksToOrdersNoLongerRunningAreRepaired) {
    const auto man = Hire(ManType::Engineer, 0);
    man->orderList = {"A", "B", "C"};
    man->lastOrderId = "A";
    // The argument holds the orders still running. A and C are not among them and are dropped; X
    // runs but is not his, so it is not added. The current order A went with the others, and B,
    // the first one left, takes its place.
    man->ValidateOrders({"B", "X"});
    EXPECT_EQ(man->orderList, (Strings{"B"}));
    EXPECT_EQ(man->lastOrderId, "B");

    // With no order running, the list empties and the current order must be cleared too, or it
    // would name an order he is not linked to.
    man->ValidateOrders({});
    EXPECT_TRUE(man->orderList.empty());
    EXPECT_EQ(man->lastOrderId, "");
}

// The rule is static and takes plain facts, so it is tested without the fixture, a saved game or a
// hired man.
TEST(ManStatusRule, FromKindOrderAndMachines) {
    struct Case {
        const char* what;
        ManType type;
        float debt;
        bool hasOrder;
        std::int32_t machines;
        std::int32_t working;
        WorkState expected;
    };
    // Debt goes first: the repairer owed 100 is idle although both his machines work. Otherwise a
    // repairer works as soon as he has a machine, even a stopped one. Worker and engineer need an
    // order first; then one working machine is enough. They part where there is no machine: the
    // worker in an order counts as working, the engineer as idle.
    const std::vector<Case> cases = {
        {"a repairer with a machine", ManType::Repairer, 0, false, 1, 0, WorkState::Work},
        {"a repairer without a machine", ManType::Repairer, 0, false, 0, 0, WorkState::Idle},
        {"a repairer owed his salary", ManType::Repairer, 100, false, 2, 2, WorkState::Idle},
        {"a worker without an order", ManType::Worker, 0, false, 1, 1, WorkState::Idle},
        {"a worker in an order without a machine", ManType::Worker, 0, true, 0, 0, WorkState::Work},
        {"a worker whose machine works", ManType::Worker, 0, true, 1, 1, WorkState::Work},
        {"a worker whose machine stopped", ManType::Worker, 0, true, 1, 0, WorkState::Idle},
        {"an engineer without an order", ManType::Engineer, 0, false, 3, 3, WorkState::Idle},
        {"an engineer with one of three working", ManType::Engineer, 0, true, 3, 1, WorkState::Work},
        {"an engineer with none working", ManType::Engineer, 0, true, 2, 0, WorkState::Idle},
        {"an engineer in an order without a machine", ManType::Engineer, 0, true, 0, 0, WorkState::Idle},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ManState::StatusRule(c.type, c.debt, c.hasOrder, c.machines, c.working), c.expected) << c.what;
}

// The worker's state in the list follows his order links and his debt as they stand at the call;
// the test never sets his workState.
TEST_F(ManStateTest, TheStaffListShowsDebtFirst) {
    const auto worker = Hire(ManType::Worker, 0);
    EXPECT_EQ(worker->GetWorkState4EmplListWindow(), WorkState::Idle);
    worker->orderList = {"A"};
    EXPECT_EQ(worker->GetWorkState4EmplListWindow(), WorkState::Work);
    // The order "A" is still linked here, so NeedPaySalary has to win over the Work that the order
    // gave a moment before.
    worker->salaryDebt = 500;
    EXPECT_EQ(worker->GetWorkState4EmplListWindow(), WorkState::NeedPaySalary);

    const auto repairer = Hire(ManType::Repairer, 0);
    // A repairer has no order links to judge by, so his stored workState is set, and the list
    // shows it.
    repairer->workState = WorkState::Work;
    EXPECT_EQ(repairer->GetWorkState4EmplListWindow(), WorkState::Work);
}

// One order fills a worker, while an engineer can be linked to several and stays available after
// the first. A repairer is neither available nor busy, so the two answers are not opposites of
// each other.
TEST_F(ManStateTest, WhoMayBeTakenForANewOrder) {
    const auto worker = Hire(ManType::Worker, 0);
    EXPECT_TRUE(worker->Available4Order());
    EXPECT_FALSE(worker->IsBusyInOrder());
    worker->SetLastOrderId("A", false, nullptr);
    EXPECT_FALSE(worker->Available4Order());
    EXPECT_TRUE(worker->IsBusyInOrder());

    const auto engineer = Hire(ManType::Engineer, 0);
    engineer->SetLastOrderId("A", false, nullptr);
    EXPECT_TRUE(engineer->Available4Order());
    EXPECT_FALSE(engineer->IsBusyInOrder());

    const auto repairer = Hire(ManType::Repairer, 0);
    EXPECT_FALSE(repairer->Available4Order());
    EXPECT_FALSE(repairer->IsBusyInOrder());

    // The order "A" keeps this worker from new orders but has no say in whether a workshop may use
    // him; he has not been placed in one.
    EXPECT_TRUE(worker->IsAvailableInWorkshop(""));
    EXPECT_TRUE(worker->IsAvailableInWorkshop("2"));
    EXPECT_EQ(worker->WorkshopId(), "");
}

TEST_F(ManStateTest, AManBusyInAnOrderIsReleasedOnlyWhenHeLeavesOrIsTakenElsewhere) {
    const auto worker = Hire(ManType::Worker, 0);
    worker->SetLastOrderId("A", false, nullptr);
    // Idle serves as a marker. A worker in an order with no machine is at Work by the status rule,
    // so if Idle is still there after the call, the release did not go through.
    worker->workState = WorkState::Idle;
    worker->SetFree(false, false, false);
    EXPECT_EQ(worker->workState, WorkState::Idle);
    EXPECT_TRUE(log.Contains("is busy in an order and stays"));

    // The third flag alone is enough to get past the refusal, and so is the first one below; the
    // state is then worked out again as Work.
    worker->SetFree(false, false, true);
    EXPECT_EQ(worker->workState, WorkState::Work);
    // Set back to Idle, or the next check would pass on the result of the call before.
    worker->workState = WorkState::Idle;
    worker->SetFree(true, false, false);
    EXPECT_EQ(worker->workState, WorkState::Work);
}

TEST_F(ManStateTest, ADismissedManLeavesTheGameEvenWhenTheListHeldHimAlone) {
    auto kept = Hire(ManType::Worker, 0);
    auto leaving = Hire(ManType::Worker, 1);
    gameData->workersOutsideList = {kept, leaving};
    ManState* raw = leaving.get();
    // The local pointer is given up, so the list holds the last reference to him and the raw
    // pointer does not keep him alive.
    leaving.reset();
    // Leave takes him off the list while his own method is still running. Were he destroyed at
    // that moment, anything the method did with his members afterwards would touch freed memory.
    // The raw pointer must not be used after this line.
    raw->Leave();
    ASSERT_EQ(gameData->workersOutsideList.size(), 1u);
    EXPECT_EQ(gameData->workersOutsideList.front(), kept);
}

// AddExp returns true for the one call that fills the experience, so a caller can announce
// readiness on the return value without repeating itself.
TEST_F(ManStateTest, ExperienceStopsAtTheLevelsNeedAndReadinessIsReportedOnce) {
    const auto man = Hire(ManType::Worker, 0);
    EXPECT_FALSE(man->AddExp(1000));
    // A worker of level 0 needs 864000, so 1000 is about 0.00116 of the way.
    EXPECT_FLOAT_EQ(man->CalcExpValuePartOfOne(), 1000.0f / 864000.0f);
    // The largest float is capped at the need of 864000. The same cap keeps any surplus from
    // carrying over to the next level.
    EXPECT_TRUE(man->AddExp(std::numeric_limits<float>::max()));
    EXPECT_FLOAT_EQ(man->curExp, 864000.0f);
    EXPECT_TRUE(man->IsReadyForLvlUp());
    EXPECT_FALSE(man->AddExp(1e9f));
    EXPECT_FLOAT_EQ(man->curExp, 864000.0f);

    // Comparisons such as less or greater are false for NaN, so a cap built on them could let it
    // through, and once stored it would survive every later addition. It has to be turned away
    // before the sum.
    EXPECT_FALSE(man->AddExp(std::numeric_limits<float>::quiet_NaN()));
    EXPECT_FLOAT_EQ(man->curExp, 864000.0f);
}

TEST_F(ManStateTest, TheTopLevelsGatherExperienceTooAndReportIt) {
    const auto man = Hire(ManType::Repairer, 3);
    // Level 3 has no level above it to reach, yet filling the experience returns true as it does
    // lower down. The refusal is left to LvlUp.
    EXPECT_TRUE(man->AddExp(5184000.0f));
    EXPECT_TRUE(man->IsReadyForLvlUp());
}

TEST_F(ManStateTest, LevelUpWithFullExperienceTakesTheNextEntryAndStartsAgain) {
    const auto man = Hire(ManType::Worker, 0);
    man->AddExp(864000.0f);
    man->LvlUp();
    EXPECT_EQ(man->lvl, 1);
    // The item id has to move together with the level, since both lead to the catalogue entry; the
    // next check finds the entry of level 1.
    EXPECT_EQ(man->itemId, "Worker1");
    EXPECT_EQ(man->ManDescription(), ManDescription::Find(ManType::Worker, 1, true));
    EXPECT_EQ(man->curExp, 0.0f);
    // The default name follows the level because the player has not changed it.
    EXPECT_EQ(man->name, ManDescription::NameByLvl(1));
    EXPECT_EQ(man->sceneObjectId.substr(0, 4), "Man_");
}

TEST_F(ManStateTest, LevelUpIsRefusedAtTheTopWithAMessageAndWithoutFullExperienceSilently) {
    // Stops the test here if the dialog was not built, before the lines below go through the
    // pointer.
    ASSERT_NE(dialog, nullptr);
    const auto almost = Hire(ManType::Worker, 0);
    // 0.99 of the need is 855360, short of 864000, so LvlUp must leave the man alone and open no
    // dialog.
    almost->AddExp(864000.0f * 0.99f);
    almost->LvlUp();
    EXPECT_EQ(almost->lvl, 0);
    EXPECT_FALSE(dialog->IsActive());

    // Both levels count as the top: level 2 is refused although a level 3 exists.
    for (const std::int32_t level : {2, 3}) {
        const auto top = Hire(ManType::Engineer, level);
        top->AddExp(5184000.0f);
        top->LvlUp();
        EXPECT_EQ(top->lvl, level);
        EXPECT_EQ(top->itemId, ManDescription::GetManItemId(ManType::Engineer, level));
        // A refusal does not use up the experience, so he is still ready after it.
        EXPECT_TRUE(top->IsReadyForLvlUp());
        EXPECT_EQ(Message(), LangManager::Translate(ManState::NO_MORE_LVLUP_LABEL));
        // Closed so that the second level starts, like the first, with no dialog on screen.
        dialog->CloseWindow();
    }
}

TEST_F(ManStateTest, ANameOfThePlayersOwnSurvivesLevelUpAndLanguage) {
    const auto named = Hire(ManType::Worker, 0);
    named->name = "Mikhail";
    // The flag protects the name, not the text itself: the second man also has a text that is no
    // default, but without the flag it is replaced.
    named->isNameChanged = true;
    named->AddExp(864000.0f);
    named->LvlUp();
    EXPECT_EQ(named->lvl, 1);
    EXPECT_EQ(named->name, "Mikhail");
    named->TranslateName();
    EXPECT_EQ(named->name, "Mikhail");

    const auto plain = Hire(ManType::Worker, 1);
    plain->name = "a name in the previous language";
    plain->TranslateName();
    EXPECT_EQ(plain->name, ManDescription::NameByLvl(1));
}

TEST_F(ManStateTest, AThrowAwayCopyHasNoId) {
    const auto man = Hire(ManType::Engineer, 2);
    man->SetLastOrderId("A", false, nullptr);
    // The copy keeps the item and the order links but gives up the id, so nothing that looks a man
    // up by id can take it for the original.
    const auto copy = man->CloneWithoutId<ManState>();
    EXPECT_EQ(copy->sceneObjectId, "");
    EXPECT_EQ(copy->itemId, "Engineer2");
    EXPECT_EQ(copy->orderList, man->orderList);
    EXPECT_FALSE(man->sceneObjectId.empty());
}

// Writes the man to bytes and reads them into a new object, both through the registry of the save
// manager, so the test meets the same field rules as a real save. No file is involved.
std::shared_ptr<ManState> ReadBack(const ManState& man) {
    const auto& registry = AbstractDataSaveManager::ConstructBinaryFormatter();
    return engine::serial::Read<ManState>(registry, engine::serial::Write(registry, man));
}

TEST_F(ManStateTest, ASavedManReadsBackWhole) {
    const auto man = Hire(ManType::Engineer, 1);
    man->SetLastOrderId("A", false, nullptr);
    man->SetLastOrderId("B", false, nullptr);
    // The numbers are not zero and the flags are true, so a field lost on the way would show as a
    // difference.
    man->maintainedMachineCount = 2;
    man->targetIsoPos = {3.0f, 7.0f};
    man->inTransit = true;
    man->curExp = 1234.5f;
    man->salaryDebt = 5000.0f;
    man->daysDebt = 2;
    man->debtSalaryTime = DateTime(2024, 3, 1, 19, 0, 0);
    man->age = 23;
    man->name = "Ivan";
    man->isNameChanged = true;
    man->workState = WorkState::Work;

    const auto read = ReadBack(*man);
    EXPECT_EQ(read->sceneObjectId, man->sceneObjectId);
    EXPECT_EQ(read->itemId, "Engineer1");
    EXPECT_EQ(read->manType, ManType::Engineer);
    EXPECT_EQ(read->lvl, 1);
    EXPECT_EQ(read->orderList, (Strings{"A", "B"}));
    EXPECT_EQ(read->lastOrderId, "B");
    EXPECT_EQ(read->maintainedMachineCount, 2);
    EXPECT_EQ(read->targetIsoPos, man->targetIsoPos);
    EXPECT_TRUE(read->inTransit);
    // Exact comparison is right here: 1234.5 and 5000 have exact float values, and saving must not
    // round them.
    EXPECT_EQ(read->curExp, 1234.5f);
    EXPECT_EQ(read->salaryDebt, 5000.0f);
    EXPECT_EQ(read->daysDebt, 2);
    EXPECT_EQ(read->debtSalaryTime, man->debtSalaryTime);
    EXPECT_EQ(read->age, 23);
    EXPECT_EQ(read->name, "Ivan");
    EXPECT_TRUE(read->isNameChanged);
    EXPECT_EQ(read->workState, WorkState::Work);
    // The man read back must point to the catalogue's own entry, as the original does, not to a
    // copy that came with the save.
    EXPECT_EQ(read->ManDescription(), man->ManDescription());
}

// The fields are set directly to values outside their ranges, written as they are and corrected
// when read, so a damaged save still loads with usable values.
TEST_F(ManStateTest, ValuesTheGameNeverWritesAreMendedOnReading) {
    const auto man = Hire(ManType::Worker, 0);
    man->lvl = 9;
    // 7 is no member of ManType. It is read as Repairer, just as level 9 is read as MAX_LVL.
    man->manType = static_cast<ManType>(7);
    man->maintainedMachineCount = -1;
    man->curExp = std::numeric_limits<float>::quiet_NaN();
    man->salaryDebt = -5.0f;
    man->daysDebt = -3;
    // NeedPaySalary is an answer worked out from the debt for the staff list, not a state to be
    // stored, so it is read back as Work.
    man->workState = WorkState::NeedPaySalary;

    const auto read = ReadBack(*man);
    EXPECT_EQ(read->lvl, ManDescription::MAX_LVL);
    EXPECT_EQ(read->manType, ManType::Repairer);
    EXPECT_EQ(read->maintainedMachineCount, 0);
    EXPECT_EQ(read->curExp, 0.0f);
    EXPECT_EQ(read->salaryDebt, 0.0f);
    EXPECT_EQ(read->daysDebt, 0);
    EXPECT_EQ(read->workState, WorkState::Work);
    // Level, kind and experience are also named in the log when they are corrected.
    EXPECT_TRUE(log.Contains("ManState.lvl"));
    EXPECT_TRUE(log.Contains("ManState.manType"));
    EXPECT_TRUE(log.Contains("ManState.curExp"));
}

}  // namespace
}  // namespace personnel::testing
