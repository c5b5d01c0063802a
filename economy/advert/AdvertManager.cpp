/*
 * Picks a service for each rewarded advert, shows it and passes the outcome back through a stored
 * callback. Init starts the services; AdvertIsReady is meant to be polled, because its checks also
 * start a missing service or load. ShowRewardedAdvert moves the caller's callback into one slot
 * per service, and the service's end events empty that slot, restore the sound and request the
 * next advert. The second service's events are brought to the main thread first, so the manager's
 * fields need no lock. Its lambdas look up Instance() when they run and keep no pointer to a
 * manager that ResetStatics may have destroyed.
 */
#include "economy/advert/AdvertManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <string_view>
#include <thread>
#include <utility>

#include "core/Singleton.h"
#include "core/save/GameDataManager.h"
#include "core/settings/RemoteConfigManager.h"
#include "core/settings/SettingManager.h"
#include "core/tick/ThreadManager.h"
#include "core/utils/DebugQuor.h"
#include "engine/audio/AudioListener.h"
#include "online/analytics/FirebaseController.h"
#include "ui/InfoActionDialogController.h"
#include "windows/store/DonateWindowController.h"

namespace {

std::optional<AdvertManager>& Slot() {
    static std::optional<AdvertManager> manager;
    return manager;
}

// The thread the game runs on; the second service may call from others.
std::thread::id& MainThread() {
    static std::thread::id id = std::this_thread::get_id();
    return id;
}

// Runs at once on the main thread, else through the main-thread queue.
void OnMainThread(std::function<void()> action) {
    if (std::this_thread::get_id() == MainThread())
        action();
    else
        ThreadManager::AddAction(std::move(action));
}

// Value is deduced from both the getter and the fallback, so the two types must match exactly;
// that is why a string_view constant is wrapped in std::string by the caller. The fallback counts
// only while there is no RemoteConfigManager.
template <typename Value>
Value Remote(const Value& (RemoteConfigManager::*read)() const, Value fallback) {
    const RemoteConfigManager* remote = RemoteConfigManager::Instance();
    return remote ? (remote->*read)() : fallback;
}

}  // namespace

AdvertManager& AdvertManager::Instance() {
    // The first call of MainThread fixes the id for good, so the first Instance() has to come from
    // the game's own thread. Otherwise OnMainThread would run actions at once on the wrong one.
    MainThread();
    if (!Slot()) Slot().emplace();
    return *Slot();
}

void AdvertManager::ResetStatics() { Slot().reset(); }

// Can run again after each change of settings: a service already started is left alone, and one
// that the new advert type brings into use is started now.
void AdvertManager::Init() {
    try {
        InitUnityAds();
        InitAdmob();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("AdvertManager.Init() | {0}", error.what()));
    }
}

void AdvertManager::InitUnityAds() {
    if (IsUnityAdsInited || !AdvertProvider::Current() || !AdvertProvider::Current()->first) return;
    unityAds.InitAdvert();
    // Says only that the adapter was asked to start; the adapter repeats failed starts by itself
    // and keeps its own isInited.
    IsUnityAdsInited = true;
}

void AdvertManager::InitAdmob() {
    AdvertProvider* provider = AdvertProvider::Current();
    if (!provider || !provider->second || rewardBasedVideo || isInitProcessAdmob || !UsesSecond(CurrentAdType()))
        return;
    // Blocks a second Start while the first is unanswered, since rewardBasedVideo stays null until
    // then and RewardBasedVideo() calls here on each poll.
    isInitProcessAdmob = true;
    provider->second->Start([] {
        OnMainThread([] {
            AdvertManager& manager = Instance();
            // The provider is read again because the binding may have changed between Start and
            // its answer.
            AdvertProvider* live = AdvertProvider::Current();
            manager.isInitProcessAdmob = false;
            if (!live || !live->second || manager.rewardBasedVideo) return;
            manager.rewardBasedVideo = live->second->CreateRewardedAdvert(live->secondUnitId);
            // Handlers go on before the first load, so that its result cannot arrive unheard.
            manager.AttachHandlers();
            manager.LoadAdmobRewardedAdvert();
        });
    });
}

