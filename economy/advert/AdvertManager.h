#pragma once
// Every rewarded advert of the game goes through here: which of the two services serves (remote advertType, the
// preferred one first, the other after mainAdvertReadyDelay), the cool-down after a paid advert (advertShowDelay,
// from the saved advertLastTime), the game's music muted while an advert plays, and the outcome handed to the
// caller on the main thread.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "economy/advert/AdvertProvider.h"
#include "economy/advert/ShowResult.h"
#include "economy/advert/UnityAdsManager.h"
#include "engine/time/DateTime.h"

class AdvertManager final {
public:
    enum class AdType { UnityAds = 0, Admob = 1, UnityAds_Admob = 2, Admob_UnityAds = 3 };

    static constexpr std::string_view REWARDED_FINISH_EVENT_NAME = "RewardedFinishQuor";
    static constexpr std::int32_t MAX_ADVERT_FAILED_LOAD = 10;
    static constexpr std::int32_t AUDIO_UNMUTE_DELAY = 40;
    static constexpr std::string_view ADMOB_ANDROID_RESTRICT_STR_DEFAULT = "NOT_INITIALIZED";
    static constexpr std::string_view RewardedAdvertName = "rewardedVideo";
    static constexpr std::string_view NOT_READY_LABEL = "LBLY0448";
    // The marker of a button waiting for an advert to load.
    static constexpr std::string_view LOADING_LABEL = "ADVERT_LOADING";
    // Where no advert service is (the desktop), what such a button says instead of a marker that would never end.
    static constexpr std::string_view UNAVAILABLE_LABEL = "ADVERT_UNAVAILABLE";
    // The caption of a button waiting for an advert: LOADING_LABEL, or UNAVAILABLE_LABEL without a service.
    static std::string_view WaitingLabel();

    static AdvertManager& Instance();
    // A fresh manager for the next use; ResetEconomyState calls it.
    static void ResetStatics();

    // Both start-ups, after every application of the remote settings.
    void Init();
    AdType CurrentAdType();
    bool AdvertIsReady(bool skipShowDelay);
    // An advert, or the message "LBLY0448" without a call of the callback.
    void ShowRewardedAdvert(ShowResultCallback callback, bool skipShowDelay);

    static void SetAdvertLastTimeCurrent();
    static void ResetAdvertLastTime();
    static bool CheckShowLastTime();
    // A last advert later than now (the clock set back) counts as now.
    static double LastAdvertCountSec();
    static std::int32_t ShowCountdownSec();
    static std::string ShowCountdownSecStr();

    // The one-second tick: the sound comes back at the latest on the 41st tick.
    void ProcessTimer();

    RewardedAdvert* RewardBasedVideo();
    bool IsAdmobInited() const { return rewardBasedVideo != nullptr; }
    bool RestrictAdmob() { return IsAdmobRestrictedAndroidVersion(); }
    bool IsAdmobRestrictedAndroidVersion();

    // The first service's outcome.
    void DoRewardActionUnityAds(ShowResult result);
    void UnmuteAudio();

    std::string admobAndroidRestrictStr = std::string(ADMOB_ANDROID_RESTRICT_STR_DEFAULT);
    bool isAdmobRestrictedAndroidVersion = false;
    engine::DateTime mainAdLastRequest = engine::DateTime::MinValue();
    std::unique_ptr<RewardedAdvert> rewardBasedVideo;
    bool rewardBasedEventHandlersSet = false;
    ShowResultCallback currentRewartAction;
    ShowResultCallback currentRewartActionUnityAds;
    std::int32_t failedLoadCounter = 0;
    bool admobAdvertIsRequested = false;
    bool audioWasMuted = false;
    std::int32_t audioMuteCounter = 0;
    float audioVolume = 1.0f;
    bool IsUnityAdsInited = false;
    bool isInitProcessAdmob = false;
    UnityAdsManager unityAds;

private:
    void InitUnityAds();
    void InitAdmob();
    void LoadAdmobRewardedAdvert();
    bool FirstReady();
    bool SecondReady();
    bool ShowFirst(ShowResultCallback& callback);
    bool ShowSecond(ShowResultCallback& callback);
    void MuteAudio();
    void AttachHandlers();
    static bool UsesFirst(AdType type);
    static bool UsesSecond(AdType type);
};
