#pragma once
// A shown workshop on the scene: its saved record in the game and its map, the scene services a placed machine
// needs (object bookkeeping, the model packages) and the placing strip; machines of the test model bought, placed
// directly, or found by their view.
#include <memory>
#include <vector>

#include "core/GameManager.h"
#include "core/assets/BundleAssetManager.h"
#include "engine/form/FormBuilder.h"
#include "engine/object/ObjectFind.h"
#include "factory/MachineController.h"
#include "factory/MachineManager.h"
#include "factory/Workshop.h"
#include "factory/WorkshopState.h"
#include "tests/factory/MachineTest.h"
#include "ui/WindowBottomDialogController.h"

namespace factory::testing {

class MachineSceneTest : public MachineTest {
protected:
    MachineSceneTest() {
        engine::GameObject::Create("game").AddComponent<GameManager>();
        engine::GameObject::Create("bundles").AddComponent<BundleAssetManager>();
        strip = WindowBottomDialogController::Build(theme, engine::form::FormBuilder::MakeCanvas("Strip"));
        gameData->isEducationActive = false;
        gameData->workshopList.push_back(shown);
        gameData->InitDefault();
        Singleton::Instance().workshopState = shown;
        Singleton::Instance().workshop = std::make_shared<Workshop>(shown->WorkshopId(), 25, 20);
    }

    Workshop& Map() { return *Singleton::Instance().workshop; }
    // A machine standing in the shown workshop with its view and its tiles, as a confirmed placement leaves it.
    MachineController& Placed(engine::Vector2 tile) {
        auto record = NewMachine();
        record->curIsoPos = tile;
        MachineController* view = Map().SpawnMachine(model, record);
        EXPECT_NE(view, nullptr);
        record->CalcMachineTiles();
        shown->machinesInsideList.push_back(record);
        return *view;
    }
    // The view of the machine being bought, when there is one.
    MachineController* Moving() {
        for (MachineController* view : engine::FindObjectsOfType<MachineController>())
            if (view->mode == MachineController::Mode::Move) return view;
        return nullptr;
    }
    void PressOk() { strip->okButton->OnClick().Invoke(); }
    void PressCancel() { strip->cancelButton->OnClick().Invoke(); }
    bool TilesOf(const MachineState& machine) const {
        for (const auto& tile : Singleton::Instance().workshop->busyTilesList)
            if (tile->machineId == machine.SceneObjectId()) return true;
        return false;
    }

    std::shared_ptr<WorkshopState> shown = WorkshopState::Construct(1, WorkshopDescription::Type::DefaultWorkshop);
    WindowBottomDialogController* strip = nullptr;
};

}  // namespace factory::testing
