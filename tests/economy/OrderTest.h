#pragma once
// A live game with two workshops (the default one and a premium one), the LP1 model priced for wear, products made
// to the test's figures, machines placed in a workshop and staff hired into it and attached to them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "economy/OrderActiveState.h"
#include "economy/OrderDescription.h"
#include "economy/OrderItemRepository.h"
#include "factory/MachineDescription.h"
#include "factory/MachineItemRepository.h"
#include "factory/MachineState.h"
#include "factory/WorkshopState.h"
#include "personnel/HeadEmplDataManager.h"
#include "personnel/ManDescription.h"
#include "personnel/ManState.h"
#include "tests/economy/EconomyTest.h"

namespace economy::testing {

class OrderTest : public EconomyTest {
protected:
    using Status = OrderActiveState::Status;

    OrderTest() {
        model->lifeTime = 216000;
        model->SetPriceRUB(5000.0f);
        gameData->workshopList = {workshop, premiumWorkshop};
    }

    // A product of `seconds` per cycle earning `profitRub`, needing `machines` LP1s and no staff yet.
    std::shared_ptr<OrderDescription> NewProduct(std::int32_t seconds, float profitRub, std::int32_t machines,
                                                 bool specOffer = true) {
        const std::string number = std::to_string(900 + ++productCounter);
        auto product = ItemDescription::Create<OrderDescription>(OrderItemRepository::Id2OrderId(number), number);
        product->SetProductionTime(seconds);
        product->SetProfitRUB(profitRub);
        product->SetProfitGold_Orig(0.0f);
        product->isSpecOffer = specOffer;
        product->machineList.Add(model, machines);
        return product;
    }
    static std::shared_ptr<ManDescription> Entry(ManType type) { return ManDescription::Find(type, 0, true); }

    std::shared_ptr<MachineState> Machine(WorkshopState& in) {
        auto machine = MachineState::ConstructFromMachineDescription(*model, false);
        in.machinesInsideList.push_back(machine);
        return machine;
    }
    std::shared_ptr<MachineState> Machine() { return Machine(*workshop); }
    std::shared_ptr<ManState> Staff(MachineState& machine, ManType type, WorkshopState& in) {
        auto man = SceneObjectState::Create<ManState>(ManDescription::GetManItemId(type, 0), type, 0,
                                                      ManDescription::NameByLvl(0));
        in.workersInsideList.push_back(man);
        machine.AttachMan(*man);
        return man;
    }
    // A machine of the workshop with a worker and an engineer of level 0.
    std::shared_ptr<MachineState> StaffedMachine(WorkshopState& in) {
        auto machine = Machine(in);
        Staff(*machine, ManType::Worker, in);
        Staff(*machine, ManType::Engineer, in);
        return machine;
    }
    std::shared_ptr<MachineState> StaffedMachine() { return StaffedMachine(*workshop); }

    // An order made directly, outside the manager, on the given machines.
    std::shared_ptr<OrderActiveState> NewOrder(const OrderDescription& product,
                                               std::vector<std::shared_ptr<MachineState>> machines,
                                               const WorkshopState& in) {
        return SceneObjectState::Create<OrderActiveState>(product.itemId, in.WorkshopId(), std::move(machines));
    }

    void HireCfo(std::int32_t level, bool premium) {
        HeadEmplState& cfo = *gameData->headEmplDataManager->GetHeadEmplState(HeadEmplDescription::HeadEmplType::CFO);
        cfo.isActive = true;
        cfo.currentLevel = level;
        cfo.isPremiumActive = premium;
    }

    std::shared_ptr<MachineDescription> model =
        MachineItemRepository::FindMachine(MachineDescription::TypeOfMachine::LP1);
    std::shared_ptr<WorkshopState> workshop = WorkshopState::Construct(1, WorkshopDescription::Type::DefaultWorkshop);
    std::shared_ptr<WorkshopState> premiumWorkshop =
        WorkshopState::Construct(2, WorkshopDescription::Type::PremiumWorkshop);

private:
    std::int32_t productCounter = 0;
};

}  // namespace economy::testing
