// GameManager and the app's lifecycle: what is saved and asked for again when the app is paused, resumed, focused
// and quit, and the welcome-back bonus offered when the player returns.
#include <fmt/format.h>

#include <exception>

#include "core/GameManager.h"
#include "core/Singleton.h"
#include "core/save/GameDataManager.h"
#include "core/server/ServerTimeManager.h"
#include "core/utils/DebugQuor.h"
#include "engine/app/AppLifecycle.h"
#include "engine/time/Time.h"
#include "factory/MachineImproveHelper.h"
#include "online/analytics/FacebookSDKManager.h"
#include "online/gs/GSManager.h"
#include "online/news/NewsManager.h"
#include "online/sync/CloudSaveManager.h"
#include "story/NotifCenterDataManager.h"
#include "story/NotifController.h"
#include "story/StoryStateEduTrigger_FreeCoins.h"
#include "story/StoryStateHintManager.h"
#include "economy/reward/EveryDayRewardState.h"
#include "windows/NewLevelInfoController.h"
#include "economy/advert/AdvertProvider.h"
#include "windows/reward/WelcomeBackWindowController.h"
#include "windows/store/DonateWindowController.h"

// The handlers capture this, so the tokens are kept for OnDestroy to unsubscribe with; a handler
// left behind would call into a destroyed object.
void GameManager::SubscribeAppEvents() {
    pauseToken_ = engine::AppLifecycle::Pause().Subscribe([this](bool pause) { OnApplicationPause(pause); });
    focusToken_ = engine::AppLifecycle::Focus().Subscribe([this](bool focus) { OnApplicationFocus(focus); });
    quitToken_ = engine::AppLifecycle::Quit().Subscribe([this] { OnApplicationQuit(); });
}

void GameManager::Update() {
    try {
        MachineImproveHelper::IncNextHelpTimer(engine::Time::DeltaTime());
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("GameManager.Update() | {0}", error.what()));
    }
}

// A token is empty when Start() returned before subscribing, as it does outside the workshop
// scene, so each is checked before it is dereferenced.
void GameManager::OnDestroy() {
    if (pauseToken_) engine::AppLifecycle::Pause().Unsubscribe(*pauseToken_);
    if (focusToken_) engine::AppLifecycle::Focus().Unsubscribe(*focusToken_);
    if (quitToken_) engine::AppLifecycle::Quit().Unsubscribe(*quitToken_);
}

// Does nothing without a saved game and logs a failed save instead of throwing, so pause and quit
// go on to their notifications either way.
void GameManager::SaveGame() {
    try {
        if (GameDataManager* gameData = GameDataManager::Instance()) gameData->Save();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("GameManager.SaveGame() | {0}", error.what()));
    }
}

// The exit time is stamped before the save so that the save can carry it; WelcomeBackCurrency
// later measures the absence from that moment.
void GameManager::OnApplicationQuit() {
    GameDataManager::SetWelcomeBonusExitDT();
    // Level-up rewards live in memory only: they are paid before the save, or the quit would lose them.
    NewLevelInfoController::PayPendingRewards();
    SaveGame();
    if (NotifController* notif = NotifController::Instance()) notif->AddAllNotifs();
}

// Leaving and returning mirror each other: notifications are added on the way out and cleared on
// the way in, news is reset and then shown again. The Facebook SDK is told of both, after the
// game's own work.
void GameManager::OnApplicationPause(bool pause) {
    if (pause) {
        GameDataManager::SetWelcomeBonusExitDT();
        SaveGame();
        if (NotifController* notif = NotifController::Instance()) notif->AddAllNotifs();
        EveryDayRewardState::ActivateIfLoaded(false);
        NewsManager::ResetNews();
    } else {
        if (ServerTimeManager* serverTime = ServerTimeManager::Instance()) serverTime->GetCurrentServerTime();
        EveryDayRewardState::ActivateIfLoaded(false);
        if (NotifController* notif = NotifController::Instance()) notif->ClearNotifList();
        StoryStateEduTrigger::DoStart(StoryStateType::Of<StoryStateEduTrigger_FreeCoins>(), true);
        GSManager::Instance().ValidateUserStatus(false, true, false);
        CloudSaveManager::Instance().DoSaveRequest(false, true, nullptr);
        NewsManager::ShowNews();
        StoryStateHintManager::ShowHint(StoryStateHintManager::HintType::MachineImprovementPerformance, true, false);
        if (NotifCenterDataManager* centre = NotifCenterDataManager::Instance()) centre->ActivateLastEduMessage();
        // StepPlayTime sends this at a cold start; here it covers the return to an app that was
        // still in memory.
        SendRetention();
    }
    FacebookSDKManager::OnApplicationPause(pause);
}

// The bonus is offered on gaining focus, not in the resume branch of OnApplicationPause. If server
// time is not known yet, a later gain of focus tries again.
void GameManager::OnApplicationFocus(bool focus) {
    NotifController* notif = NotifController::Instance();
    if (focus) {
        if (notif) notif->ClearNotifList();
        WelcomeBackBonusActivate();
    } else if (notif) {
        notif->AddAllNotifs();
    }
}

// Decides from the given times alone. Nothing is due without a recorded exit or after an absence
// of WELCOME_BACK_MIN_SECONDS or less, the exact limit included; a clock set back gives a negative
// absence and so nothing either.
std::optional<Currency> GameManager::WelcomeBackCurrency(engine::DateTime now, engine::DateTime exitDT,
                                                         engine::DateTime rbDT, engine::DateTime auDT) {
    if (exitDT == engine::DateTime::MinValue()) return std::nullopt;
    if ((now - exitDT).TotalSeconds() <= WELCOME_BACK_MIN_SECONDS) return std::nullopt;
    // With both periods over, Rb wins because it is asked first. RUB has no period of its own and
    // is what remains when the other two were given too recently.
    if ((now - rbDT).TotalSeconds() > WELCOME_BACK_RB_SECONDS) return Currency::Rb;
    if ((now - auDT).TotalSeconds() > WELCOME_BACK_AU_SECONDS) return Currency::Gold;
    return Currency::RUB;
}

void GameManager::WelcomeBackBonusActivate() {
    try {
        const GameDataManager* gameData = GameDataManager::Instance();
        const ServerTimeManager* serverTime = ServerTimeManager::Instance();
        // A missing part or an unknown server time ends the attempt without stamping anything, so
        // the bonus stays available.
        if (!Instance() || !gameData || !serverTime || !serverTime->IsServerDateTimeInited()) return;
        const std::optional<Currency> currency =
            WelcomeBackCurrency(Singleton::WelcomeBonusDT(), gameData->welcomeBackBonusExitDT,
                                gameData->welcomeBackBonusRbDT, gameData->welcomeBackBonusAuDT);
        if (!currency) return;
        // Only a finished advert pays the bonus: where no advert can come it stays for a later return.
        WelcomeBackWindowController* window = WelcomeBackWindowController::Instance();
        // A window already open is left alone, so a second gain of focus does not replace the
        // offer on screen.
        if (!AdvertProvider::Current() || !window || window->IsActive()) return;
        // The window stamps the bonus (GameDataManager::SetWelcomeBonusDT) and pays it.
        window->Open(*currency, DonateWindowController::GetRewardAdvert(*currency));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("GameManager.WelcomeBackBonusActivate() | {0}", error.what()));
    }
}
