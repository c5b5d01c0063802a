#pragma once
// The device settings that travel inside the cloud save, as one JSON object: the review-prompt state, the install
// date, the first-run flag, the sound switches, cloud save, the free-coins hint, the sign-in switches and the
// leaderboard identity. Enumerations are written as their numbers, the last Later time as "yyyy-MM-dd HH:mm:ss".
// A record from a server is outside input: it is read under the JSON bounds and applied field by field, and a field
// of the wrong type, outside its enumeration or longer than MAX_TEXT_LENGTH is skipped with a log line while the
// others apply. An empty leaderboard name or identity, or a country of 0, never erases a stored one.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/time/DateTime.h"

struct JsonObjectSettingsData {
    static constexpr std::size_t MAX_TEXT_LENGTH = 64;
    // The review-prompt states None, Later, Done; the sign-in request states None to Never; the leaderboard's
    // countries.
    static constexpr std::int32_t MAX_FEEDBACK_STATE = 2;
    static constexpr std::int32_t MAX_LOGIN_REQUEST_STATE = 4;
    static constexpr std::int32_t MAX_RATING_COUNTRY = 159;
    // Thirteen short fields; far more is no settings record.
    static constexpr std::size_t MAX_JSON_BYTES = 16 * 1024;

    std::int32_t feedbackState = 0;
    std::string appInstallDate;
    bool isFirstRunGame = false;
    bool playBacktrack = true;
    bool playOtherSounds = true;
    bool cloudSaveEnabled = false;
    bool getFreeCoinsWasShown = false;
    bool gsForceAutoLogin = false;
    std::int32_t gsLoginRequestState = 0;
    engine::DateTime gsLaterLastDT = engine::DateTime::MinValue();
    std::string ratingGuid;
    std::string ratingName;
    std::int32_t ratingCountry = 0;

    // The record of the device's settings now.
    static JsonObjectSettingsData ReadFromSetting();
    // The record's values into the device's settings, in the order the fields are listed (the install date before
    // the first-run flag, which decides whether it is kept; the music restarts or stops).
    void WriteToSettings() const;
    std::string ToJson() const;

    static std::string PackSettingsJson() { return ReadFromSetting().ToJson(); }
    // A text that is no JSON object within the bounds changes nothing (logged); otherwise every good field applies.
    static void UnpackSettingsJson(std::string_view json);
};
