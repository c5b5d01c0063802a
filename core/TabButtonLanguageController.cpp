/*
 * Records the current language in currentLang, also rewriting an unchanged value when forced.
 */
#include "core/TabButtonLanguageController.h"

#include "core/LangManager.h"

void TabButtonLanguageController::InitView(bool forceUpdate) {
    const SystemLanguage current = LangManager::Instance().CurrentLanguage();
    if (forceUpdate || currentLang != current) currentLang = current;
}
