/*
 * Runs the first-machine lesson between Product1 and Worker: it may start once Product1 is done,
 * and its SetDone starts Worker. ValidateDone stays false, so no condition of its own completes
 * it.
 */
#include "story/StoryStateEdu_Machine.h"

#include "core/lang/LangManager.h"
#include "story/StoryStateEdu_Product.h"
#include "story/StoryStateEdu_Worker.h"
#include "story/StoryStateEduViews.h"

bool StoryStateEdu_Machine::IsMachineEduActive() { return IsStoryActive(StoryStateType::Of<StoryStateEdu_Machine1>()); }

// Finds the state by type without checking that it is active; IsMachineEduActive answers that
// separately.
StoryState* StoryStateEdu_Machine::GeActivetMachineEdu() {
    return FindOrCreate(StoryStateType::Of<StoryStateEdu_Machine1>());
}

std::string StoryStateEdu_Machine1::ActivateTxt() { return LangManager::Translate("LBLW0206"); }

bool StoryStateEdu_Machine1::ValidateActivate() { return IsStoryDone(StoryStateType::Of<StoryStateEdu_Product1>()); }

void StoryStateEdu_Machine1::Activate() {
    StoryStateEdu_Machine::Activate();
    AddCentreMessage(NotifCenterMessageType::Edu3);
}

void StoryStateEdu_Machine1::SetDone(bool showMessage) {
    StoryStateEdu_Machine::SetDone(showMessage);
    ActivateStoryEdu(StoryStateType::Of<StoryStateEdu_Worker>(), true);
}

void StoryStateEdu_Machine1::InitView() {
    if (IsActive()) StoryStateEduViews::InitViewProductInfoWindow(*this, "1");
}
