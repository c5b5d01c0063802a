/*
 * Decides when the free-coins lesson may start and what it shows: the remote switch, the install
 * age, the other stories and a ready advert must all agree in ValidateActivate. InitView then puts
 * the arrow on the money panel, and closing the message lifts the advert wait. The two static
 * methods let callers read or set the done state without holding the trigger object.
 */
#include "story/StoryStateEduTrigger_FreeCoins.h"

#include <fmt/format.h>

#include <exception>

#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "core/settings/RemoteConfigManager.h"
#include "core/settings/SettingManager.h"
#include "economy/advert/AdvertManager.h"
#include "core/utils/DebugQuor.h"
#include "windows/UIManager.h"

std::string StoryStateEduTrigger_FreeCoins::ActivateTxt() { return LangManager::Translate(ACTIVATE_LABEL); }

bool StoryStateEduTrigger_FreeCoins::IsInstallOldEnough(engine::DateTime installDate, engine::DateTime today) {
    // A date that could not be read is the smallest one, which says nothing about the install.
    if (installDate <= engine::DateTime::MinValue()) return false;
    // Both sides drop the time of day, so an install on 1 May at 23:00 counts as old from 00:00 on
    // 4 May, after 49 hours.
    return installDate.Date().AddDays(DAYS_AFTER_INSTALL) <= today.Date();
}

bool StoryStateEduTrigger_FreeCoins::ValidateActivate() {
    const RemoteConfigManager* remote = RemoteConfigManager::Instance();
    if (!remote || !remote->EduGetFreeCoinsHint() || !GameDataManager::Instance()) return false;
    if (SettingManager::InstallDate().empty() ||
        !IsInstallOldEnough(SettingManager::InstallDateDT(), Singleton::CurrentDateTime()))
        return false;
    // The lesson gives way to the tutorial and to whatever other story is active.
    if (IsEduActive() || IsAnyStoryActive()) return false;
    // Never on the desktop: without an advert network no advert is ever ready.
    return AdvertManager::Instance().AdvertIsReady(false);
}

void StoryStateEduTrigger_FreeCoins::InitView() {
    const UIManager* hub = UIManager::Instance();
    ArrowOn(hub ? hub->moneyPanelRbGO.Get() : nullptr);
}

void StoryStateEduTrigger_FreeCoins::CloseMessageAction() {
    StoryStateEduTrigger::CloseMessageAction();
    // An advert may be watched at once.
    AdvertManager::ResetAdvertLastTime();
}

bool StoryStateEduTrigger_FreeCoins::IsDoneStatic() {
    try {
        // The saved-game test comes first, so the story lookup is not reached without one.
        return GameDataManager::Instance() && IsStoryDone(StoryStateType::Of<StoryStateEduTrigger_FreeCoins>());
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("StoryStateEduTrigger_FreeCoins.IsDoneStatic | {0}", error.what()));
        return false;
    }
}

void StoryStateEduTrigger_FreeCoins::SetDoneStatic() {
    try {
        // Nothing is marked done while the saved trigger switch is off.
        if (GameDataManager::Instance() && IsEduTriggerActive())
            SetStoryDone(StoryStateType::Of<StoryStateEduTrigger_FreeCoins>());
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("StoryStateEduTrigger_FreeCoins.SetDoneStatic | {0}", error.what()));
    }
}
