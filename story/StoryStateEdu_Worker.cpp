/*
 * Decides when the lessons of hiring a worker and an engineer may open and when they count as
 * done, and links them into a chain. The worker lesson asks for the first machine lesson to be
 * done; finishing it starts the engineer lesson, and finishing that one starts the first product
 * run. Both completion checks go through the same search for a man of the wanted type.
 */
#include "story/StoryStateEdu_Worker.h"

#include <memory>
#include <vector>

#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "factory/WorkshopState.h"
#include "personnel/ManState.h"
#include "story/StoryStateEdu_Machine.h"
#include "story/StoryStateEdu_RunProduct.h"
#include "story/StoryStateEduViews.h"

namespace {

// Null entries are skipped, and an empty list gives false.
bool HasManOfType(const std::vector<std::shared_ptr<ManState>>& men, ManType manType) {
    for (const auto& man : men)
        if (man && man->manType == manType) return true;
    return false;
}

}  // namespace

std::string StoryStateEdu_Worker::ActivateTxt() { return LangManager::Translate("LBLW0210"); }

bool StoryStateEdu_Worker::ValidateActivate() { return IsStoryDone(StoryStateType::Of<StoryStateEdu_Machine1>()); }

bool StoryStateEdu_Worker::ValidateDone() { return StoryStateEdu_Engineer::CheckManTypeExists(ManType::Worker); }

void StoryStateEdu_Worker::Activate() {
    StoryStateEdu::Activate();
    AddCentreMessage(NotifCenterMessageType::Edu4);
}

void StoryStateEdu_Worker::SetDone(bool showMessage) {
    // The base call comes first because the engineer lesson's ValidateActivate asks whether this
    // lesson is done.
    StoryStateEdu::SetDone(showMessage);
    ActivateStoryEdu(StoryStateType::Of<StoryStateEdu_Engineer>(), true);
}

bool StoryStateEdu_Engineer::ValidateActivate() { return IsStoryDone(StoryStateType::Of<StoryStateEdu_Worker>()); }

bool StoryStateEdu_Engineer::ValidateDone() { return CheckManTypeExists(ManType::Engineer); }

void StoryStateEdu_Engineer::SetDone(bool showMessage) {
    StoryStateEdu::SetDone(showMessage);
    ActivateStoryEdu(StoryStateType::Of<StoryStateEdu_RunProduct1>(), true);
}

bool StoryStateEdu_Engineer::CheckManTypeExists(ManType manType) {
    const GameDataManager* gameData = GameDataManager::Instance();
    if (!gameData) return false;
    // A match outside ends the search before any workshop is looked up; if no current workshop is
    // found, the answer is false.
    if (HasManOfType(gameData->workersOutsideList, manType)) return true;
    const std::shared_ptr<WorkshopState> workshop = WorkshopState::Find(gameData->curWorkshopId);
    return workshop && HasManOfType(workshop->workersInsideList, manType);
}

void StoryStateEdu_Worker::InitView() {
    if (IsActive()) StoryStateEduViews::InitViewProductInfoWindow(*this, "1");
}

void StoryStateEdu_Engineer::InitView() {
    if (IsActive()) StoryStateEduViews::InitViewProductInfoWindow(*this, "1");
}
