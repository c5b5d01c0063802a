/*
 * Starts after MachineImprove and finishes inside its own Activate, where SetDone ends the
 * education before showing the last message.
 */
#include "story/StoryStateEdu_Notification.h"

#include "story/StoryStateEdu_MachineImprove.h"

bool StoryStateEdu_Notification::ValidateActivate() {
    return IsStoryDone(StoryStateType::Of<StoryStateEdu_MachineImprove>());
}

void StoryStateEdu_Notification::Activate() {
    StoryStateEdu::Activate();
    // Set before SetDone, so ValidateDone already holds while completion runs.
    isActivated = true;
    SetDone(true);
}

void StoryStateEdu_Notification::SetDone(bool showMessage) {
    StoryStateEdu::SetDone(showMessage);
    DoneEducation(false);
    ShowLastEduMessage();
}
