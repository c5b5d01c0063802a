#pragma once
// What differs between one deployment of the game and another: the server base addresses on creation and their
// common fallback, the store link, the support mail address, the two outside pages of the settings window, request
// time-outs, the product-table address and the leaderboards' signing salt.
// Read from a JSON file of the assets (or the one the command line names). Nothing is built in: an empty base
// address keeps the online requests off.
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/net/HttpClient.h"

struct DeploymentSettings {
    // Under the asset folder.
    static constexpr std::string_view DEFAULT_RESOURCE = "config/deployment";
    // A handful of addresses and numbers; a larger file is refused.
    static constexpr std::size_t MAX_FILE_BYTES = 64 * 1024;

    // Base of every request to the game server, ending with "/".
    std::string serverNameURL;
    // Base of the server-time request on the reserve server.
    std::string timeServerUrlReserve;
    // What both base addresses become when an applied remote configuration lacks them.
    std::string fallbackURL;
    // The store page of the Amazon build.
    std::string amazonAppstoreUrl;
    // The game's page in the store it is sold through, where a good rating sends the player; empty keeps the
    // rate-us question off.
    std::string storePageUrl;
    std::string supportEmail;
    // The game's community page and its makers' website; the settings window shows a link only to one that is set.
    std::string socialPageUrl;
    std::string webSiteUrl;
    // The product table to download.
    std::string orderFileUrl;
    // The salt that signs leaderboard requests, shared with the server: exactly RATING_KEY_LEN printable ASCII
    // characters (no blank), anything else refused. Empty keeps the leaderboards off. It is no protection (anyone
    // with the game can read it) and is never logged.
    static constexpr std::size_t RATING_KEY_LEN = 11;
    std::string ratingKey;
    bool LeaderboardsOn() const { return !ratingKey.empty(); }
    static bool IsRatingKey(std::string_view key);
    // A request waits no longer than this however the file sets its time-outs: a longer wait is no time-out.
    static constexpr std::chrono::milliseconds MAX_TIMEOUT{10 * 60'000};
    std::chrono::milliseconds connectTimeout{10'000};
    std::chrono::milliseconds totalTimeout{30'000};

    engine::HttpClientOptions RequestOptions() const { return {connectTimeout, totalTimeout}; }

    // The settings in force: the last loaded or installed, else those of the default file on first use.
    static const DeploymentSettings& Current();
    // A file that is missing, not a JSON object, larger than MAX_FILE_BYTES or nested too deep leaves every setting
    // at its default; a value of the wrong type or a time-out that is not a positive whole number keeps that
    // setting's default. Each is logged, and so is a key given twice (the last counts).
    static void Load(const std::filesystem::path& file);
    static DeploymentSettings Parse(std::string_view json, std::string_view source);
    static void Install(DeploymentSettings settings);
    static std::filesystem::path DefaultFile();
    // Nothing loaded, so the next Current() reads the default file, as at start-up; ResetCoreState calls it.
    static void ResetStatics();
};
