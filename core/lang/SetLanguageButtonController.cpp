#include "core/lang/SetLanguageButtonController.h"

#include "core/lang/ChangeLanguagePreloaderController.h"
#include "core/lang/LangManager.h"

void SetLanguageButtonController::ButtonOnClick() {
    if (ChangeLanguagePreloaderController* preloader = ChangeLanguagePreloaderController::Instance())
        preloader->Show(preloaderMessage, language);
    InitView();
}

void SetLanguageButtonController::InitView() {
    if (!markObject) return;
    const bool current = IsCurrentLang();
    if (markObject->ActiveSelf() != current) markObject->SetActive(current);
}

bool SetLanguageButtonController::IsCurrentLang() const {
    return language == LangManager::Instance().CurrentLanguage();
}
