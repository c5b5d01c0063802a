/*
 * Starts the second-workshop lesson when a trial placement shows that the current workshop is too
 * full, and treats it as known once the save lists more than one workshop. The arrow goes on the
 * workshop panel from InitView, while the buy buttons get their pulse separately through
 * MarkBuyButton.
 */
#include "story/StoryStateEduTrigger_NewWorkshop.h"

#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "factory/MachineItemRepository.h"
#include "factory/MachinePlacement.h"
#include "factory/MachineState.h"
#include "factory/Workshop.h"
#include "story/StoryStateView.h"
#include "story/StoryStateViewMarks.h"
#include "windows/UIManager.h"

std::string StoryStateEduTrigger_NewWorkshop::ActivateTxt() { return LangManager::Translate(ACTIVATE_LABEL); }

bool StoryStateEduTrigger_NewWorkshop::ValidateActivate() { return !IsEduActive() && HasNoRoomForMachines(); }

bool StoryStateEduTrigger_NewWorkshop::IsAlreadyEducated() {
    const GameDataManager* gameData = GameDataManager::Instance();
    return gameData && gameData->workshopList.size() > 1;
}

bool StoryStateEduTrigger_NewWorkshop::HasNoRoomForMachines() {
    const auto& workshop = Singleton::Instance().workshop;
    const auto model = MachineItemRepository::FindMachine(MachineDescription::TypeOfMachine::KO2);
    if (!workshop || !model) return false;
    // A working copy: the trial adds tiles to it and leaves the workshop's own list as it was.
    MachinePlacement::TileList busy = workshop->busyTilesList;
    for (int placed = 0; placed < MACHINES_TO_FIT; ++placed) {
        const auto anchor =
            MachinePlacement::FirstFreeAnchor(*model, workshop->GetLenX(), workshop->GetLenY(), busy);
        // One failed placement settles it. With room for two, the third pass (placed == 2) finds
        // no anchor and returns true; four successes return false.
        if (!anchor) return true;
        // The trial machine's unwalkable tiles become busy, otherwise every pass would find the
        // same anchor again.
        for (const engine::Vector2 tile : MachineState::UnwalkableTilesOf(*anchor, *model))
            busy.push_back(WorkshopTileState::Construct(tile, "NewWorkshopProbe"));
    }
    return false;
}

void StoryStateEduTrigger_NewWorkshop::MarkBuyButton(engine::GameObject* button) {
    // The active test comes before InstanceOf, which would create the state if it did not exist
    // yet.
    if (!button || !IsStoryActiveEduTrigger(StoryStateType::Of<StoryStateEduTrigger_NewWorkshop>())) return;
    if (auto* trigger = InstanceOf<StoryStateEduTrigger_NewWorkshop>())
        StoryStateView::ActivateForObject<StoryStateViewClickBite>(*button, *trigger);
}

void StoryStateEduTrigger_NewWorkshop::Activate() {
    StoryStateEduTrigger::Activate();
    AddCentreMessage(NotifCenterMessageType::Edu13);
}

void StoryStateEduTrigger_NewWorkshop::InitView() {
    const UIManager* hub = UIManager::Instance();
    ArrowOn(hub ? hub->workshopPanelGO.Get() : nullptr);
}

void StoryStateEduTrigger_NewWorkshop::CloseMessageAction() {
    StoryStateEduTrigger::CloseMessageAction();
    CloseAllWindows();
}
