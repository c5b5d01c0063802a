/*
 * Fetching and delivery are two steps: FetchConfigs reads the files at once and parks the result
 * in completed_, and Poll later moves it into config_ and raises the event. The typed getters look
 * only at config_, so they give the previous values until Poll has run. Each getter goes through
 * Find with its own type check, and the conversion happens only after that check has passed.
 */
#include "core/settings/RemoteConfigService.h"

#include <fmt/format.h>

#include <exception>
#include <limits>
#include <system_error>
#include <utility>

#include "core/utils/DebugQuor.h"
#include "engine/json/BoundedJson.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/BoundedFile.h"
#include "engine/prefs/DataFolder.h"

namespace {

using nlohmann::json;

std::filesystem::path CachePath() { return engine::DataFolder::Path() / RemoteConfigService::CACHE_FILE_NAME; }

constexpr engine::JsonLimits DocumentLimits{.maxBytes = RemoteConfigService::MAX_DOCUMENT_BYTES, .maxDepth = 16};

// The file as a JSON object; nothing when it is missing or (logged) refused or holds something else.
std::optional<json> ReadObject(const std::filesystem::path& file) {
    std::optional<std::string> text;
    try {
        text = engine::BoundedFile::Read(file, DocumentLimits.maxBytes);
    } catch (const std::system_error& error) {
        // Only the size refusal counts as having no document. Other read errors leave through Read
        // and FetchConfigs before completed_ is assigned, so a result still waiting there is kept.
        if (error.code() != std::errc::file_too_large) throw;
        DebugQuor::LogError(fmt::format("Remote configuration {0} is not used: {1}", file.string(), error.what()));
        return std::nullopt;
    }
    if (!text) return std::nullopt;
    engine::JsonDocument document = engine::ParseJsonBounded(*text, DocumentLimits);
    if (!document.value) {
        DebugQuor::LogError(
            fmt::format("Remote configuration {0} is not used: {1}", file.string(), document.refusal));
        return std::nullopt;
    }
    if (!document.value->is_object()) {
        DebugQuor::LogError(
            fmt::format("Remote configuration {0} is not a JSON object and is not used", file.string()));
        return std::nullopt;
    }
    if (document.duplicateCount > 0)
        DebugQuor::LogWarning(
            fmt::format("Remote configuration {0}: {1}", file.string(), document.DuplicateKeysText()));
    return std::move(*document.value);
}

// A failure is only logged because the values in hand still serve this run; the catch covers dump
// as well as the write.
void KeepCopy(const json& values) {
    try {
        engine::AtomicFile::Write(CachePath(), values.dump(2));
    } catch (const std::exception& error) {
        DebugQuor::LogWarning(fmt::format("The remote configuration is not kept for the next run: {0}", error.what()));
    }
}

bool IsBool(const json& value) { return value.is_boolean(); }
bool IsString(const json& value) { return value.is_string(); }

// The parser stores non-negative whole numbers as unsigned, so these are compared first:
// 18446744073709551615 read as int64 would become -1 and pass. 3000000000 is refused as too large,
// and 5.0 because it is a floating-point value.
bool IsInt32(const json& value) {
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max();
    if (!value.is_number_integer()) return false;
    const auto number = value.get<std::int64_t>();
    return number >= std::numeric_limits<std::int32_t>::min() && number <= std::numeric_limits<std::int32_t>::max();
}

}  // namespace

RemoteConfigService& RemoteConfigService::Instance() {
    if (!instance_) instance_ = std::make_unique<RemoteConfigService>();
    return *instance_;
}

// Destroys the service with its document override, user id and waiting result; references obtained
// from Instance earlier dangle afterwards.
void RemoteConfigService::ResetStatics() { instance_.reset(); }

// Our document serves every player alike, so the attributes of the request select nothing.
void RemoteConfigService::FetchConfigs(const UserAttributes& /*userAttributes*/,
                                       const AppAttributes& /*appAttributes*/) {
    // A second fetch before Poll replaces the waiting result, so the two raise one event.
    completed_ = Read();
}

// A refused document leaves the kept copy untouched, but an empty object {} is valid: it counts as
// Remote and overwrites the copy.
RemoteConfigService::Fetched RemoteConfigService::Read() const {
    if (std::optional<json> document = ReadObject(DocumentPath())) {
        KeepCopy(*document);
        return {ConfigOrigin::Remote, std::move(*document)};
    }
    if (std::optional<json> kept = ReadObject(CachePath())) return {ConfigOrigin::Cached, std::move(*kept)};
    return {ConfigOrigin::Default, json::object()};
}

void RemoteConfigService::Poll() {
    if (!completed_) return;
    Fetched fetched = std::move(*completed_);
    // Cleared before the event is raised, so a handler that fetches again leaves its new result
    // for the next Poll.
    completed_.reset();
    // The values are replaced whole, not merged: a key missing from the new set becomes absent.
    // Default keeps what an earlier fetch loaded.
    if (fetched.origin != ConfigOrigin::Default) config_ = std::move(fetched.values);
    FetchCompleted.Raise(ConfigResponse{fetched.origin});
}

std::filesystem::path RemoteConfigService::DocumentPath() const {
    // The override does not change the cache path, so its values also go into the shared copy.
    return documentOverride_ ? *documentOverride_ : engine::DataFolder::Path() / DOCUMENT_FILE_NAME;
}

// The pointer leads into config_ and holds only until Poll replaces it, so callers copy the value
// at once.
const json* RemoteConfigService::Find(std::string_view key, std::string_view expected,
                                      bool (*accepts)(const json&)) const {
    const auto found = config_.find(key);
    if (found == config_.end()) return nullptr;
    if (accepts(*found)) return &*found;
    DebugQuor::LogWarning(fmt::format("Remote setting {0} is a {1} ({2}), not a {3}; it is not used", key,
                                      found->type_name(), found->dump(), expected));
    return nullptr;
}

bool RemoteConfigService::GetBool(std::string_view key, bool fallback) const {
    const json* value = Find(key, "boolean", IsBool);
    return value ? value->get<bool>() : fallback;
}

std::int32_t RemoteConfigService::GetInt(std::string_view key, std::int32_t fallback) const {
    const json* value = Find(key, "32-bit whole number", IsInt32);
    return value ? static_cast<std::int32_t>(value->get<std::int64_t>()) : fallback;
}

float RemoteConfigService::GetFloat(std::string_view key, float fallback) const {
    const json* value = Find(key, "number within the float range", engine::IsJsonFloat);
    return value ? value->get<float>() : fallback;
}

// Looks at presence alone: for a key holding "5" in quotes this is true, while GetInt gives the
// fallback.
bool RemoteConfigService::Has(std::string_view key) const { return config_.contains(key); }

std::string RemoteConfigService::GetString(std::string_view key, std::string_view fallback) const {
    const json* value = Find(key, "string", IsString);
    return value ? value->get<std::string>() : std::string(fallback);
}
