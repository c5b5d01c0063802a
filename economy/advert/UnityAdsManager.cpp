/*
 * Keeps one rewarded advert ready through a cycle of requests and answers. InitAdvert leads to
 * OnInitializationComplete, which loads; OnAdLoaded marks the advert ready; the end of a show goes
 * to AdvertManager and starts the next load. A failed start or load re-enters the cycle through a
 * timer, and the process flags keep polls from repeating a request still unanswered.
 */
#include "economy/advert/UnityAdsManager.h"

#include <fmt/format.h>

#include <exception>

#include "core/tick/QuorTimer.h"
#include "core/tick/TimerController.h"
#include "core/utils/CoreUtils.h"
#include "core/utils/DebugQuor.h"
#include "economy/advert/AdvertManager.h"

FirstAdvertService* UnityAdsManager::Service() {
    AdvertProvider* provider = AdvertProvider::Current();
    return provider ? provider->first : nullptr;
}

std::shared_ptr<QuorTimer> UnityAdsManager::Retry(void (UnityAdsManager::*step)()) {
    // Captures the step but not this: the manager that owns the adapter may be replaced before the
    // timer fires, and the step then runs on the current one.
    return TimerController::Timer(engine::TimeSpan::FromSeconds(RETRY_DELAY_SEC))->Subscribe([step] {
        (AdvertManager::Instance().unityAds.*step)();
    });
}

void UnityAdsManager::InitAdvert() {
    try {
        // Drops a waiting retry, so a direct call and the timer do not both start the service.
        if (timerInit) timerInit->Dispose();
        timerInit.reset();
        FirstAdvertService* service = Service();
        if (isInited || isInitProcess || !service) return;
        if (!Zorv::Core::CoreUtils::HasInternet()) {
            timerInit = Retry(&UnityAdsManager::InitAdvert);
            return;
        }
        // Set before the call, because an answer given inside Initialize clears it; set
        // afterwards, it would stay true and block later starts.
        isInitProcess = true;
        service->Initialize(AdvertProvider::Current()->firstGameId, false, *this);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("UnityAdsManager.InitAdvert() | {0}", error.what()));
    }
}

void UnityAdsManager::OnInitializationComplete() {
    isInitProcess = false;
    isInited = true;
    LoadRewardedAdvert();
}

void UnityAdsManager::OnInitializationFailed(std::string_view message) {
    DebugQuor::LogError(fmt::format("UnityAdsManager: the advert service did not start: {0}", message));
    isInitProcess = false;
    timerInit = Retry(&UnityAdsManager::InitAdvert);
}

void UnityAdsManager::LoadRewardedAdvert() {
    try {
        if (timerLoad) timerLoad->Dispose();
        timerLoad.reset();
        FirstAdvertService* service = Service();
        if (!service) return;
        isLoadProcess = true;
        // The old advert stops counting as ready before the request, so an immediate OnAdLoaded is
        // not overwritten.
        rewardAdwertIsLoaded = false;
        service->Load(AdvertManager::RewardedAdvertName, *this);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("UnityAdsManager.LoadRewardedAdvert() | {0}", error.what()));
    }
}

void UnityAdsManager::OnAdLoaded(std::string_view placement) {
    isLoadProcess = false;
    if (placement == AdvertManager::RewardedAdvertName) rewardAdwertIsLoaded = true;
}

void UnityAdsManager::OnAdFailedToLoad(std::string_view placement, std::string_view message) {
    DebugQuor::LogWarning(fmt::format("UnityAdsManager: {0} did not load: {1}", placement, message));
    isLoadProcess = false;
    timerLoad = Retry(&UnityAdsManager::LoadRewardedAdvert);
}

bool UnityAdsManager::RewardAdvertIsReady() {
    if (isInited && rewardAdwertIsLoaded) return true;
    // During the 3 s after a failed load isLoadProcess is false, so a poll loads at once and
    // LoadRewardedAdvert disposes the waiting timer.
    if (isInited && !isLoadProcess)
        LoadRewardedAdvert();
    else if (!isInited && !isInitProcess)
        InitAdvert();
    return false;
}

void UnityAdsManager::ShowAdvert(std::string_view placement) {
    if (FirstAdvertService* service = Service()) service->Show(placement, *this);
}

void UnityAdsManager::OnShowComplete(std::string_view placement, ShowCompletionState state) {
    // Stays Failed for any placement other than the rewarded one, so only that one can pay.
    ShowResult result = ShowResult::Failed;
    if (placement == AdvertManager::RewardedAdvertName) {
        switch (state) {
            case ShowCompletionState::Skipped: result = ShowResult::Skipped; break;
            case ShowCompletionState::Completed: result = ShowResult::Finished; break;
            case ShowCompletionState::Unknown: result = ShowResult::Failed; break;
        }
    }
    AdvertManager::Instance().DoRewardActionUnityAds(result);
    LoadRewardedAdvert();
}

void UnityAdsManager::OnShowFailure(std::string_view placement, std::string_view message) {
    DebugQuor::LogWarning(fmt::format("UnityAdsManager: {0} failed to show: {1}", placement, message));
    AdvertManager::Instance().DoRewardActionUnityAds(ShowResult::Failed);
    LoadRewardedAdvert();
}
