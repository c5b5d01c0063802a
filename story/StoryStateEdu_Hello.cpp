/*
 * Closing the message completes the greeting at once, while messageIsShown lets ValidateDone
 * report it done even if it was not closed; either way SetDone goes on to activate Product1.
 */
#include "story/StoryStateEdu_Hello.h"

#include "core/lang/LangManager.h"
#include "story/StoryStateEdu_Product.h"

std::string StoryStateEdu_Hello::ActivateTxt() { return LangManager::Translate("LBLW0204"); }

void StoryStateEdu_Hello::SetDone(bool showMessage) {
    StoryStateEdu::SetDone(showMessage);
    ActivateStoryEdu(StoryStateType::Of<StoryStateEdu_Product1>(), true);
}

void StoryStateEdu_Hello::ShowMessage(MessageType messageType) {
    StoryStateEdu::ShowMessage(messageType);
    messageIsShown = true;
}

void StoryStateEdu_Hello::CloseMessageAction() {
    StoryStateEdu::CloseMessageAction();
    SetDone(true);
}
