/*
 * Turns a click into a language change through the preloader, then refreshes the button's mark,
 * which is shown when the button's language equals the one LangManager holds as current.
 */
#include "core/SetLanguageButtonController.h"

#include "core/ChangeLanguagePreloaderController.h"
#include "core/LangManager.h"

void SetLanguageButtonController::ButtonOnClick() {
    if (ChangeLanguagePreloaderController* preloader = ChangeLanguagePreloaderController::Instance())
        preloader->Show(preloaderMessage, language);
    InitView();
}

void SetLanguageButtonController::InitView() {
    if (!markObject) return;
    const bool current = IsCurrentLang();
    // Leaves the object alone when its state already fits.
    if (markObject->ActiveSelf() != current) markObject->SetActive(current);
}

bool SetLanguageButtonController::IsCurrentLang() const {
    return language == LangManager::Instance().CurrentLanguage();
}
