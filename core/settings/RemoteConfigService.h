#pragma once
// Our remote-configuration service. A fetch reads a JSON document of settings (remote-config.json in the data folder,
// or the file the command line names) and keeps a copy of the last values read, so that a later run without the
// document still has them. The completion reports where the values came from and is raised on the main thread by
// Poll, so readers never see values change in the middle of a frame.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/object/Event.h"

class RemoteConfigService {
public:
    static constexpr std::string_view DOCUMENT_FILE_NAME = "remote-config.json";
    static constexpr std::string_view CACHE_FILE_NAME = "remote-config-cache.json";
    // A few hundred settings at most; a larger document (or kept copy) is refused, and so is one nested more than
    // 16 levels deep.
    static constexpr std::size_t MAX_DOCUMENT_BYTES = 256 * 1024;

    // Built-in defaults (nothing loaded), the copy from an earlier run, or values read by this fetch.
    enum class ConfigOrigin { Default, Cached, Remote };

    struct ConfigResponse {
        ConfigOrigin requestOrigin = ConfigOrigin::Default;
    };
    struct UserAttributes {
        std::string deviceId;
    };
    struct AppAttributes {};

    // The shared service, made on first use.
    static RemoteConfigService& Instance();
    // The next use makes a fresh shared service, as at start-up; ResetCoreState calls it once the components
    // holding the old one are gone.
    static void ResetStatics();

    // Another document instead of the one in the data folder; nullopt goes back to that one.
    void UseDocument(std::optional<std::filesystem::path> file) { documentOverride_ = std::move(file); }
    void SetCustomUserID(std::string userId) { customUserId_ = std::move(userId); }
    const std::string& CustomUserId() const { return customUserId_; }

    // Reads the document, or the kept copy when there is no readable document; FetchCompleted follows at the next
    // Poll. A document that is not a JSON object, or is too large or too deep, is logged and counts as none; so is
    // a key given twice (the last counts). Throws when the data folder or an existing file cannot be read.
    void FetchConfigs(const UserAttributes& userAttributes, const AppAttributes& appAttributes);
    // Raises FetchCompleted for a finished fetch, once; the values of a cached or fresh fetch become the current
    // configuration just before. Main thread.
    void Poll();
    engine::Event<const ConfigResponse&> FetchCompleted;

    // Typed reads of the current configuration. An absent key gives the fallback; so does a value of another type,
    // which is logged. Float keys accept whole numbers, but no number beyond the float's range.
    bool Has(std::string_view key) const;
    bool GetBool(std::string_view key, bool fallback) const;
    std::int32_t GetInt(std::string_view key, std::int32_t fallback) const;
    float GetFloat(std::string_view key, float fallback) const;
    std::string GetString(std::string_view key, std::string_view fallback) const;

private:
    struct Fetched {
        ConfigOrigin origin;
        nlohmann::json values;
    };

    std::filesystem::path DocumentPath() const;
    Fetched Read() const;
    // The value under the key when it passes `accepts`; nullptr when absent or (logged) of another type.
    const nlohmann::json* Find(std::string_view key, std::string_view expected,
                               bool (*accepts)(const nlohmann::json&)) const;

    std::optional<std::filesystem::path> documentOverride_;
    std::string customUserId_;
    nlohmann::json config_ = nlohmann::json::object();
    std::optional<Fetched> completed_;

    static inline std::unique_ptr<RemoteConfigService> instance_;
};
