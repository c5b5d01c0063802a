// The machines a product needs: those of the shown workshop free for an order, model by model, and whether the
// player owns each needed model anywhere, the warehouse included.
#include <gtest/gtest.h>

#include "factory/MachineStoreCellState.h"
#include "tests/economy/OrderTest.h"

namespace economy::testing {
namespace {

// The product needs two machines of the base fixture's model and one KO2. Tests place machines in
// the shown workshop, the premium one or the warehouse and compare the two questions a product can
// answer: free here, or owned anywhere.
class OrderMachineAvailabilityTest : public OrderTest {
protected:
    OrderMachineAvailabilityTest() {
        Singleton::Instance().workshopState = workshop;
        product->machineList.Add(ko2, 1);
    }

    // Adds a machine without staff directly to the workshop's list, so these tests depend on the
    // machine's own state and place and not on its employees.
    std::shared_ptr<MachineState> MachineOf(const MachineDescription& of, WorkshopState& in) {
        auto machine = MachineState::ConstructFromMachineDescription(of, false);
        in.machinesInsideList.push_back(machine);
        return machine;
    }

    std::shared_ptr<MachineDescription> ko2 = MachineItemRepository::FindMachine(MachineDescription::TypeOfMachine::KO2);
    // Two LP1 and one KO2.
    std::shared_ptr<OrderDescription> product = NewProduct(60, 100.0f, 2);
};

TEST_F(OrderMachineAvailabilityTest, OnlyFreeMachinesOfTheShownWorkshopCount) {
    const auto first = Machine();
    const auto broken = Machine();
    const auto busy = Machine();
    // Of the right model and free, but in a workshop that is not shown, so it must not raise the
    // count.
    MachineOf(*model, *premiumWorkshop);
    const auto trimmer = MachineOf(*ko2, *workshop);
    broken->isBroken = true;
    busy->SetOrderId("OA_running");
    EXPECT_EQ(product->CountMachinesAvailable(*model), 1);
    EXPECT_FALSE(product->MachinesIsAivailable());

    const auto second = Machine();
    EXPECT_TRUE(product->MachinesIsAivailable());
    // The result is grouped by the product's needs: the KO2 comes last although it was placed
    // before the second LP1.
    EXPECT_EQ(product->GetAvailableMachines(), (std::vector<std::shared_ptr<MachineState>>{first, second, trimmer}));
}

TEST_F(OrderMachineAvailabilityTest, AProductWithoutMachinesHasThemAll) {
    const auto none = NewProduct(60, 100.0f, 0);
    none->machineList.Clear();
    EXPECT_TRUE(none->MachinesIsAivailable());
    EXPECT_TRUE(none->HasMachines());
    EXPECT_TRUE(none->GetAvailableMachines().empty());
}

TEST_F(OrderMachineAvailabilityTest, OwningEveryModelCountsTheOtherWorkshopsAndTheWarehouse) {
    EXPECT_FALSE(product->HasMachines());
    MachineOf(*model, *premiumWorkshop);
    // One LP1 stands in the premium workshop, but no KO2 is owned. Once the warehouse supplies
    // one, the answer turns true with a single LP1, so ownership asks for the model and not for
    // the needed quantity.
    EXPECT_FALSE(product->HasMachines());
    gameData->machineStoreList.push_back(
        MachineStoreCellState::Construct(MachineState::ConstructFromMachineDescription(*ko2, false)));
    EXPECT_TRUE(product->HasMachines());
    EXPECT_FALSE(product->MachinesIsAivailable());
}

}  // namespace
}  // namespace economy::testing
