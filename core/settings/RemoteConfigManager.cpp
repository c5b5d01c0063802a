/*
 * Keeps the game's remotely set values and refreshes them through RemoteConfigService. The
 * constructor seeds the addresses from the deployment settings, Start subscribes and asks for a
 * first fetch, Update polls the service, and a finished fetch comes back through
 * ApplyRemoteSettings to DoApplySettings. There each field is rewritten from the service, with a
 * fallback for a key that is absent. The subscription captures this object, so it has to be undone
 * in OnDestroy.
 */
#include "core/settings/RemoteConfigManager.h"

#include <fmt/format.h>

#include <cmath>
#include <exception>

#include "core/Singleton.h"
#include "core/settings/DeploymentSettings.h"
#include "core/settings/RemoteSettingRange.h"
#include "core/settings/SettingManager.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "economy/advert/AdvertManager.h"
#include "online/diagnostics/TarvDiagnostic.h"
#include "story/StoryStateEduTrigger_WSChangeColor.h"

namespace {

// The two Read overloads let ApplyNumber pick the service call from the type of the fallback.
std::int32_t Read(const RemoteConfigService& service, std::string_view key, std::int32_t fallback) {
    return service.GetInt(key, fallback);
}
float Read(const RemoteConfigService& service, std::string_view key, float fallback) {
    return service.GetFloat(key, fallback);
}

// An absent key gives the value on creation. A number that is refused, being of another type, beyond its type or
// outside its range, leaves the previous value, so a bad document cannot undo a good one read before.
template <class T>
T ApplyNumber(const RemoteConfigService& service, std::string_view key, T initial, T previous) {
    if (!service.Has(key)) return initial;
    // The previous value is the fallback here, since absence was dealt with above: what the
    // service refuses to read comes back as the previous value.
    const T fetched = Read(service, key, previous);
    const RemoteSettingRange* range = RemoteSettingRange::Of(key);
    // A key without a range entry takes any number read. For a range of 1 to 10, an initial value
    // of 3 and a previous value of 5, a fetched 50 leaves 5, a fetched 8 gives 8 and an absent key
    // gives 3.
    if (range == nullptr || range->Contains(fetched)) return fetched;
    DebugQuor::LogWarning(fmt::format("Remote setting {0} is {1}, but it must be {2}; it stays {3}", key, fetched,
                                      range->Text(), previous));
    return previous;
}

// Applies by the field's type, so the settings table drives the apply.
bool Apply(const RemoteConfigService& service, std::string_view key, bool initial, bool /*previous*/) {
    // Booleans and texts have no range to break, so their fallback is the value on creation and
    // the previous one is ignored.
    return service.GetBool(key, initial);
}
std::string Apply(const RemoteConfigService& service, std::string_view key, const std::string& initial,
                  const std::string& /*previous*/) {
    return service.GetString(key, initial);
}
std::int32_t Apply(const RemoteConfigService& service, std::string_view key, std::int32_t initial,
                   std::int32_t previous) {
    return ApplyNumber(service, key, initial, previous);
}
float Apply(const RemoteConfigService& service, std::string_view key, float initial, float previous) {
    return ApplyNumber(service, key, initial, previous);
}

}  // namespace

RemoteConfigManager::RemoteConfigManager() : RemoteConfigManager(RemoteConfigService::Instance()) {}

RemoteConfigManager::RemoteConfigManager(RemoteConfigService& service) : service_(service) {
    const DeploymentSettings& deployment = DeploymentSettings::Current();
    serverNameURL_ = deployment.serverNameURL;
    timeServerUrlReserve_ = deployment.timeServerUrlReserve;
    amazonAppstoreUrl_ = deployment.amazonAppstoreUrl;
}

RemoteConfigManager* RemoteConfigManager::Instance() { return SceneService<RemoteConfigManager>::Find(); }

void RemoteConfigManager::Start() {
    // Subscribing comes before the first UpdateConfig, so that a fetch completed early still finds
    // its listener.
    fetchCompleted_ = service_.FetchCompleted.Subscribe(
        [this](const RemoteConfigService::ConfigResponse& response) { ApplyRemoteSettings(response); });
    UpdateConfig(true);
}

