#pragma once
// A factory without the first-run tutorial, for tests that play something else from a new game: its lessons done
// silently, its locks off, its closing hint taken as read, and its messages (the greeting) dropped from both queues
// and the screen, other hints kept.
#include <type_traits>

#include "core/save/GameDataManager.h"
#include "story/MainEngineerMessageWindowController.h"
#include "story/StoryStateEdu.h"

namespace joinery::testing {

inline void EndTutorial() {
    // A player past the tutorial has read its closing hint; left to come, it would take the next tap.
    StoryStateEdu::SetLastInfoShown(true);
    StoryStateEdu::DoneEducation(true);
    GameDataManager* game = GameDataManager::Instance();
    if (!game) return;
    for (auto* queue : {&game->storyStateMessageQueue, &game->storyStateMessageQueueW0}) {
        std::remove_reference_t<decltype(*queue)> kept;
        for (const auto& [state, type] : *queue)
            if (!state || !state->IsEdu()) kept.Add(state, type);
        *queue = std::move(kept);
    }
    // The greeting already on screen goes without its close action.
    if (MainEngineerMessageWindowController* window = MainEngineerMessageWindowController::Instance();
        window && window->IsActive()) {
        window->ResetWindow();
        window->InstantCloseWindow();
    }
}

}  // namespace joinery::testing
