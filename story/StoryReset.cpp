#include "story/StoryReset.h"

#include "story/NotifCenterDataManager.h"
#include "story/StoryStateHintManager.h"
#include "story/StoryStateTypes.h"

void ResetStoryState() {
    StoryStateTypes::ResetStatics();
    NotifCenterDataManager::ResetStatics();
    StoryStateHintManager::ResetStatics();
}
