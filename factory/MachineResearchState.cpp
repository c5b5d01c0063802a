#include "factory/MachineResearchState.h"

#include "factory/MachineDescription.h"
#include "factory/ResearchDataManager.h"
#include "story/NotifCenterDataManager.h"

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
    // The first two models are researched by the tutorial itself.
    const bool ranOut = ProcessedTime() >= totalTime;
    if (NotifCenterDataManager* centre = NotifCenterDataManager::Instance();
        centre && ranOut && typeOfMachine != Type::LP1 && typeOfMachine != Type::KO2)
        if (const auto model = MachineDescription())
            centre->AddMessage(NotifCenterDataManager::MessageType::MachineResearchComplete, model->ItemId());
    // UNWIRED: StoryStateEdu.SendAnalyticsTakeFirstOrderOnLvl2 (the step "NLvlStep1_MResearchDone")
}

std::shared_ptr<MachineDescription> MachineResearchState::MachineDescription() {
    return std::dynamic_pointer_cast<::MachineDescription>(ItemDescription());
}
