/*
 * Holds the one process-wide object through which other code reaches the live saved game and the
 * shown workshop, along with static helpers for first-run detection, request addresses, support
 * mail and object sizes. The object is built on the first call of Instance(), while plain statics
 * sit in statics_; ResetStatics puts both back together. Where a manager, player state or
 * component is missing, the helpers fall back to a neutral value instead of throwing.
 */
#include "core/Singleton.h"

#include <algorithm>
#include <cctype>

#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/server/ServerAddress.h"
#include "core/server/ServerTimeManager.h"
#include "core/settings/DeploymentSettings.h"
#include "core/settings/RemoteConfigManager.h"
#include "core/utils/DebugQuor.h"
#include "engine/app/DesktopServices.h"
#include "engine/platform/SystemInfo.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/text/Text.h"
#include "engine/ui/Clipboard.h"
#include "engine/ui/RectTransform.h"
#include "factory/MachineItemRepository.h"
#include "factory/MaterialManager.h"
#include "personnel/HeadEmplDescription.h"

namespace {

constexpr std::size_t AndroidVersionIndex = 11;

void CollectWithTag(engine::GameObject& object, std::string_view tag, engine::GameObject*& last) {
    if (object.CompareTag(tag)) last = &object;
    for (engine::GameObject* child : object.Children()) CollectWithTag(*child, tag, last);
}

}  // namespace

Singleton::Statics Singleton::statics_;

Singleton& Singleton::Instance() {
    static Singleton instance;
    return instance;
}

// Assigns a new object over the old one, so references to the instance stay valid while its
// members, the held saved game among them, start afresh.
void Singleton::ResetStatics() {
    statics_ = Statics();
    Instance() = Singleton();
}

std::shared_ptr<MaterialManager> Singleton::NewMaterialManager() { return std::make_shared<MaterialManager>(); }

void Singleton::ClearAllCash() {
    MachineItemRepository::ClearResearchCash();
    HeadEmplDescription::ClearCash();
}

// Asking has a side effect: with no key yet it stores 1. Later calls keep answering true until
// SetIsFirstRunGame(false), which the start sequence calls in step 13.
bool Singleton::IsFirstRunGame() {
    if (engine::Preferences::HasKey(IS_FIRST_RUN_PREFS_NAME))
        return engine::Preferences::GetInt(IS_FIRST_RUN_PREFS_NAME) > 0;
    engine::Preferences::SetInt(IS_FIRST_RUN_PREFS_NAME, 1);
    return true;
}

void Singleton::SetIsFirstRunGame(bool value) { engine::Preferences::SetInt(IS_FIRST_RUN_PREFS_NAME, Bool2Int(value)); }

engine::DateTime Singleton::CurrentServerTime() {
    const ServerTimeManager* serverTime = ServerTimeManager::Instance();
    if (!serverTime) return engine::DateTime::MinValue();
    return serverTime->EstimatedServerTime();
}

// Caps experience at what GetExp4LvlUp() returns: with 100 there, 120 becomes 100 and 80 stays 80.
// Without a player state the value passes unchanged.
std::int32_t Singleton::MaxExp(std::int32_t exp) {
    const GameDataManager* gameData = Instance().gameDataManager.get();
    if (gameData == nullptr || !gameData->playerState) return exp;
    return std::min(exp, gameData->playerState->GetExp4LvlUp());
}

void Singleton::CopyToClipboard(const engine::Text& textComponent) {
    engine::Clipboard::Current().SetText(textComponent.GetText());
}

std::string Singleton::BuildRequestURL(std::string_view phpFileName) {
    // The remote configuration's address takes precedence; the deployment settings serve while
    // that manager is absent.
    const RemoteConfigManager* config = RemoteConfigManager::Instance();
    return ServerAddress::Join(config ? config->ServerNameURL() : DeploymentSettings::Current().serverNameURL,
                               phpFileName);
}

void Singleton::SendSupportEmail(std::string_view body) { engine::DesktopServices::OpenUrl(SupportEmailUrl(body)); }

// The subject is escaped here but the body is appended as given, so the caller has to pass it
// ready for a URL.
std::string Singleton::SupportEmailUrl(std::string_view body) {
    const std::string subject = LangManager::Translate("LBLY0286") + " " + GetPlatformName();
    return "mailto:" + DeploymentSettings::Current().supportEmail + "?subject=" + MyEscapeURL(subject) +
           "&body=" + std::string(body);
}

std::int32_t Singleton::GetAndroidVersion() {
    const std::string system = engine::SystemInfo::OperatingSystem();
    if (system.size() <= AndroidVersionIndex) return 0;
    // std::isdigit is undefined for negative values, which a plain char can hold, hence the cast.
    const auto c = static_cast<unsigned char>(system[AndroidVersionIndex]);
    return std::isdigit(c) ? c - '0' : 0;
}

// Counts the object's own scale but not its parents': a 100 by 50 rectangle at scale 2 gives 200
// by 100.
engine::Vector2 Singleton::GetRectTrasformSize(const engine::GameObject& object) {
    const engine::RectTransform* rect = engine::RectTransform::Of(object);
    if (!rect) return {};
    const engine::Vector2 size = rect->Size();
    const engine::Vector3 scale = object.GetTransform().LocalScale();
    return {size.x * scale.x, size.y * scale.y};
}

engine::Vector2 Singleton::GetSpriteSize(const engine::GameObject& object) {
    const auto* sprite = object.GetComponent<engine::SpriteRenderer>();
    if (!sprite) return {};
    const engine::Vector2 size = sprite->Size();
    const engine::Vector3 scale = object.GetTransform().LocalScale();
    return {size.x * scale.x, size.y * scale.y};
}

// The walk is depth-first and starts with the object itself; of several matches the last one
// visited is returned. No match gives null and a warning.
engine::GameObject* Singleton::FindChildWithTag(engine::GameObject& object, std::string_view tag) {
    engine::GameObject* last = nullptr;
    CollectWithTag(object, tag, last);
    if (!last) DebugQuor::LogWarning("Не найден дочерний компонент по тегу " + std::string(tag));
    return last;
}