void AdvertManager::AttachHandlers() {
    if (!rewardBasedVideo || rewardBasedEventHandlersSet) return;
    rewardBasedEventHandlersSet = true;
    RewardedAdvert::Handlers handlers;
    handlers.loaded = [] { OnMainThread([] { Instance().failedLoadCounter = 0; }); };
    handlers.failedToLoad = [](std::string_view message) {
        OnMainThread([text = std::string(message)] {
            AdvertManager& manager = Instance();
            ++manager.failedLoadCounter;
            DebugQuor::LogWarning(fmt::format("AdvertManager: the rewarded advert failed to load ({0}), {1} in a row",
                                              text, manager.failedLoadCounter));
            // Failures one to nine clear the request flag and load again at once. The tenth leaves
            // it set, which makes LoadAdmobRewardedAdvert return early and ends the chain; a
            // successful load sets the count back to 0.
            if (manager.failedLoadCounter >= MAX_ADVERT_FAILED_LOAD) return;
            manager.admobAdvertIsRequested = false;
            manager.LoadAdmobRewardedAdvert();
        });
    };
    handlers.opening = [] { OnMainThread([] { Instance().MuteAudio(); }); };
    // The reward always goes through the queue, whichever thread it comes from.
    handlers.userEarnedReward = [] {
        ThreadManager::AddAction([] {
            AdvertManager& manager = Instance();
            // The slot is emptied before the call, so a callback that shows another advert can
            // store its own and a repeated event pays nothing.
            ShowResultCallback callback = std::exchange(manager.currentRewartAction, {});
            if (callback) callback(ShowResult::Finished);
            manager.LoadAdmobRewardedAdvert();
            manager.UnmuteAudio();
            FirebaseController::LogEvent(REWARDED_FINISH_EVENT_NAME);
        });
    };
    handlers.closed = [] {
        OnMainThread([] {
            AdvertManager& manager = Instance();
            // Reward and close both ask for the next advert, in either order: ShowSecond cleared
            // the request flag, the first of them sets it, and the second finds it set and does
            // nothing.
            manager.LoadAdmobRewardedAdvert();
            manager.UnmuteAudio();
            if (DonateWindowController* store = DonateWindowController::Instance()) store->ResetAdvertButtons();
        });
    };
    rewardBasedVideo->SetHandlers(std::move(handlers));
}

void AdvertManager::LoadAdmobRewardedAdvert() {
    if (admobAdvertIsRequested || !rewardBasedVideo || !UsesSecond(CurrentAdType())) return;
    admobAdvertIsRequested = true;
    rewardBasedVideo->Load();
}

bool AdvertManager::UsesFirst(AdType type) { return type != AdType::Admob; }
bool AdvertManager::UsesSecond(AdType type) { return type != AdType::UnityAds; }

AdvertManager::AdType AdvertManager::CurrentAdType() {
    // A restricted Android version overrides the remote type, including the one that names the
    // second service alone.
    if (IsAdmobRestrictedAndroidVersion()) return AdType::UnityAds;
    const std::int32_t type = Remote(&RemoteConfigManager::AdvertType, 2);
    if (type < 0 || type > 3) return AdType::UnityAds_Admob;
    return static_cast<AdType>(type);
}

bool AdvertManager::IsAdmobRestrictedAndroidVersion() {
    const std::string remote =
        Remote(&RemoteConfigManager::AdmobAndroidRestrict, std::string(RemoteConfigManager::ADMOB_ANDROID_RESTRICT_DEFAULT));
    // The answer is kept until the remote string changes. The default marker never counts as a
    // kept answer, so the first call does the comparison.
    if (remote == admobAndroidRestrictStr && admobAndroidRestrictStr != ADMOB_ANDROID_RESTRICT_STR_DEFAULT)
        return isAdmobRestrictedAndroidVersion;
    isAdmobRestrictedAndroidVersion = false;
    const std::string api = Singleton::AndroidApiLvl();
    if (!api.empty() && !remote.empty()) {
        std::string_view rest = remote;
        // Whole pieces between bars are compared. With "28|29" and level "29", "28" does not
        // match, three characters are dropped, and the rest "29" matches; no further bar ends the
        // loop.
        while (true) {
            const std::size_t bar = rest.find('|');
            if (rest.substr(0, bar) == api) isAdmobRestrictedAndroidVersion = true;
            if (bar == std::string_view::npos) break;
            rest.remove_prefix(bar + 1);
        }
    }
    admobAndroidRestrictStr = remote;
    return isAdmobRestrictedAndroidVersion;
}

