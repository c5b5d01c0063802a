#include "core/Singleton.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

#include "core/DebugQuor.h"
#include "core/DeploymentSettings.h"
#include "core/GameDataManager.h"
#include "core/LangManager.h"
#include "core/LittleEndian.h"
#include "core/RemoteConfigManager.h"
#include "core/ServerAddress.h"
#include "core/ServerTimeManager.h"
#include "engine/app/DesktopServices.h"
#include "engine/platform/Md5.h"
#include "engine/platform/SystemInfo.h"
#include "engine/prefs/Preferences.h"
#include "engine/text/Text.h"
#include "engine/time/Clock.h"
#include "engine/ui/Clipboard.h"
#include "engine/ui/RectTransform.h"
#include "windows/UIManager.h"

namespace {

constexpr std::size_t ColorDigits = 8;
constexpr std::size_t AndroidVersionIndex = 11;

std::uint8_t HexByte(std::string_view text, std::size_t offset) {
    std::uint8_t value = 0;
    for (char digit : text.substr(offset, 2)) {
        const auto c = static_cast<unsigned char>(digit);
        if (!std::isxdigit(c)) throw std::invalid_argument(fmt::format("{} is not a hexadecimal colour", text));
        value = static_cast<std::uint8_t>(value * 16 + (std::isdigit(c) ? c - '0' : std::tolower(c) - 'a' + 10));
    }
    return value;
}

float Channel(std::string_view text, std::size_t index) { return HexByte(text, index * 2) / 255.0f; }

bool IsUnreservedInUrl(unsigned char c) { return std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~'; }

void CollectWithTag(engine::GameObject& object, std::string_view tag, engine::GameObject*& last) {
    if (object.CompareTag(tag)) last = &object;
    for (engine::GameObject* child : object.Children()) CollectWithTag(*child, tag, last);
}

}  // namespace

Singleton& Singleton::Instance() {
    static Singleton instance;
    return instance;
}

bool Singleton::IsFirstRunGame() {
    if (engine::Preferences::HasKey(IS_FIRST_RUN_PREFS_NAME))
        return engine::Preferences::GetInt(IS_FIRST_RUN_PREFS_NAME) > 0;
    engine::Preferences::SetInt(IS_FIRST_RUN_PREFS_NAME, 1);
    return true;
}

void Singleton::SetIsFirstRunGame(bool value) { engine::Preferences::SetInt(IS_FIRST_RUN_PREFS_NAME, Bool2Int(value)); }

std::string Singleton::Int2Str(std::int32_t value, bool amountDelimiter) {
    const std::string text = std::to_string(value);
    return amountDelimiter ? UIManager::AmountDelimiterStr(text) : text;
}

std::string Singleton::Float2StrInt(float value, bool amountDelimiter) {
    return Double2StrInt(static_cast<double>(value), amountDelimiter);
}

std::string Singleton::Double2StrInt(double value, bool amountDelimiter) {
    // Adding 0.0 turns a negative zero (from -0.4, say) into "0" rather than "-0".
    const std::string text = fmt::format("{:.0f}", std::nearbyint(value) + 0.0);
    return amountDelimiter ? UIManager::AmountDelimiterStr(text) : text;
}

std::string Singleton::Int2PercentStr(std::int32_t value) { return Int2Str(value, true) + "%"; }

engine::Bytes Singleton::Float2Byte(float value) { return LittleEndian::Write(value); }
float Singleton::Byte2Float(engine::ByteView bytes) { return LittleEndian::Read<float>(bytes); }
engine::Bytes Singleton::Int2Byte(std::int32_t value) { return Zorv::Core::CoreUtils::Int2Byte(value); }
std::int32_t Singleton::Byte2Int(engine::ByteView bytes) { return Zorv::Core::CoreUtils::Byte2Int(bytes); }
engine::Bytes Singleton::Long2Byte(std::int64_t value) { return LittleEndian::Write(value); }
std::int64_t Singleton::Byte2Long(engine::ByteView bytes) { return LittleEndian::Read<std::int64_t>(bytes); }
engine::Bytes Singleton::Double2Byte(double value) { return LittleEndian::Write(value); }
double Singleton::Byte2Double(engine::ByteView bytes) { return LittleEndian::Read<double>(bytes); }

engine::DateTime Singleton::CurrentDateTime() { return engine::Clock::Current().Now(); }

engine::DateTime Singleton::CurrentServerTime() {
    const ServerTimeManager* serverTime = ServerTimeManager::Instance();
    if (!serverTime) return engine::DateTime::MinValue();
    // Without a held time the sum is meaningless and could leave the date range.
    if (!serverTime->IsServerDateTimeInited()) return serverTime->ServerDateTime();
    return serverTime->ServerDateTime() + serverTime->CalcSpentTime();
}

engine::DateTime Singleton::CalcMidNightDateTime(engine::DateTime dateTime) { return dateTime.Date().AddDays(1); }

bool Singleton::CompareDayOfYear(engine::DateTime a, engine::DateTime b) { return a.Date() == b.Date(); }

std::int32_t Singleton::CheckMoreZeroValueInt(std::int32_t value) { return value <= 1 ? 1 : value; }

std::int32_t Singleton::MaxExp(std::int32_t exp) {
    const GameDataManager* gameData = Instance().gameDataManager.get();
    if (gameData == nullptr || !gameData->playerState) return exp;
    return std::min(exp, gameData->playerState->GetExp4LvlUp());
}

double Singleton::RoundToIncrement(double x, double m) { return std::nearbyint(x / m) * m; }

engine::Color Singleton::ParseHexStringColor(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.starts_with("0x")) text.remove_prefix(2);
    if (text.size() != ColorDigits) DebugQuor::LogWarning(fmt::format("{0} is not a valid color string.", text));
    if (text.size() < ColorDigits) throw std::invalid_argument(fmt::format("{} is too short for a colour", text));
    return {Channel(text, 0), Channel(text, 1), Channel(text, 2), Channel(text, 3)};
}

