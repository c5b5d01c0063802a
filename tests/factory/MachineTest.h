#pragma once
// A live saved game with the staff catalogue and the message dialog, a machine model whose figures a test sets, and
// machines of it and hires to put on them.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/form/FormBuilder.h"
#include "engine/look/Theme.h"
#include "factory/MachineDescription.h"
#include "factory/MachineState.h"
#include "factory/ProductStoreDataManager.h"
#include "personnel/EmplRepositoryIniter.h"
#include "personnel/ManDescription.h"
#include "personnel/ManState.h"
#include "tests/factory/FactoryTest.h"
#include "ui/InfoActionDialogController.h"
#include "ui/UiWindows.h"

namespace factory::testing {

class MachineTest : public FactoryTest {
protected:
    using Status = MachineState::Status;

    MachineTest() {
        engine::GameObject::Create("empl").AddComponent<EmplRepositoryIniter>().InitRepositories();
        UiWindows::Register(theme);
        dialog = InfoActionDialogController::Build(theme, engine::form::FormBuilder::MakeCanvas("Canvas"));
        model->lifeTime = 216000;
        model->maxRepair = 2700.0f;
        model->tileWidth = 2;
        model->tileHeight = 1;
        model->SetPriceRUB(800.0f);
    }

    std::shared_ptr<MachineState> NewMachine() { return MachineState::ConstructFromMachineDescription(*model, false); }
    // A machine in a running order.
    std::shared_ptr<MachineState> MachineInOrder() {
        auto machine = NewMachine();
        machine->SetOrderId("OrderActiveState_1");
        return machine;
    }
    // A hire standing outside, as every hire does until workshops hold staff.
    std::shared_ptr<ManState> Hire(ManType type, std::int32_t level) {
        auto man = SceneObjectState::Create<ManState>(ManDescription::GetManItemId(type, level), type, level,
                                                      ManDescription::NameByLvl(level));
        gameData->workersOutsideList.push_back(man);
        return man;
    }
    ProductStoreDataManager& Store() { return *gameData->productStoreDataManager; }
    void FillStore() { Store().productQty = Store().StoreSize(); }
    std::string Message() const { return dialog->messageText->GetText(); }
    bool DialogOpen() const { return dialog->IsActive(); }

    std::shared_ptr<MachineDescription> model = ItemDescription::Create<MachineDescription>(
        MachineDescription::KindOfMachine::BandSawmill, MachineDescription::TypeOfMachine::LP1);
    engine::Theme theme;
    InfoActionDialogController* dialog = nullptr;
};

}  // namespace factory::testing
