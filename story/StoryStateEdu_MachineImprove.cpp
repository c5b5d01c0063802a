/*
 * Teaches improving a machine after QualityAu and leads on to Notification. InitView marks the
 * first machine with a floor-tile blink and sends the camera there, adding the scene arrow on
 * arrival. Camera input is off from a started focus until SetDone, which also hides the tile
 * again. Completion looks at the whole machine list, so improving a machine other than the marked
 * one counts as well.
 */
#include "story/StoryStateEdu_MachineImprove.h"

#include <fmt/format.h>

#include "core/lang/LangManager.h"
#include "core/utils/DebugQuor.h"
#include "factory/MachineController.h"
#include "factory/MachineManager.h"
#include "factory/MachineState.h"
#include "story/StoryStateEdu_Notification.h"
#include "story/StoryStateEdu_Profit.h"
#include "story/StoryStateEdu_Quality.h"
#include "story/StoryStateEduFacts.h"
#include "story/StoryStateViewLock.h"
#include "story/StoryStateViewMarks.h"
#include "windows/UIManager.h"
#include "windows/machine/WindowMachineStateController.h"

namespace {

// Undoes the SetActive(true) of InitFirstMachineMachineColorBlink; without a first machine or a
// floor tile there is nothing to hide.
void HideFirstMachineFloorTile() {
    MachineController* controller = StoryStateEduFacts::FirstMachineController();
    if (engine::GameObject* floorTile = controller ? controller->floorTileGO.Get() : nullptr) floorTile->SetActive(false);
}

}  // namespace

std::string StoryStateEdu_MachineImprove::ActivateTxt() { return LangManager::Translate("LBLW0219"); }

std::string StoryStateEdu_MachineImprove::CompleteTxt() { return LangManager::Translate("LBLW0220"); }

bool StoryStateEdu_MachineImprove::ValidateActivate() {
    return IsStoryDone(StoryStateType::Of<StoryStateEdu_QualityAu>());
}

void StoryStateEdu_MachineImprove::Activate() {
    StoryStateEdu::Activate();
    AddCentreMessage(NotifCenterMessageType::Edu10);
}

void StoryStateEdu_MachineImprove::SetDone(bool showMessage) {
    // InitView may have switched camera input off, so it is switched back on here whether or not a
    // focus ever started.
    SetCameraInput(true);
    HideFirstMachineFloorTile();
    UIManager::CloseAllWindows(false, WindowDefaultController::DefaultWindowType::NorifCenter, false);
    StoryStateEdu::SetDone(showMessage);
    ActivateStoryEdu(StoryStateType::Of<StoryStateEdu_Notification>(), true);
}

void StoryStateEdu_MachineImprove::InitView() {
    if (!IsActive()) return;
    if (WindowMachineStateController* window = WindowMachineStateController::Instance(); window && window->IsActive())
        window->InitEduView();
    InitFirstMachineMachineColorBlink();
    // Input goes off only if the focus started: without a first machine the call returns false,
    // and the negation leaves input on. The action holds a weak reference because the state may be
    // gone when the camera arrives, and then nothing is drawn.
    SetCameraInput(!StoryStateEdu_Profit::SetFirstMachineInCenterOfScreen(
        [self = weak_from_this()] {
            if (const auto state = self.lock()) StoryStateEdu_Profit::ActivateSceneViewForFirstMachine(*state, true);
        }));
}

void StoryStateEdu_MachineImprove::InitFirstMachineMachineColorBlink() {
    try {
        MachineController* controller = StoryStateEduFacts::FirstMachineController();
        engine::GameObject* floorTile = controller ? controller->floorTileGO.Get() : nullptr;
        if (!floorTile) return;
        // Our floor tiles show only while a blink runs on them.
        floorTile->SetActive(true);
        // The method is static and has no state at hand, so the view gets the lesson by its type.
        ActivateView<StoryStateViewObjectStateColorBlink>(*floorTile, StoryStateType::Of<StoryStateEdu_MachineImprove>());
        controller->HideRewardAnimation();
    } catch (const std::exception& error) {
        DebugQuor::LogError(
            fmt::format("StoryStateEdu_MachineImprove.InitFirstMachineMachineColorBlink() | {0}", error.what()));
    }
}

IsoObject* StoryStateEdu_MachineImprove::SceneObjectTarget() {
    return StoryStateEdu_Profit::SceneObjectTargetFirstMachine();
}

// One level is enough: durability 0, performance 1 and reliability 0 give true, while an empty
// list gives false.
bool StoryStateEdu_MachineImprove::ExistsMachineWithImprovement() {
    for (const auto& machine : MachineManager::GetMachineList(true))
        if (machine && (machine->DurabilityLvl() > 0 || machine->PerformanceLvl() > 0 || machine->ReliabilityLvl() > 0))
            return true;
    return false;
}
