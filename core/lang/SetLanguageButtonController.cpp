/*
 * A tap hands the button's language and message to the waiting screen, and every frame the mark
 * and the button are matched to the language LangManager reports.
 */
#include "core/lang/SetLanguageButtonController.h"

#include "core/lang/ChangeLanguagePreloaderController.h"
#include "core/lang/LangManager.h"

void SetLanguageButtonController::ButtonOnClick() {
    if (ChangeLanguagePreloaderController* preloader = ChangeLanguagePreloaderController::Instance())
        preloader->Show(preloaderMessage, language);
    // Matches the view at once instead of waiting for the next frame.
    InitView();
}

void SetLanguageButtonController::InitView() {
    const bool current = IsCurrentLang();
    if (markObject && markObject->ActiveSelf() != current) markObject->SetActive(current);
    if (button && button->Interactable() == current) button->SetInteractable(!current);
}

bool SetLanguageButtonController::IsCurrentLang() const {
    return language == LangManager::Instance().CurrentLanguage();
}
