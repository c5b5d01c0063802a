/*
 * Runs a language change behind a waiting screen. Show records the target and turns the object on,
 * Update hands the target to LangManager once the frame number has moved on, and Hide clears the
 * request and turns the object off. LangManager's current language tells Show that there is
 * nothing to do and Update that the work is done.
 */
#include "core/lang/ChangeLanguagePreloaderController.h"

#include "core/lang/LangManager.h"
#include "core/utils/SceneService.h"
#include "engine/time/Time.h"
#include "windows/settings/SettingWindowController.h"

ChangeLanguagePreloaderController* ChangeLanguagePreloaderController::Instance() {
    return SceneService<ChangeLanguagePreloaderController>::Find();
}

void ChangeLanguagePreloaderController::Show(const std::string& message, SystemLanguage target) {
    if (target == LangManager::Instance().CurrentLanguage()) return;
    if (messageText) messageText->SetText(message);
    timeOutCounter = 0.0f;
    targetLanguage = target;
    changeLanguage = true;
    shownFrame_ = engine::Time::FrameCount();
    GetGameObject().SetActive(true);
}

void ChangeLanguagePreloaderController::Update() {
    LangManager& manager = LangManager::Instance();
    if (changeLanguage && targetLanguage != SystemLanguage::Unknown && engine::Time::FrameCount() != shownFrame_) {
        manager.ChangeLanguage(targetLanguage);
        SettingWindowController::InitGameServiceNameTextStatic();
        changeLanguage = false;
    }
    // ChangeLanguage has returned by now, so its result is seen in this same pass. The counter
    // grows after the test: with a timeout of 3, the screen closes on the first update that finds
    // more than 3 seconds gathered.
    if (timeOutCounter > timeout || targetLanguage == manager.CurrentLanguage()) {
        Hide();
    } else {
        timeOutCounter += engine::Time::DeltaTime();
    }
}

void ChangeLanguagePreloaderController::Hide() {
    changeLanguage = false;
    timeOutCounter = 0.0f;
    targetLanguage = SystemLanguage::Unknown;
    GetGameObject().SetActive(false);
}

void ChangeLanguagePreloaderController::HideIfActive() {
    if (IsActive()) Hide();
}

bool ChangeLanguagePreloaderController::IsActive() const { return GetGameObject().ActiveSelf(); }
