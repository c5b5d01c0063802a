#include "story/StoryReset.h"

#include "story/StoryStateTypes.h"

void ResetStoryState() { StoryStateTypes::ResetStatics(); }
