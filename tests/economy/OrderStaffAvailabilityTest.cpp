// Whether a product's run finds its staff free (engineers by their free service slots), and the message naming
// what is missing when machines or staff are not there.
#include <gtest/gtest.h>

#include <memory>

#include "core/lang/LangManager.h"
#include "economy/OrderDescription.h"
#include "factory/MachineDescription.h"
#include "factory/MachineState.h"
#include "factory/WorkshopState.h"
#include "personnel/ManDescription.h"
#include "personnel/ManState.h"
#include "tests/economy/EconomyTest.h"
#include "factory/MachineLinks.h"

namespace economy::testing {
namespace {

// Checks the questions asked before a product's run: how many suitable people are free, whether
// they suffice for every staff entry, and which message appears when something is missing. The
// fixture's product needs two LP1 machines, each with a worker of level 1 or above and an
// engineer. Staff are looked up in two places, the workshop set in the Singleton and the game's
// outside list, so a test changes the answer by filling or clearing these lists.
class OrderStaffAvailabilityTest : public EconomyTest {
protected:
    // The members declared below are already built when this body runs, so it can use them. The
    // quantity in a staff entry is per machine: 2 machines times 1 worker makes 2 workers.
    OrderStaffAvailabilityTest() {
        gameData->workshopList.push_back(workshop);
        Singleton::Instance().workshopState = workshop;
        product->machineList.Add(model, 2);
        product->manList.Add(Entry(ManType::Worker, 1), 1);
        product->manList.Add(Entry(ManType::Engineer, 0), 1);
    }

    static std::shared_ptr<ManDescription> Entry(ManType type, std::int32_t level) {
        return ManDescription::Find(type, level, true);
    }
    // A new hire is tied to no machine and no order, so he counts as free until the test says
    // otherwise.
    std::shared_ptr<ManState> Hire(ManType type, std::int32_t level, bool inside) {
        auto man = SceneObjectState::Create<ManState>(ManDescription::GetManItemId(type, level), type, level,
                                                      ManDescription::NameByLvl(level));
        (inside ? workshop->workersInsideList : gameData->workersOutsideList).push_back(man);
        return man;
    }
    void Machines(int qty) {
        for (int i = 0; i < qty; ++i)
            workshop->machinesInsideList.push_back(MachineState::ConstructFromMachineDescription(*model, false));
    }

    std::shared_ptr<WorkshopState> workshop = WorkshopState::Construct(1, WorkshopDescription::Type::DefaultWorkshop);
    std::shared_ptr<MachineDescription> model = ItemDescription::Create<MachineDescription>(
        MachineDescription::KindOfMachine::BandSawmill, MachineDescription::TypeOfMachine::LP1);
    std::shared_ptr<OrderDescription> product = ItemDescription::Create<OrderDescription>("OrderId_900", "900");
};

// For level 1 the free ones are the outside level 1 and the inside level 2. The level 0 is too
// low, and the level 3 is good enough but held by an order. Asking for level 0 adds one more,
// giving 3.
TEST_F(OrderStaffAvailabilityTest, StaffCountFromTheShownWorkshopAndOutsideAtTheirLevelOrAbove) {
    Hire(ManType::Worker, 0, false);
    Hire(ManType::Worker, 1, false);
    Hire(ManType::Worker, 2, true);
    auto busy = Hire(ManType::Worker, 3, true);
    busy->SetLastOrderId("OrderActiveState_1", false, nullptr);
    // Another workshop's staff are not at hand.
    auto other = WorkshopState::Construct(2, WorkshopDescription::Type::DefaultWorkshop);
    gameData->workshopList.push_back(other);
    other->workersInsideList.push_back(
        SceneObjectState::Create<ManState>("Worker1", ManType::Worker, 1, ManDescription::NameByLvl(1)));
    EXPECT_EQ(OrderDescription::CountManAvailable(*Entry(ManType::Worker, 1), true), 2);
    EXPECT_EQ(OrderDescription::CountManAvailable(*Entry(ManType::Worker, 0), true), 3);
}

// With false the two engineers are counted as heads; with true their slots are added up, 3 + 3 =
// 6. Serving two machines in orders leaves 3 + 1 = 4.
TEST_F(OrderStaffAvailabilityTest, EngineersCountTheirFreeServiceSlots) {
    Hire(ManType::Engineer, 0, false);
    const auto serving = Hire(ManType::Engineer, 1, true);
    EXPECT_EQ(OrderDescription::CountManAvailable(*Entry(ManType::Engineer, 0), false), 2);
    EXPECT_EQ(OrderDescription::CountManAvailable(*Entry(ManType::Engineer, 0), true), 6);
    // Two machines in orders leave him one slot.
    Machines(2);
    for (const auto& machine : workshop->machinesInsideList) {
        machine->engineerId = serving->sceneObjectId;
        machine->SetOrderId("OrderActiveState_1");
    }
    // The engineer was written straight into the machines, so the change is announced by hand
    // before the next count.
    MachineLinks::Changed();
    EXPECT_EQ(OrderDescription::CountManAvailable(*Entry(ManType::Engineer, 0), true), 4);
}

TEST_F(OrderStaffAvailabilityTest, EveryStaffEntryMustReachTheMachinesNeed) {
    EXPECT_FALSE(product->EmplsIsAivailable());
    Hire(ManType::Worker, 1, false);
    Hire(ManType::Engineer, 0, false);
    // Two machines need two workers; one engineer's three slots are enough.
    EXPECT_FALSE(product->EmplsIsAivailable());
    Hire(ManType::Worker, 2, false);
    EXPECT_TRUE(product->EmplsIsAivailable());
    // A product without staff entries needs none.
    product->manList.Clear();
    gameData->workersOutsideList.clear();
    EXPECT_TRUE(product->EmplsIsAivailable());
}

TEST_F(OrderStaffAvailabilityTest, TheMessageNamesWhatIsMissing) {
    struct Case {
        int machines;
        bool staff;
        const char* label;
    };
    const Case cases[] = {
        {0, true, "LBLW0260"},
        {0, false, "LBLW0259"},
        {2, false, "LBLW0261"},
    };
    for (const Case& c : cases) {
        workshop->machinesInsideList.clear();
        gameData->workersOutsideList.clear();
        Machines(c.machines);
        if (c.staff) {
            Hire(ManType::Worker, 1, false);
            Hire(ManType::Worker, 1, false);
            Hire(ManType::Engineer, 0, false);
        }
        // Closes the window of the case before, so that Message() below can only show this case's
        // text.
        dialog->CloseWindow();
        EXPECT_FALSE(product->ValidateAvailableResourcesForOrder()) << c.label;
        EXPECT_EQ(Message(), LangManager::Translate(c.label)) << c.label;
    }
    // The last case left two machines and no staff, so these three hires supply exactly what was
    // missing: a worker for each machine and one engineer whose slots cover both.
    Hire(ManType::Worker, 1, false);
    Hire(ManType::Worker, 1, false);
    Hire(ManType::Engineer, 0, false);
    EXPECT_TRUE(product->ValidateAvailableResourcesForOrder());
}

}  // namespace
}  // namespace economy::testing
