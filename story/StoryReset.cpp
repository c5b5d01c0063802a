/*
 * Two resets of different reach share ResetLessonStatics: one restores the statics of the whole
 * story, the other only those of the lessons, and also resets the message window.
 */
#include "story/StoryReset.h"

#include "story/NotifCenterDataManager.h"
#include "story/NotifController.h"
#include "story/MainEngineerMessageWindowController.h"
#include "story/StoryStateEdu_Quality.h"
#include "story/StoryStateEdu_RunProduct.h"
#include "story/StoryStateHintManager.h"
#include "story/StoryStateTypes.h"
#include "story/tasks/PlayerTaskManager.h"

void ResetLessonStatics() {
    StoryStateEdu_QualityAg::ResetStatics();
    StoryStateEdu_RunProduct1::ResetStatics();
}

void ForgetOutgoingTutorial() {
    // Statics outlive the saved state, so replacing that state alone would leave the old game's
    // values in them.
    ResetLessonStatics();
    // The outgoing game's state must not act on the new one through its close action.
    if (MainEngineerMessageWindowController* window = MainEngineerMessageWindowController::Instance())
        window->ResetWindow();
}

void ResetStoryState() {
    StoryStateTypes::ResetStatics();
    ResetLessonStatics();
    NotifCenterDataManager::ResetStatics();
    NotifController::ResetStatics();
    StoryStateHintManager::ResetStatics();
    PlayerTaskManager::ResetStatics();
}
