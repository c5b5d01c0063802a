#pragma once
// The JSON replies of the game server's "user.php" and "cloud.php". Replies are outside input: each is read under
// the JSON bounds (the download of a whole save as large as a cloud-save string may be, the others within the API
// reply's cap), and a reply that is not such an object, holds a field of the wrong type, a number outside 32 bits or
// a date that does not parse is unreadable (nothing). A field the reply leaves out keeps the value written here.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/save/DataCompressor.h"
#include "core/save/GameDataFromStr.h"
#include "engine/net/HttpRequest.h"
#include "engine/time/DateTime.h"

struct JsonObjectServerResponse {
    static constexpr std::string_view OK_RESPONSE_CODE = "0";
    static constexpr std::string_view USER_NOT_FOUND_RESPONSE_CODE = "1";
    static constexpr std::string_view SAVE_NOT_ACTUAL_DATA_RESPONSE_CODE = "4";
    static constexpr std::string_view QUEUE_ERROR_RESPONSE_CODE = "5";
    static constexpr std::size_t MAX_REPLY_BYTES = engine::HttpRequest::ReplyLimit;

    std::string ResponseCode;

    bool IsOk() const { return ResponseCode == OK_RESPONSE_CODE; }
    bool UserNotFound() const { return ResponseCode == USER_NOT_FOUND_RESPONSE_CODE; }
    bool TrySaveNotActual() const { return ResponseCode == SAVE_NOT_ACTUAL_DATA_RESPONSE_CODE; }
    bool QueueError() const { return ResponseCode == QUEUE_ERROR_RESPONSE_CODE; }

    static std::optional<JsonObjectServerResponse> FromJson(std::string_view json);
};

struct JsonObjectSavedDataSummaryResponse : JsonObjectServerResponse {
    // "yyyy-MM-dd HH:mm:ss".
    static constexpr std::size_t DATE_TIME_LENGTH = 19;

    std::string Guid;
    std::int32_t Level = 0;
    std::int32_t Xp = 0;
    std::int32_t Currency1 = 0;
    std::int32_t Currency2 = 0;
    std::string LastSave;
    std::string ActualDate;
    bool AutoSave = false;
    // The settings record's JSON (JsonObjectSettingsData).
    std::string Settings;

    // The smallest date-time when the text is empty.
    engine::DateTime LastSaveDT() const;
    engine::DateTime ActualDateDT() const;
    // LastSave without its milliseconds.
    std::string LastSaveNoMiliseconds() const { return LastSave.substr(0, DATE_TIME_LENGTH); }
    // The settings record applied to the device; nothing when there is none.
    void SaveSettingsToPrefs() const;

    static std::optional<JsonObjectSavedDataSummaryResponse> FromJson(std::string_view json);
};

struct JsonObjectSavedDataAllResponse : JsonObjectSavedDataSummaryResponse {
    // A whole cloud-save string in Base64, with the JSON around it.
    static constexpr std::size_t MAX_DOWNLOAD_REPLY_BYTES =
        (DataCompressor::MAX_UNZIPPED_BYTES / 3 + 1) * 4 + engine::HttpRequest::ReplyLimit;

    std::string SavedData;
    std::string Compression = "0";

    bool IsCompressed() const { return Compression == "1"; }
    // The saved game and its match-3 part; throws, saying why, when the text holds no game that reads.
    GameDataFromStr RestoreGameDataManager() const;

    static std::optional<JsonObjectSavedDataAllResponse> FromJson(std::string_view json);
};

struct JsonObjectSavedDataGetFieldResponse : JsonObjectServerResponse {
    // The field's value.
    std::string Field;

    static std::optional<JsonObjectSavedDataGetFieldResponse> FromJson(std::string_view json);
};

// The own cloud account's reply.
struct JsonServerQuorCloud {
    std::int32_t ResponseCode = 0;
    std::string CloudId;

    static std::optional<JsonServerQuorCloud> FromJson(std::string_view json);
};
