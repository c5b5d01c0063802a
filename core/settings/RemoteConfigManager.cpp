#include "core/settings/RemoteConfigManager.h"

#include <fmt/format.h>

#include <cmath>
#include <exception>

#include "core/Singleton.h"
#include "core/settings/DeploymentSettings.h"
#include "core/settings/SettingManager.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"

namespace {

// Typed reads by the field's type, so the settings table drives the apply.
bool Read(const RemoteConfigService& service, std::string_view key, bool fallback) {
    return service.GetBool(key, fallback);
}
std::int32_t Read(const RemoteConfigService& service, std::string_view key, std::int32_t fallback) {
    return service.GetInt(key, fallback);
}
float Read(const RemoteConfigService& service, std::string_view key, float fallback) {
    return service.GetFloat(key, fallback);
}
std::string Read(const RemoteConfigService& service, std::string_view key, std::string_view fallback) {
    return service.GetString(key, fallback);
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
        if (!force && now - configLastUpdateDateTime < engine::TimeSpan::FromMinutes(CONFIG_UPDATE_INTERVAL_MIN))
            return;
        const std::string deviceId = SettingManager::DeviceUniqueIdentifier();
        service_.SetCustomUserID(deviceId);
        userAttributes.deviceId = deviceId;
        service_.FetchConfigs(userAttributes, appAttributes);
        configLastUpdateDateTime = now;
    } catch (const std::exception& error) {
        // UNWIRED: TarvDiagnostic.ILogError (under the same key)
        DebugQuor::LogError(fmt::format("REMOTECONFIG {0}", error.what()));
    }
}

void RemoteConfigManager::ApplyRemoteSettings(const RemoteConfigService::ConfigResponse& response) {
    switch (response.requestOrigin) {
        case RemoteConfigService::ConfigOrigin::Default:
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
#define JOINERY_APPLY_SETTING(type, key, property, initial) key##_ = Read(service_, #key, type(initial));
    JOINERY_REMOTE_SETTINGS(JOINERY_APPLY_SETTING)
#undef JOINERY_APPLY_SETTING
    const DeploymentSettings& deployment = DeploymentSettings::Current();
    serverNameURL_ = Read(service_, "serverNameURL", deployment.fallbackURL);
    timeServerUrlReserve_ = Read(service_, "timeServerUrlReserve", deployment.fallbackURL);
    amazonAppstoreUrl_ = Read(service_, "amazonAppstoreUrl", deployment.amazonAppstoreUrl);
    stockOldPriceProductId_ = Read(service_, "stockOldPriceProductId", std::string_view());
    wsChangeColorPrice_ = Read(service_, "wsChangeColorPrice", WS_CHANGE_COLOR_PRICE_DEFAULT);
    // UNWIRED: AdvertManager.Init (restarts the rewarded-video services under the new advertType)
    // UNWIRED: GameManager.SendException (a failure of it, as start-up step 30)
}

std::int32_t RemoteConfigManager::WSChangeColorPrice() const {
    // UNWIRED: StoryStateEduTrigger.IsStoryActiveEduTrigger (0 while StoryStateEduTrigger_WSChangeColor is active)
    return static_cast<std::int32_t>(std::nearbyint(static_cast<double>(wsChangeColorPrice_) * 10.0));
}