// The service completes its fetches on the main thread, here.
void RemoteConfigManager::Update() { service_.Poll(); }

void RemoteConfigManager::OnDestroy() { service_.FetchCompleted.Unsubscribe(fetchCompleted_); }

void RemoteConfigManager::UpdateConfig(bool force) {
    try {
        const engine::DateTime now = Singleton::CurrentDateTime();
        // The forced call from Start skips this test; other calls within
        // CONFIG_UPDATE_INTERVAL_MIN minutes of the last request do nothing.
        if (!force && now - configLastUpdateDateTime < engine::TimeSpan::FromMinutes(CONFIG_UPDATE_INTERVAL_MIN))
            return;
        const std::string deviceId = SettingManager::DeviceUniqueIdentifier();
        service_.SetCustomUserID(deviceId);
        userAttributes.deviceId = deviceId;
        service_.FetchConfigs(userAttributes, appAttributes);
        // Noted after FetchConfigs has returned, so an exception leaves the old time in place and
        // the failed try does not hold back the next one.
        configLastUpdateDateTime = now;
    } catch (const std::exception& error) {
        TarvDiagnostic::ILogError("REMOTECONFIG", error.what());
        DebugQuor::LogError(fmt::format("REMOTECONFIG {0}", error.what()));
    }
}

void RemoteConfigManager::ApplyRemoteSettings(const RemoteConfigService::ConfigResponse& response) {
    switch (response.requestOrigin) {
        case RemoteConfigService::ConfigOrigin::Default:
            // Nothing is applied in this case: the fields keep the values they have, and
            // AdvertManager is not started from here.
            DebugQuor::Log("No settings loaded this session; using default values.");
            break;
        case RemoteConfigService::ConfigOrigin::Cached:
            DebugQuor::Log("No settings loaded this session; using cached values from a previous session.");
            DoApplySettings();
            break;
        case RemoteConfigService::ConfigOrigin::Remote:
            DebugQuor::Log("New settings loaded this session; update values accordingly.");
            DoApplySettings();
            break;
    }
}

void RemoteConfigManager::DoApplySettings() {
// For a table entry with the key abc this becomes abc_ = Apply(service_, "abc", type(initial),
// abc_). The conversion to the entry's type selects the Apply overload, so a new entry needs a
// type that one of them takes.
#define JOINERY_APPLY_SETTING(type, key, property, initial) key##_ = Apply(service_, #key, type(initial), key##_);
    JOINERY_REMOTE_SETTINGS(JOINERY_APPLY_SETTING)
#undef JOINERY_APPLY_SETTING
    const DeploymentSettings& deployment = DeploymentSettings::Current();
    // The addresses are set outside the table because their fallbacks come from the deployment
    // settings at run time, not from a fixed initial value.
    serverNameURL_ = service_.GetString("serverNameURL", deployment.fallbackURL);
    timeServerUrlReserve_ = service_.GetString("timeServerUrlReserve", deployment.fallbackURL);
    amazonAppstoreUrl_ = service_.GetString("amazonAppstoreUrl", deployment.amazonAppstoreUrl);
    stockOldPriceProductId_ = service_.GetString("stockOldPriceProductId", std::string_view());
    wsChangeColorPrice_ = Apply(service_, "wsChangeColorPrice", WS_CHANGE_COLOR_PRICE_DEFAULT, wsChangeColorPrice_);
    // The rewarded-video services start under the advertType just applied.
    AdvertManager::Instance().Init();
}

std::int32_t RemoteConfigManager::WSChangeColorPrice() const {
    // The repaint lesson's repaint is free.
    if (StoryStateEduTrigger::IsStoryActiveEduTrigger(StoryStateType::Of<StoryStateEduTrigger_WSChangeColor>())) return 0;
    // Rounding guards against float error: 0.7 held as a float is about 0.69999999, and ten times
    // that would be cut to 6 by the cast alone, while nearbyint gives 7. In the default rounding
    // mode halves go to the even number, so 0.25 gives 2.
    return static_cast<std::int32_t>(std::nearbyint(static_cast<double>(wsChangeColorPrice_) * 10.0));
}
