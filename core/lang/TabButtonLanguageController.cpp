/*
 * Stores LangManager's current language in currentLang, at the start and whenever a frame finds it
 * changed.
 */
#include "core/lang/TabButtonLanguageController.h"

#include "core/lang/LangManager.h"

void TabButtonLanguageController::InitView(bool forceUpdate) {
    const SystemLanguage current = LangManager::Instance().CurrentLanguage();
    if (forceUpdate || currentLang != current) currentLang = current;
}