// May still return null after asking for the start, as the advert is made only once the service
// reports that it is up.
RewardedAdvert* AdvertManager::RewardBasedVideo() {
    if (!rewardBasedVideo) {
        InitUnityAds();
        InitAdmob();
    }
    return rewardBasedVideo.get();
}

bool AdvertManager::FirstReady() {
    AdvertProvider* provider = AdvertProvider::Current();
    // The type is tested before the adapter, because RewardAdvertIsReady starts or loads the
    // service when it is not ready.
    return provider && provider->first && UsesFirst(CurrentAdType()) && unityAds.RewardAdvertIsReady();
}

bool AdvertManager::SecondReady() {
    AdvertProvider* provider = AdvertProvider::Current();
    if (!provider || !provider->second || !UsesSecond(CurrentAdType())) return false;
    RewardedAdvert* advert = RewardBasedVideo();
    return advert && advert->IsLoaded();
}

bool AdvertManager::AdvertIsReady(bool skipShowDelay) {
    try {
        if (!AdvertProvider::Current()) return false;
        if (!skipShowDelay && !CheckShowLastTime()) return false;
        const AdType type = CurrentAdType();
        if (type == AdType::UnityAds) return FirstReady();
        if (type == AdType::Admob) return SecondReady();
        const bool firstPreferred = type == AdType::UnityAds_Admob;
        if (firstPreferred ? FirstReady() : SecondReady()) {
            // MinValue means that no wait for the preferred service is running.
            mainAdLastRequest = engine::DateTime::MinValue();
            return true;
        }
        const engine::DateTime now = Singleton::CurrentDateTime();
        if (mainAdLastRequest == engine::DateTime::MinValue()) mainAdLastRequest = now;
        const double waited = (now - mainAdLastRequest).TotalSeconds();
        // The wait begins at the first poll that finds the preferred service not ready. With a
        // delay of 5, polls up to and including 5 s later answer false, and one at 5.1 s asks the
        // other service.
        if (waited <= Remote(&RemoteConfigManager::MainAdvertReadyDelay, 5)) return false;
        return firstPreferred ? SecondReady() : FirstReady();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("AdvertManager.AdvertIsReady() | {0}", error.what()));
        return false;
    }
}

void AdvertManager::ShowRewardedAdvert(ShowResultCallback callback, bool skipShowDelay) {
    try {
        if (!AdvertIsReady(skipShowDelay)) {
            InfoActionDialogController::ShowMessageStatic(NOT_READY_LABEL);
            return;
        }
        mainAdLastRequest = engine::DateTime::MinValue();
        switch (CurrentAdType()) {
            case AdType::UnityAds: ShowFirst(callback); break;
            case AdType::Admob: ShowSecond(callback); break;
            case AdType::UnityAds_Admob:
                // The preferred service gets another chance even if the other one made
                // AdvertIsReady true. The callback goes by reference and is moved only by a show
                // that goes ahead, so a refusal leaves it intact for the second try.
                if (!ShowFirst(callback)) ShowSecond(callback);
                break;
            case AdType::Admob_UnityAds:
                if (!ShowSecond(callback)) ShowFirst(callback);
                break;
        }
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("AdvertManager.ShowRewardedAdvert() | {0}", error.what()));
    }
}

bool AdvertManager::ShowFirst(ShowResultCallback& callback) {
    if (!FirstReady()) return false;
    currentRewartActionUnityAds = std::move(callback);
    MuteAudio();
    unityAds.ShowAdvert(RewardedAdvertName);
    return true;
}

