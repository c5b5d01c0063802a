// What an employee reads from the machines linked to him: the workshop he works in, an engineer's order link kept
// through another of his machines, and his status following his machines' statuses.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "factory/MachineDescription.h"
#include "factory/MachineState.h"
#include "factory/WorkshopState.h"
#include "tests/personnel/PersonnelTest.h"
#include "factory/MachineLinks.h"

namespace personnel::testing {
namespace {

using Status = MachineState::Status;
using WorkState = ManState::WorkState;

// The man keeps no list of machines. A machine names him by his sceneObjectId in the field for his
// role, and what he answers is worked out from those links and from the workshops that hold the
// machines.
class ManMachinesTest : public PersonnelTest {
protected:
    ManMachinesTest() {
        // Both workshops must be in the game data for their machines to count as his, and first
        // goes in before second.
        for (const auto& workshop : {first, second}) gameData->workshopList.push_back(workshop);
    }

    // A machine in the workshop, linked to the man in his role.
    std::shared_ptr<MachineState> MachineOf(const ManState& man, WorkshopState& workshop, std::string orderId = {},
                                            Status status = Status::Idle) {
        auto machine = MachineState::ConstructFromMachineDescription(*model, false);
        workshop.machinesInsideList.push_back(machine);
        // A reference into the machine, so the assignment below changes the machine itself. Any
        // kind other than worker or engineer lands in the repairer's field.
        std::string& link = man.manType == ManType::Worker     ? machine->workerId
                            : man.manType == ManType::Engineer ? machine->engineerId
                                                               : machine->repairerId;
        link = man.sceneObjectId;
        machine->orderId = std::move(orderId);
        machine->status = status;
        // Set by hand, so the links are told.
        MachineLinks::Changed();
        return machine;
    }

    // Members are initialised before the constructor body runs, so both workshops exist when it
    // adds them to the list.
    std::shared_ptr<WorkshopState> first = WorkshopState::Construct(1, WorkshopDescription::Type::DefaultWorkshop);
    std::shared_ptr<WorkshopState> second = WorkshopState::Construct(2, WorkshopDescription::Type::DefaultWorkshop);
    std::shared_ptr<MachineDescription> model = ItemDescription::Create<MachineDescription>(
        MachineDescription::KindOfMachine::BandSawmill, MachineDescription::TypeOfMachine::LP1);
};

TEST_F(ManMachinesTest, HisWorkshopIsThatOfHisFirstMachineOrOfHisFirstInAnOrder) {
    const auto engineer = Hire(ManType::Engineer, 0);
    // Without machines he belongs to no workshop, which leaves him available in every one.
    EXPECT_EQ(engineer->MachineWorkshopId(false), "");
    EXPECT_TRUE(engineer->IsAvailableInWorkshop(second->workshopId));

    MachineOf(*engineer, *first);
    MachineOf(*engineer, *second, "A");
    // With false the first machine linked to him decides, even an idle one; with true only
    // machines that carry an order count, which skips the one in the first workshop.
    EXPECT_EQ(engineer->MachineWorkshopId(false), first->workshopId);
    EXPECT_EQ(engineer->MachineWorkshopId(true), second->workshopId);
    EXPECT_TRUE(engineer->IsAvailableInWorkshop(second->workshopId));
    // The order ties him to the second workshop, and his idle machine here does not make him
    // available.
    EXPECT_FALSE(engineer->IsAvailableInWorkshop(first->workshopId));
}

TEST_F(ManMachinesTest, AnEngineerKeepsAnOrderWhileAnotherOfHisMachinesRunsIt) {
    const auto engineer = Hire(ManType::Engineer, 0);
    const auto cancelled = MachineOf(*engineer, *first, "A");
    const auto other = MachineOf(*engineer, *first, "A");
    engineer->SetLastOrderId("A", false, nullptr);

    // The machine passed in is left out of the search, although it still carries A itself. The
    // other one runs A too, so the order stays.
    engineer->SetLastOrderId("A", true, cancelled.get());
    EXPECT_EQ(engineer->orderList, (std::vector<std::string>{"A"}));
    EXPECT_EQ(engineer->lastOrderId, "A");

    // Now only the machine being cancelled carries A, so the same call removes the order and
    // clears the last one.
    other->orderId = "B";
    engineer->SetLastOrderId("A", true, cancelled.get());
    EXPECT_TRUE(engineer->orderList.empty());
    EXPECT_EQ(engineer->lastOrderId, "");
}

TEST_F(ManMachinesTest, AWorkerCancelledForHisMachineLosesTheOrderWhateverHisOtherLinks) {
    const auto worker = Hire(ManType::Worker, 0);
    const auto machine = MachineOf(*worker, *first, "A");
    worker->SetLastOrderId("A", false, nullptr);
    // His machine still carries A at this point, and that must not keep the order in his list.
    worker->SetLastOrderId("A", true, machine.get());
    EXPECT_TRUE(worker->orderList.empty());
}

TEST_F(ManMachinesTest, HisStatusFollowsHisMachines) {
    struct Case {
        const char* what;
        ManType kind;
        std::vector<Status> machines;
        WorkState expected;
    };
    // One working machine is enough for an engineer. A repairer works as long as he has a machine,
    // even a broken one. A worker without a machine goes by his order.
    const std::vector<Case> cases = {
        {"a worker whose machine works", ManType::Worker, {Status::Work}, WorkState::Work},
        {"a worker whose machine stopped", ManType::Worker, {Status::Broke}, WorkState::Idle},
        {"a worker with an order and no machine", ManType::Worker, {}, WorkState::Work},
        {"an engineer with one machine working", ManType::Engineer, {Status::Broke, Status::Work}, WorkState::Work},
        {"an engineer with none working", ManType::Engineer, {Status::Broke, Status::Idle}, WorkState::Idle},
        {"a repairer with a machine", ManType::Repairer, {Status::Broke}, WorkState::Work},
        {"a repairer without machines", ManType::Repairer, {}, WorkState::Idle},
    };
    for (const Case& c : cases) {
        // A new man for each case, since the machines of earlier cases stay in the workshop,
        // linked to the men before him.
        const auto man = Hire(c.kind, 0);
        // Set for all kinds, so the repairer without machines also shows that an order alone does
        // not put him to work.
        man->lastOrderId = "A";
        for (const Status status : c.machines) MachineOf(*man, *first, "A", status);
        man->CalcNewStatus();
        EXPECT_EQ(man->workState, c.expected) << c.what;
    }
}

}  // namespace
}  // namespace personnel::testing
