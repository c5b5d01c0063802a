/*
 * Teaches hiring the head of laboratory and counts as known once that employee is active.
 * Activation adds a notification-centre message, InitView marks the experience panel, and closing
 * the message closes the windows so that the arrow's target can be reached.
 */
#include "story/StoryStateEduTrigger_HeadEmpl.h"

#include "core/lang/LangManager.h"
#include "personnel/HeadEmplState.h"
#include "windows/HeadEmplWindowController.h"
#include "windows/UIManager.h"

std::string StoryStateEduTrigger_HeadEmpl::ActivateTxt() { return LangManager::Translate(ACTIVATE_LABEL); }

bool StoryStateEduTrigger_HeadEmpl::IsAlreadyEducated() {
    const HeadEmplState* head = HeadEmplState::GetState(HeadEmplDescription::HeadEmplType::HeadOfLaboratory);
    return head && head->IsActive();
}

void StoryStateEduTrigger_HeadEmpl::Activate() {
    StoryStateEduTrigger::Activate();
    AddCentreMessage(NotifCenterMessageType::Edu12);
}

void StoryStateEduTrigger_HeadEmpl::InitView() {
    const UIManager* hub = UIManager::Instance();
    ArrowOn(hub ? hub->expInfoPanelBorderBotLineGO.Get() : nullptr);
    // The window adds its own marks here only if it is already open.
    HeadEmplWindowController* window = HeadEmplWindowController::Instance();
    if (window && window->IsActive()) window->InitEduView();
}

void StoryStateEduTrigger_HeadEmpl::CloseMessageAction() {
    StoryStateEduTrigger::CloseMessageAction();
    CloseAllWindows();
}
