/*
 * Starts the repainting lesson while the workshop list is open and enough workshops are built.
 * Activation searches the tiles on screen for the current workshop's one, makes its colour button
 * pulse and adds a notification-centre message.
 */
#include "story/StoryStateEduTrigger_WSChangeColor.h"

#include <algorithm>

#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "engine/object/ObjectFind.h"
#include "factory/WorkshopState.h"
#include "story/StoryStateView.h"
#include "story/StoryStateViewMarks.h"
#include "windows/GoToWorkshopWindowController.h"
#include "windows/tiles/WindowTileIniterWorkshopGoTo.h"

std::string StoryStateEduTrigger_WSChangeColor::ActivateTxt() { return LangManager::Translate(ACTIVATE_LABEL); }

bool StoryStateEduTrigger_WSChangeColor::ValidateActivate() {
    const GameDataManager* gameData = GameDataManager::Instance();
    if (!gameData) return false;
    // Null entries and unbuilt workshops do not count: four entries with two built give 2, below
    // the minimum of 3.
    const auto constructed = std::ranges::count_if(
        gameData->workshopList, [](const auto& workshop) { return workshop && workshop->IsConstructed(); });
    GoToWorkshopWindowController* list = GoToWorkshopWindowController::Instance();
    return static_cast<std::size_t>(constructed) >= MIN_CONSTRUCTED_WORKSHOPS && list && list->IsActive();
}

void StoryStateEduTrigger_WSChangeColor::Activate() {
    const bool wasActive = IsActive();
    StoryStateEduTrigger::Activate();
    // Keeps the pulse and the message to the moment of activation.
    if (wasActive || !IsActive()) return;
    const auto& current = Singleton::Instance().workshopState;
    for (WindowTileIniterWorkshopGoTo* tile : engine::FindObjectsOfType<WindowTileIniterWorkshopGoTo>()) {
        engine::UIButton* button = tile->changeColorButton.Get();
        // Tiles are matched by workshop state, so the other workshops' colour buttons stay
        // unmarked.
        if (button && current && current->IsConstructed() && tile->workshopState == current)
            StoryStateView::ActivateForObject<StoryStateViewClickBite>(button->GetGameObject(), *this);
    }
    AddCentreMessage(NotifCenterMessageType::WorkshopChangeColor);
}
