#include "core/settings/DeploymentSettings.h"

#include <fmt/format.h>

#include <exception>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "core/utils/AssetFolder.h"
#include "core/utils/DebugQuor.h"
#include "engine/platform/AtomicFile.h"

namespace {

std::optional<DeploymentSettings>& CurrentSlot() {
    static std::optional<DeploymentSettings> settings;
    return settings;
}

void ReadText(const nlohmann::json& document, std::string_view key, std::string_view source, std::string& target) {
    const auto found = document.find(key);
    if (found == document.end()) return;
    if (found->is_string()) {
        target = found->get<std::string>();
    } else {
        DebugQuor::LogWarning(fmt::format("{0}: {1} must be a text; it stays empty", source, key));
    }
}

void ReadTimeout(const nlohmann::json& document, std::string_view key, std::string_view source,
                 std::chrono::milliseconds& target) {
    const auto found = document.find(key);
    if (found == document.end()) return;
    if (found->is_number_integer() && found->get<std::int64_t>() > 0) {
        target = std::chrono::milliseconds(found->get<std::int64_t>());
    } else {
        DebugQuor::LogWarning(fmt::format("{0}: {1} must be a whole number of milliseconds above 0; {2} stays", source,
                                          key, target.count()));
    }
}

}  // namespace

const DeploymentSettings& DeploymentSettings::Current() {
    if (!CurrentSlot()) Load(DefaultFile());
    return *CurrentSlot();
}

void DeploymentSettings::Load(const std::filesystem::path& file) {
    try {
        const std::optional<std::string> text = engine::AtomicFile::Read(file);
        if (!text) {
            DebugQuor::LogError(fmt::format("No deployment settings at {0}; online requests stay off", file.string()));
            Install({});
            return;
        }
        Install(Parse(*text, file.string()));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("Deployment settings {0} cannot be read: {1}", file.string(), error.what()));
        Install({});
    }
}

DeploymentSettings DeploymentSettings::Parse(std::string_view json, std::string_view source) {
    DeploymentSettings settings;
    const nlohmann::json document = nlohmann::json::parse(json, nullptr, false);
    if (!document.is_object()) {
        DebugQuor::LogError(fmt::format("{0} is not a JSON object; online requests stay off", source));
        return settings;
    }
    ReadText(document, "serverNameURL", source, settings.serverNameURL);
    ReadText(document, "timeServerUrlReserve", source, settings.timeServerUrlReserve);
    ReadText(document, "fallbackURL", source, settings.fallbackURL);
    ReadText(document, "amazonAppstoreUrl", source, settings.amazonAppstoreUrl);
    ReadText(document, "supportEmail", source, settings.supportEmail);
    ReadText(document, "orderFileUrl", source, settings.orderFileUrl);
    ReadTimeout(document, "connectTimeoutMs", source, settings.connectTimeout);
    ReadTimeout(document, "totalTimeoutMs", source, settings.totalTimeout);
    return settings;
}

void DeploymentSettings::Install(DeploymentSettings settings) { CurrentSlot() = std::move(settings); }

void DeploymentSettings::ResetStatics() { CurrentSlot().reset(); }

std::filesystem::path DeploymentSettings::DefaultFile() { return AssetFolder::File(DEFAULT_RESOURCE, ".json"); }
