#include "story/StoryStateEdu_MachineImprove.h"

#include "core/lang/LangManager.h"
#include "factory/MachineManager.h"
#include "factory/MachineState.h"
#include "story/StoryStateEdu_Notification.h"
#include "story/StoryStateEdu_Profit.h"
#include "story/StoryStateEdu_Quality.h"
#include "windows/UIManager.h"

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
    SetCameraInput(true);
    UIManager::CloseAllWindows(false, WindowDefaultController::DefaultWindowType::NorifCenter, false);
    StoryStateEdu::SetDone(showMessage);
    ActivateStoryEdu(StoryStateType::Of<StoryStateEdu_Notification>(), true);
}

void StoryStateEdu_MachineImprove::InitView() {
    if (!IsActive()) return;
    SetCameraInput(!StoryStateEdu_Profit::SetFirstMachineInCenterOfScreen(
        [self = weak_from_this()] {
            if (const auto state = self.lock()) StoryStateEdu_Profit::ActivateSceneViewForFirstMachine(*state, true);
        }));
}

IsoObject* StoryStateEdu_MachineImprove::SceneObjectTarget() {
    return StoryStateEdu_Profit::SceneObjectTargetFirstMachine();
}

bool StoryStateEdu_MachineImprove::ExistsMachineWithImprovement() {
    for (const auto& machine : MachineManager::GetMachineList(true))
        if (machine && (machine->DurabilityLvl() > 0 || machine->PerformanceLvl() > 0 || machine->ReliabilityLvl() > 0))
            return true;
    return false;
}