bool AdvertManager::ShowSecond(ShowResultCallback& callback) {
    if (!SecondReady()) return false;
    currentRewartAction = std::move(callback);
    // The loaded advert is used up by this show, so a new load must be allowed again. The sound is
    // muted by the opening event here, not by this method.
    admobAdvertIsRequested = false;
    rewardBasedVideo->Show();
    return true;
}

void AdvertManager::DoRewardActionUnityAds(ShowResult result) {
    try {
        // Taken out before the call, so a second outcome for the same show finds the slot empty
        // and the callback runs once.
        if (ShowResultCallback callback = std::exchange(currentRewartActionUnityAds, {})) {
            callback(result);
            UnmuteAudio();
        }
        FirebaseController::LogEvent(REWARDED_FINISH_EVENT_NAME);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("AdvertManager.DoRewardActionUnityAds() | {0}", error.what()));
    }
}

void AdvertManager::MuteAudio() {
    if (!SettingManager::Instance().PlayBacktrack()) return;
    // A new mute restarts the tick count, giving the later advert its full time.
    audioMuteCounter = 0;
    // A second advert before the sound came back keeps the volume of before the first.
    if (!audioWasMuted) audioVolume = engine::AudioListener::Volume();
    audioWasMuted = true;
    engine::AudioListener::SetVolume(0.0f);
}

void AdvertManager::UnmuteAudio() {
    if (!audioWasMuted) return;
    audioMuteCounter = 0;
    audioWasMuted = false;
    // A remembered volume of 0 comes back as 1, so the game is not left silent.
    engine::AudioListener::SetVolume(audioVolume == 0.0f ? 1.0f : audioVolume);
}

void AdvertManager::ProcessTimer() {
    try {
        if (!audioWasMuted) return;
        // Covers an advert whose end is never reported; normally the outcome or close handler has
        // restored the sound earlier.
        if (++audioMuteCounter > AUDIO_UNMUTE_DELAY) UnmuteAudio();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("AdvertManager.ProcessTimer() | {0}", error.what()));
    }
}

// Starts the cool-down. ShowRewardedAdvert does not do this itself, so it is up to the caller.
void AdvertManager::SetAdvertLastTimeCurrent() {
    if (GameDataManager* gameData = GameDataManager::Instance()) gameData->advertLastTime = Singleton::CurrentDateTime();
}

void AdvertManager::ResetAdvertLastTime() {
    // MinValue puts the last advert far in the past, which ends the cool-down at once.
    if (GameDataManager* gameData = GameDataManager::Instance()) gameData->advertLastTime = engine::DateTime::MinValue();
}

std::string_view AdvertManager::WaitingLabel() {
    return AdvertProvider::Current() ? LOADING_LABEL : UNAVAILABLE_LABEL;
}

double AdvertManager::LastAdvertCountSec() {
    GameDataManager* gameData = GameDataManager::Instance();
    const engine::DateTime now = Singleton::CurrentDateTime();
    // Without game data the count runs from MinValue, so the cool-down is over.
    if (!gameData) return (now - engine::DateTime::MinValue()).TotalSeconds();
    // The clock was set back past the last advert: it becomes now, so the cool-down ends after its delay.
    if (gameData->advertLastTime > now) {
        DebugQuor::LogWarning("AdvertManager: the last advert lies in the future; it counts from now");
        gameData->advertLastTime = now;
    }
    return (now - gameData->advertLastTime).TotalSeconds();
}

bool AdvertManager::CheckShowLastTime() {
    return LastAdvertCountSec() >= Remote(&RemoteConfigManager::AdvertShowDelay, 15);
}

std::int32_t AdvertManager::ShowCountdownSec() {
    const double left = Remote(&RemoteConfigManager::AdvertShowDelay, 15) - LastAdvertCountSec();
    // Fractions are cut towards zero: a delay of 15 with 4.3 s gone gives 10, and with 20.5 s gone
    // gives -5. The clamp keeps the huge negative value of a MinValue last advert inside the int32
    // range.
    return static_cast<std::int32_t>(std::clamp(std::trunc(left), -1.0e9, 1.0e9));
}

std::string AdvertManager::ShowCountdownSecStr() { return std::to_string(ShowCountdownSec()); }
