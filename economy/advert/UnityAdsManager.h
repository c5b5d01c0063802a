#pragma once
// The first advert service's adapter: starts it with the build's game id (again in 3 s while there is no internet
// or the start failed), keeps the rewarded placement loaded (again in 3 s after a failure) and turns a show's end
// into an outcome for the advert manager.
#include <memory>
#include <string_view>

#include "economy/advert/AdvertProvider.h"
#include "economy/advert/ShowResult.h"

class QuorTimer;

class UnityAdsManager final : public FirstAdvertListener {
public:
    static constexpr double RETRY_DELAY_SEC = 3.0;

    void InitAdvert();
    void LoadRewardedAdvert();
    // Started and loaded; otherwise a start or a load is asked for and the answer is false.
    bool RewardAdvertIsReady();
    void ShowAdvert(std::string_view placement);

    void OnInitializationComplete() override;
    void OnInitializationFailed(std::string_view message) override;
    void OnAdLoaded(std::string_view placement) override;
    void OnAdFailedToLoad(std::string_view placement, std::string_view message) override;
    void OnShowComplete(std::string_view placement, ShowCompletionState state) override;
    void OnShowFailure(std::string_view placement, std::string_view message) override;

    bool isInitProcess = false;
    bool isInited = false;
    bool isLoadProcess = false;
    bool rewardAdwertIsLoaded = false;
    std::shared_ptr<QuorTimer> timerInit;
    std::shared_ptr<QuorTimer> timerLoad;

private:
    static FirstAdvertService* Service();
    std::shared_ptr<QuorTimer> Retry(void (UnityAdsManager::*step)());
};
