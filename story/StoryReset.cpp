#include "story/StoryReset.h"

#include "story/NotifCenterDataManager.h"
#include "story/StoryStateHintManager.h"
#include "story/StoryStateTypes.h"
#include "story/tasks/PlayerTaskManager.h"

void ResetStoryState() {
    StoryStateTypes::ResetStatics();
    NotifCenterDataManager::ResetStatics();
    StoryStateHintManager::ResetStatics();
    PlayerTaskManager::ResetStatics();
}
