/*
 * Ties the running research of a machine model to the window that shows it and to what follows its
 * end. The base class counts the time; the overrides here pass each step on to the window,
 * provided it is open on this same record. StartAction links the window to the record, which is
 * what lets the later updates find it.
 */
#include "factory/MachineResearchState.h"

#include "factory/MachineDescription.h"
#include "factory/ResearchDataManager.h"
#include "story/NotifCenterDataManager.h"
#include "windows/MachineResearchWindowController.h"
#include "story/StoryStateEdu.h"

namespace {

// The research window when it is open on this record.
MachineResearchWindowController* WindowOn(const MachineResearchState& research) {
    // Records are compared by address, so a window open on another record of the same model does
    // not match.
    MachineResearchWindowController* window = MachineResearchWindowController::Instance();
    return window && window->IsActive() && window->MachineResearchState().get() == &research ? window : nullptr;
}

}  // namespace

std::shared_ptr<MachineResearchState> MachineResearchState::Construct(const ::MachineDescription& machineDescription,
                                                                      WindowTileIniter* tile) {
    auto research = SceneObjectState::Create<MachineResearchState>(machineDescription.ItemId());
    research->typeOfMachine = machineDescription.typeOfMachine;
    // The tile is linked before the first view update, so that the update can reach it.
    research->LinkView(tile);
    research->UIViewUpdate(Status::None);
    research->InitTotalTime();
    return research;
}

void MachineResearchState::Update(double deltaTime, double preProcessedTime) {
    // The base class advances the time first, so the window shows the state after this step.
    ItemResearchState::Update(deltaTime, preProcessedTime);
    if (MachineResearchWindowController* window = WindowOn(*this)) window->UpdateViewFromResearch(this, false);
}

void MachineResearchState::StartAction() {
    // The window is matched by model here, because it may not be linked to this record yet.
    MachineResearchWindowController* window = MachineResearchWindowController::Instance();
    if (window && window->IsActive() && window->TypeOfMachine() == typeOfMachine)
        window->LinkResearchState(std::static_pointer_cast<MachineResearchState>(shared_from_this()));
}

void MachineResearchState::FinishAction() {
    if (ResearchDataManager* research = ResearchDataManager::Instance())
        research->FinishMachineResearch(typeOfMachine, nullptr);
    if (MachineResearchWindowController* window = WindowOn(*this)) window->InitViewResearchStatusFinished();
    // The first two models are researched by the tutorial itself.
    const bool ranOut = ProcessedTime() >= totalTime;
    // A message is sent only if the time ran out, not if the research was ended early: with a
    // totalTime of 600, a processed time of 600 sends it and 200 does not.
    if (NotifCenterDataManager* centre = NotifCenterDataManager::Instance();
        centre && ranOut && typeOfMachine != Type::LP1 && typeOfMachine != Type::KO2)
        if (const auto model = MachineDescription())
            centre->AddMessage(NotifCenterDataManager::MessageType::MachineResearchComplete, model->ItemId());
    StoryStateEdu::SendAnalyticsTakeFirstOrderOnLvl2("NLvlStep1_MResearchDone", "");
}

std::shared_ptr<MachineDescription> MachineResearchState::MachineDescription() {
    // An item that is missing or of another kind gives nullptr through the cast.
    return std::dynamic_pointer_cast<::MachineDescription>(ItemDescription());
}
