/*
 * Activation closes the windows, then puts an arrow on the store button; a missing hub or button
 * leaves the lesson active without an arrow.
 */
#include "story/StoryStateEduTrigger_MachineStore.h"

#include "core/lang/LangManager.h"
#include "windows/UIManager.h"

std::string StoryStateEduTrigger_MachineStore::ActivateTxt() { return LangManager::Translate(ACTIVATE_LABEL); }

void StoryStateEduTrigger_MachineStore::Activate() {
    const bool wasActive = IsActive();
    StoryStateEduTrigger::Activate();
    // Passes only the change from inactive to active, so a repeated call closes no windows.
    if (wasActive || !IsActive()) return;
    CloseAllWindows();
    const UIManager* hub = UIManager::Instance();
    engine::UIButton* store = hub ? hub->productStoryButton.Get() : nullptr;
    ArrowOn(store ? &store->GetGameObject() : nullptr);
}
