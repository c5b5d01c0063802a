#include "story/StoryStateEdu_Anchors.h"

#include "windows/UIManager.h"

// Its marks point into the top panel.
engine::GameObject* StoryStateEdu_HeadEmpl::ArrowPrefab() {
    const UIManager* hub = UIManager::Instance();
    return hub ? hub->arrowUpPrefab.Get() : nullptr;
}
