/*
 * Turns the deployment's JSON file into one settings object held in a static slot. Current fills
 * the slot on first use, Load reads a file and passes its text to Parse, and Install replaces the
 * slot as a whole, so nothing of earlier settings is mixed into new ones. Parse starts from the
 * defaults and lets the Read helpers overwrite single fields, so one bad value does not spoil the
 * others.
 */
#include "core/settings/DeploymentSettings.h"

#include <fmt/format.h>

#include <exception>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "core/utils/AssetFolder.h"
#include "core/utils/DebugQuor.h"
#include "engine/json/BoundedJson.h"
#include "engine/platform/BoundedFile.h"

namespace {

// The optional tells "nothing loaded yet" from "loaded, but all defaults"; without it a missing
// file would be read again at every Current().
std::optional<DeploymentSettings>& CurrentSlot() {
    static std::optional<DeploymentSettings> settings;
    return settings;
}

// An absent key is passed over in silence; a value of another type is logged. The target is
// untouched in both cases.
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
    const std::int64_t most = DeploymentSettings::MAX_TIMEOUT.count();
    // The type test comes first because get would convert a fraction: 1.5 must be refused, not
    // read as 1. With the limit of 600000, the values 1 and 600000 pass, while 0 and 600001 keep
    // the old time-out.
    if (found->is_number_integer() && found->get<std::int64_t>() > 0 && found->get<std::int64_t>() <= most) {
        target = std::chrono::milliseconds(found->get<std::int64_t>());
    } else {
        DebugQuor::LogWarning(fmt::format("{0}: {1} must be a whole number of milliseconds from 1 to {2}; {3} stays",
                                          source, key, most, target.count()));
    }
}

void ReadRatingKey(const nlohmann::json& document, std::string_view source, std::string& target) {
    // The text goes into a local first, so a key that breaks the rule does not reach the settings,
    // where any non-empty value turns the leaderboards on.
    std::string key;
    ReadText(document, "ratingKey", source, key);
    if (key.empty()) return;
    // The refusal names the rule only: the text may be the salt with one character wrong.
    if (!DeploymentSettings::IsRatingKey(key)) {
        DebugQuor::LogError(fmt::format("{0}: ratingKey must be {1} printable ASCII characters; leaderboards stay off",
                                        source, DeploymentSettings::RATING_KEY_LEN));
        return;
    }
    target = std::move(key);
}

}  // namespace

bool DeploymentSettings::IsRatingKey(std::string_view key) {
    if (key.size() != RATING_KEY_LEN) return false;
    for (const char c : key) {
        // The bounds are 0x21 and 0x7E, which leaves out the blank and DEL. Bytes from 0x80 up
        // fail too: they are negative where char is signed and above '~' where it is not.
        if (c < '!' || c > '~') return false;
    }
    return true;
}

const DeploymentSettings& DeploymentSettings::Current() {
    // Load ends in Install on its failure paths too, so the slot is filled when it is
    // dereferenced. The reference points into the slot: a later Install changes what it shows and
    // ResetStatics ends its life, so copy what must last.
    if (!CurrentSlot()) Load(DefaultFile());
    return *CurrentSlot();
}

void DeploymentSettings::Load(const std::filesystem::path& file) {
    try {
        const std::optional<std::string> text = engine::BoundedFile::Read(file, MAX_FILE_BYTES);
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
    // The limit is applied here as well because Parse can be called with text that did not come
    // through Load.
    const engine::JsonDocument parsed = engine::ParseJsonBounded(json, {.maxBytes = MAX_FILE_BYTES});
    if (!parsed.value) {
        DebugQuor::LogError(fmt::format("{0} is not a JSON object within the bounds ({1}); online requests stay off",
                                        source, parsed.refusal));
        return settings;
    }
    const nlohmann::json& document = *parsed.value;
    if (!document.is_object()) {
        DebugQuor::LogError(fmt::format("{0} is not a JSON object; online requests stay off", source));
        return settings;
    }
    if (parsed.duplicateCount > 0) DebugQuor::LogWarning(fmt::format("{0}: {1}", source, parsed.DuplicateKeysText()));
    ReadText(document, "serverNameURL", source, settings.serverNameURL);
    ReadText(document, "timeServerUrlReserve", source, settings.timeServerUrlReserve);
    ReadText(document, "fallbackURL", source, settings.fallbackURL);
    ReadText(document, "amazonAppstoreUrl", source, settings.amazonAppstoreUrl);
    ReadText(document, "storePageUrl", source, settings.storePageUrl);
    ReadText(document, "supportEmail", source, settings.supportEmail);
    ReadText(document, "socialPageUrl", source, settings.socialPageUrl);
    ReadText(document, "webSiteUrl", source, settings.webSiteUrl);
    ReadText(document, "orderFileUrl", source, settings.orderFileUrl);
    ReadRatingKey(document, source, settings.ratingKey);
    ReadTimeout(document, "connectTimeoutMs", source, settings.connectTimeout);
    ReadTimeout(document, "totalTimeoutMs", source, settings.totalTimeout);
    return settings;
}

void DeploymentSettings::Install(DeploymentSettings settings) { CurrentSlot() = std::move(settings); }

void DeploymentSettings::ResetStatics() { CurrentSlot().reset(); }

std::filesystem::path DeploymentSettings::DefaultFile() { return AssetFolder::File(DEFAULT_RESOURCE, ".json"); }
