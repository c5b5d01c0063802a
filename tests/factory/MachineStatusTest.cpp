// A machine's status by its fixed priority, its stop reasons, its order link, its staff following it, and what a
// save may hold of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/AbstractDataSaveManager.h"
#include "engine/serial/Reader.h"
#include "engine/serial/Writer.h"
#include "tests/factory/MachineTest.h"

namespace factory::testing {
namespace {

using MachineStatusTest = MachineTest;
using Status = MachineState::Status;

// One row of the priority table. The reasons are the stops already on the machine, old is the
// status before the call, and isComplete is handed to CalcNewStatus. The worn and storeFull flags
// become a degradation equal to the life time and a store filled to its size.
struct StatusCase {
    const char* name;
    bool hasOrder;
    std::vector<Status> reasons;
    Status old;
    bool isComplete;
    bool worn;
    bool storeFull;
    Status expected;
};

// With an order the rows rank a breakdown first, then a leave, unpaid salary, full wear, a full
// store and finally work. Wear counts only at a completed cycle or when the machine was already
// worn out. Without an order the machine is idle unless it was broken, or was worn out and still
// is.
TEST_F(MachineStatusTest, TheStatusFollowsItsFixedPriority) {
    const StatusCase cases[] = {
        {"idle without order", false, {}, Status::Work, false, false, false, Status::Idle},
        {"broken stays broken without order", false, {}, Status::Broke, false, false, false, Status::Broke},
        {"worn stays worn without order", false, {}, Status::FullDegradation, false, true, false,
         Status::FullDegradation},
        {"worn without wear is idle", false, {}, Status::FullDegradation, false, false, false, Status::Idle},
        {"works in an order", true, {}, Status::Idle, false, false, false, Status::Work},
        {"a full store stops it", true, {}, Status::Work, false, false, true, Status::FullStore},
        {"worn out at a completed cycle", true, {}, Status::Work, true, true, true, Status::FullDegradation},
        {"worn out waits for the cycle", true, {}, Status::Work, false, true, false, Status::Work},
        {"worn out stays worn out", true, {}, Status::FullDegradation, false, true, false, Status::FullDegradation},
        {"salary before the full store", true, {Status::EmplDebtSalary}, Status::Work, true, true, true,
         Status::EmplDebtSalary},
        {"a leave before salary", true, {Status::EmplDebtSalary, Status::EmplLeave}, Status::Work, false, false,
         false, Status::EmplLeave},
        {"a breakdown before all", true, {Status::EmplDebtSalary, Status::Broke, Status::EmplLeave}, Status::Work,
         false, false, false, Status::Broke},
    };
    for (const StatusCase& c : cases) {
        // The row's name is added to a failure, since all rows share the same EXPECT line.
        SCOPED_TRACE(c.name);
        auto machine = c.hasOrder ? MachineInOrder() : NewMachine();
        // The reasons go straight into the list, in the order of the row. AddStopReason drops or
        // replaces some and would change the input.
        for (const Status reason : c.reasons)
            machine->stopReasons.push_back(MachineStopReason::New(machine, reason, 0.0));
        machine->status = c.old;
        machine->degradation = c.worn ? static_cast<float>(machine->LifeTime()) : 0.0f;
        // The store is shared by all rows, so it is written in both cases; otherwise a full store
        // would carry over into the next row.
        Store().productQty = c.storeFull ? Store().StoreSize() : 0.0f;
        machine->CalcNewStatus(false, c.isComplete);
        EXPECT_EQ(machine->CurStatus(), c.expected);
    }
}

TEST_F(MachineStatusTest, RemovingTheReasonsUncoversTheNextOne) {
    const auto machine = MachineInOrder();
    const auto worker = Hire(ManType::Worker, 0);
    machine->AddStopReason(MachineStopReason::New(worker, Status::EmplDebtSalary, 5.0));
    machine->AddStopReason(MachineStopReason::New(machine, Status::Broke, 7.0));
    // The salary reason came first and has the earlier time, 5 against 7, yet the breakdown shows:
    // rank decides, not time.
    EXPECT_EQ(machine->CurStatus(), Status::Broke);
    EXPECT_TRUE(machine->IsBroken());
    EXPECT_EQ(machine->BrokenEventCounter(), 1);
    // A reason is removed by its object and its status together, so the worker's salary reason
    // stays and becomes the visible one.
    machine->DelStopReason(machine.get(), Status::Broke, true);
    EXPECT_EQ(machine->CurStatus(), Status::EmplDebtSalary);
    machine->DelStopReason(worker.get(), Status::EmplDebtSalary, true);
    // With no reasons left the machine returns to work rather than idle, because it still has its
    // order.
    EXPECT_EQ(machine->CurStatus(), Status::Work);
    EXPECT_EQ(machine->GetStateTxt(), "LBLY0015");
}

TEST_F(MachineStatusTest, DuplicateReasonsAreKeptOnceAndReasonsWithoutAnOrderDropped) {
    const auto machine = MachineInOrder();
    const auto worker = Hire(ManType::Worker, 0);
    const auto engineer = Hire(ManType::Engineer, 0);
    machine->AddStopReason(MachineStopReason::New(worker, Status::EmplDebtSalary, 5.0));
    machine->AddStopReason(MachineStopReason::New(worker, Status::EmplDebtSalary, 9.0));
    // The same man with the same status counts as a duplicate even though the times, 5 and 9,
    // differ.
    EXPECT_EQ(machine->stopReasons.size(), 1u);
    machine->AddStopReason(MachineStopReason::New(engineer, Status::EmplDebtSalary, 9.0));
    // The status is the same but the man is another, so both debts are kept and can be settled
    // separately.
    EXPECT_EQ(machine->stopReasons.size(), 2u);

    // A leave replaces that man's salary reasons and points at the machine.
    machine->AddStopReason(MachineStopReason::New(worker, Status::EmplLeave, 11.0));
    // The worker's debt goes and his leave comes, 2 - 1 + 1; the engineer's debt is untouched.
    ASSERT_EQ(machine->stopReasons.size(), 2u);
    // The leave was added last but stands first, so the list is kept by rank and not by arrival.
    EXPECT_EQ(machine->stopReasons.front()->MachineStatus(), Status::EmplLeave);
    EXPECT_EQ(machine->stopReasons.front()->ReasonObject(), machine);
    EXPECT_EQ(machine->stopReasons.back()->ReasonObject(), engineer);
    EXPECT_EQ(machine->CurStatus(), Status::EmplLeave);

    const auto idle = NewMachine();
    idle->AddStopReason(MachineStopReason::New(idle, Status::Broke, 1.0));
    EXPECT_TRUE(idle->stopReasons.empty());
    EXPECT_FALSE(idle->IsBroken());
    EXPECT_EQ(idle->CurStatus(), Status::Idle);
}

TEST_F(MachineStatusTest, EveryOrderWriteStartsTheOrdersProgressAfresh) {
    const auto machine = MachineInOrder();
    machine->AddStopReason(MachineStopReason::New(Hire(ManType::Worker, 0), Status::EmplDebtSalary, 5.0));
    machine->SetNextBrokenTime(120.0);
    machine->SetProcessedTime(60.0);
    // Writing the same id again is enough to reset reasons, breakdown time and progress, so
    // SetOrderId must not be used as a harmless refresh.
    machine->SetOrderId(machine->OrderId());
    EXPECT_TRUE(machine->stopReasons.empty());
    EXPECT_FALSE(machine->HasBrokenTime());
    EXPECT_EQ(machine->ProcessedTime(), 0.0);
    EXPECT_TRUE(machine->HasOrder());
    EXPECT_FALSE(machine->IsAivailable4Order());
    machine->SetOrderId("");
    EXPECT_TRUE(machine->IsAivailable4Order());
    // The order is already cleared, so from here each condition is tested alone: first the wear,
    // then, with the status back at idle, the broken flag.
    machine->status = Status::FullDegradation;
    EXPECT_FALSE(machine->IsAivailable4Order());
    machine->status = Status::Idle;
    machine->isBroken = true;
    EXPECT_FALSE(machine->IsAivailable4Order());
}

TEST_F(MachineStatusTest, TheStaffRecomputeTheirStateWhenTheMachinesChanges) {
    const auto machine = MachineInOrder();
    const auto worker = Hire(ManType::Worker, 0);
    // The worker is given the machine's order as his last one before he is attached, so his state
    // is worked out for this order.
    worker->SetLastOrderId(machine->OrderId(), false, nullptr);
    machine->AttachMan(*worker);
    machine->CalcNewStatus(false, false);
    EXPECT_EQ(machine->GetEmplState(ManType::Worker), worker);
    EXPECT_EQ(worker->workState, ManState::WorkState::Work);

    // A stale state is left alone while the machine's status stays, and recomputed when it changes.
    worker->workState = ManState::WorkState::Idle;
    machine->CalcNewStatus(false, false);
    EXPECT_EQ(worker->workState, ManState::WorkState::Idle);
    FillStore();
    machine->CalcNewStatus(false, false);
    EXPECT_EQ(machine->CurStatus(), Status::FullStore);
    // The changed status caused the recompute that replaced the stale Idle. A full store stops the
    // machine but leaves the worker's state at Work.
    EXPECT_EQ(worker->workState, ManState::WorkState::Work);

    // The machine forgets a man whose id no longer names anyone.
    gameData->workersOutsideList.clear();
    machine->workerId = "Man_gone";
    EXPECT_EQ(machine->GetEmplState(ManType::Worker), nullptr);
}

TEST_F(MachineStatusTest, ARepairerIsRefusedAtAWorkingMachineAndTheDebtTimesAreCopied) {
    const auto machine = MachineInOrder();
    // The machine is not broken, so the repairer is not attached: the id stays empty and a message
    // is logged.
    machine->AttachMan(*Hire(ManType::Repairer, 0));
    EXPECT_EQ(machine->repairerId, "");
    EXPECT_FALSE(machine->IsRepaired());
    EXPECT_TRUE(log.Contains("Нельзя прикрепить ремонтника к рабочему станку"));

    const auto engineer = Hire(ManType::Engineer, 0);
    engineer->debtSalaryTime = engine::DateTime(2024, 3, 1, 19, 0, 0);
    machine->AttachMan(*engineer);
    EXPECT_EQ(machine->engineerId, engineer->sceneObjectId);
    EXPECT_TRUE(machine->HasDebtSalary());
    // Only the engineer's debt is known so far, so the minimum is his time; the missing worker's
    // time must not win.
    EXPECT_EQ(machine->MinDebtSalaryTime(), engineer->debtSalaryTime);
    // The 29th of February lies one day before the engineer's date, so the minimum now switches to
    // the worker's time.
    machine->SetWorkerDebtSalaryTime(engine::DateTime(2024, 2, 29, 19, 0, 0));
    EXPECT_EQ(machine->MinDebtSalaryTime(), machine->WorkerDebtSalaryTime());
}

TEST_F(MachineStatusTest, TheTilesOfATwoByOneMachine) {
    const auto machine = NewMachine();
    machine->curIsoPos = {5.0f, 3.0f};
    // A width of 2 covers three columns, from x - 1 to x + 1, so the anchor 5 gives 4, 5 and 6.
    const std::vector<engine::Vector2> body{{4.0f, 3.0f}, {5.0f, 3.0f}, {6.0f, 3.0f}};
    EXPECT_EQ(machine->CalcUnwalkableTilesList(), body);
    std::vector<engine::Vector2> busy;
    // The reserved area is the body with one tile around it: columns 3 to 7 by rows 2 to 4, 5 * 3
    // = 15 tiles. The loops go column by column because the vectors are compared in order.
    for (float x = 3.0f; x <= 7.0f; ++x)
        for (float y = 2.0f; y <= 4.0f; ++y) busy.push_back({x, y});
    EXPECT_EQ(machine->CalcBusyTiles(), busy);
    const MachineState::MachineTiles tiles = machine->CalcMachineTiles();
    EXPECT_EQ(tiles.unwalkable, body);
    EXPECT_EQ(tiles.busy.size(), 15u);

    // Outside the grid, and without a model, nothing is covered.
    machine->curIsoPos = {1.0e30f, 3.0f};
    // A coordinate this large does not fit an integer tile index, so the result must be empty and
    // not a converted number.
    EXPECT_TRUE(machine->CalcBusyTiles().empty());
    const auto stray = MachineState::ConstructNone();
    EXPECT_TRUE(stray->CalcMachineTiles().busy.empty());
    EXPECT_TRUE(log.Contains("Не найдено описание станка по типу."));
}

// Writes the machine with the registry the saves use and reads it into a new object, so a test
// sees just what survives a save, without a whole game around it.
std::shared_ptr<MachineState> ReadBack(const MachineState& machine) {
    const auto& registry = AbstractDataSaveManager::ConstructBinaryFormatter();
    return engine::serial::Read<MachineState>(registry, engine::serial::Write(registry, machine));
}

TEST_F(MachineStatusTest, ASavedMachineReadsBackWithItsReasonPointingAtItself) {
    const auto machine = MachineInOrder();
    // The reason points back at the machine that owns it, so the saved data contains a cycle that
    // the reader has to close.
    machine->AddStopReason(MachineStopReason::New(machine, Status::Broke, 42.5));
    machine->degradation = 1234.0f;
    machine->profitRub = 10.5f;
    machine->durabilityLvl = 2;
    machine->nextBrokenTime = SceneObjectState::NO_TIME;

    const auto read = ReadBack(*machine);
    ASSERT_EQ(read->stopReasons.size(), 1u);
    // The reason must point at the machine just read, not at the original or a second copy.
    EXPECT_EQ(read->stopReasons.front()->ReasonObject(), read);
    EXPECT_EQ(read->stopReasons.front()->OrderByField(), 3);
    EXPECT_EQ(read->stopReasons.front()->EventOrderTime(), 42.5);
    EXPECT_EQ(read->CurStatus(), Status::Broke);
    EXPECT_EQ(read->OrderId(), machine->OrderId());
    EXPECT_EQ(read->degradation, 1234.0f);
    EXPECT_EQ(read->ProfitRub(), 10.5f);
    EXPECT_EQ(read->nextBrokenTime, SceneObjectState::NO_TIME);
    // The stored NO_TIME turns into the greatest date and is not added to the start date, so a
    // machine without a planned breakdown never seems due.
    EXPECT_EQ(read->NextBrokenDateTime(engine::DateTime(2024, 3, 1)), engine::DateTime::MaxValue());
    // The saved level was set to 2, yet this separate field reads -1, so it must not be taken for
    // the stored level after a load.
    EXPECT_EQ(read->currentDurabilityLvl, -1);
}

TEST_F(MachineStatusTest, ValuesTheGameNeverWritesAreMendedOnLoad) {
    const auto machine = MachineInOrder();
    // Work is not a reason to stop, and the list is written directly so that the bad entry reaches
    // the save.
    machine->stopReasons.push_back(MachineStopReason::New(machine, Status::Work, 1.0));
    machine->degradation = -5.0f;
    machine->profitGold = std::numeric_limits<float>::quiet_NaN();
    machine->performanceLvl = 9;
    machine->curIsoPos = {-3.0f, 1.0e9f};
    const auto read = ReadBack(*machine);
    EXPECT_TRUE(read->stopReasons.empty());
    EXPECT_EQ(read->degradation, 0.0f);
    EXPECT_EQ(read->ProfitGold(), 0.0f);
    // Level 9 is above the limit and is lowered to it, while the negative wear and the NaN profit
    // above become 0.
    EXPECT_EQ(read->PerformanceLvl(), MachineState::MAX_IMPROVEMENT_LVL);
    // Each coordinate is limited by itself: -3 rises to 0 and 1.0e9 falls to the greatest tile
    // position.
    EXPECT_EQ(read->curIsoPos, (engine::Vector2{0.0f, MachineState::MAX_TILE_POS}));
    EXPECT_TRUE(log.Contains("MachineState.stopReasons"));
}

}  // namespace
}  // namespace factory::testing