std::string Singleton::GetMd5Hash(std::string_view text) { return engine::Md5::HexLower(text); }

void Singleton::CopyToClipboard(const engine::Text& textComponent) {
    engine::Clipboard::Current().SetText(textComponent.GetText());
}

std::string Singleton::MyEscapeURL(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (char character : text) {
        const auto c = static_cast<unsigned char>(character);
        if (IsUnreservedInUrl(c)) {
            escaped.push_back(character);
        } else {
            escaped += fmt::format("%{:02X}", c);
        }
    }
    return escaped;
}

std::string Singleton::BuildRequestURL(std::string_view phpFileName) {
    const RemoteConfigManager* config = RemoteConfigManager::Instance();
    return ServerAddress::Join(config ? config->ServerNameURL() : DeploymentSettings::Current().serverNameURL,
                               phpFileName);
}

void Singleton::SendSupportEmail(std::string_view body) { engine::DesktopServices::OpenUrl(SupportEmailUrl(body)); }

std::string Singleton::SupportEmailUrl(std::string_view body) {
    const std::string subject = LangManager::Translate("LBLY0286") + " " + GetPlatformName();
    return "mailto:" + DeploymentSettings::Current().supportEmail + "?subject=" + MyEscapeURL(subject) +
           "&body=" + std::string(body);
}

std::int32_t Singleton::GetAndroidVersion() {
    const std::string system = engine::SystemInfo::OperatingSystem();
    if (system.size() <= AndroidVersionIndex) return 0;
    const auto c = static_cast<unsigned char>(system[AndroidVersionIndex]);
    return std::isdigit(c) ? c - '0' : 0;
}

engine::Vector2 Singleton::GetRectTrasformSize(const engine::GameObject& object) {
    const engine::RectTransform* rect = engine::RectTransform::Of(object);
    if (!rect) return {};
    const engine::Vector2 size = rect->Size();
    const engine::Vector3 scale = object.GetTransform().LocalScale();
    return {size.x * scale.x, size.y * scale.y};
}

engine::GameObject* Singleton::FindChildWithTag(engine::GameObject& object, std::string_view tag) {
    engine::GameObject* last = nullptr;
    CollectWithTag(object, tag, last);
    if (!last) DebugQuor::LogWarning("Не найден дочерний компонент по тегу " + std::string(tag));
    return last;
}
