/*
 * Sets on each update whether the button can be pressed, from the number of messages held.
 * Messages already read count as well, and without a saved game the button is off.
 */
#include "story/NotifCenterClearAllButtonController.h"

#include "story/NotifCenterDataManager.h"
#include "windows/UIManager.h"

void NotifCenterClearAllButtonController::Update() {
    engine::UIButton* button = clearAllMessagesButton.Get();
    if (!button) return;
    const NotifCenterDataManager* centre = NotifCenterDataManager::Instance();
    UIManager::SetButtonInteractable(*button, centre && centre->messageList.Count() != 0, false);
}
