#include "factory/MachineResearchState.h"

#include "factory/ResearchDataManager.h"

void MachineResearchState::Update(double deltaTime, double preProcessedTime) {
    ItemResearchState::Update(deltaTime, preProcessedTime);
    // UNWIRED: MachineResearchWindowController.UpdateViewFromResearch (when the window is open on this record)
}

void MachineResearchState::StartAction() {
    // UNWIRED: MachineResearchWindowController.LinkResearchState (when the window is open on the same model)
}

void MachineResearchState::FinishAction() {
    if (ResearchDataManager* research = ResearchDataManager::Instance())
        research->FinishMachineResearch(typeOfMachine, nullptr);
    // UNWIRED: MachineResearchWindowController.InitViewResearchStatusFinished (when the window is open on this record)
    // UNWIRED: NotifCenterDataManager.AddMessage (MachineResearchComplete, when it ran out and the model is neither
    // LP1 nor KO2)
    // UNWIRED: StoryStateEdu.SendAnalyticsTakeFirstOrderOnLvl2 (the step "NLvlStep1_MResearchDone")
}

std::shared_ptr<MachineDescription> MachineResearchState::MachineDescription() {
    return std::dynamic_pointer_cast<::MachineDescription>(ItemDescription());
}
