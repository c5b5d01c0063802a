/*
 * Carries the device's settings to and from one flat JSON object. For upload, ReadFromSetting
 * fills a record from the settings and ToJson writes it out. For download, UnpackSettingsJson
 * parses the text under limits, starts from a record of the present settings, lets the readers
 * overwrite the fields that are present and valid, and only then writes the whole record back.
 * Field names in ToJson and UnpackSettingsJson must match, or a setting stops travelling without
 * any error.
 */
#include "online/server/JsonObjectSettingsData.h"

#include <fmt/format.h>

#include <exception>
#include <nlohmann/json.hpp>
#include <optional>

#include "core/Singleton.h"
#include "core/settings/SettingManager.h"
#include "core/utils/DebugQuor.h"
#include "engine/json/BoundedJson.h"
#include "online/review/FeedbackController.h"

namespace {

using Json = nlohmann::json;

// Logs the field's name and the reason, not the refused value.
void Skip(std::string_view key, std::string_view why) {
    DebugQuor::LogWarning(fmt::format("JsonObjectSettingsData.UnpackSettingsJson() | {0} is skipped: {1}", key, why));
}

// Each reader leaves its target alone when the field is absent or refused.
void ReadBool(const Json& document, std::string_view key, bool& target) {
    const auto found = document.find(key);
    if (found == document.end()) return;
    if (found->is_boolean())
        target = found->get<bool>();
    else
        Skip(key, "not true or false");
}

// Accepts 0 to most, both included. With most = 2, a 2 is taken, while 3, -1, 1.0 and "1" are
// skipped. An unsigned number too big for int64 turns negative in the conversion and fails the
// first comparison. The narrowing to 32 bits is sound because most is itself 32-bit.
void ReadNumber(const Json& document, std::string_view key, std::int32_t most, std::int32_t& target) {
    const auto found = document.find(key);
    if (found == document.end()) return;
    if (found->is_number_integer() && found->get<std::int64_t>() >= 0 && found->get<std::int64_t>() <= most)
        target = static_cast<std::int32_t>(found->get<std::int64_t>());
    else
        Skip(key, fmt::format("not a whole number from 0 to {0}", most));
}

// Absent and refused both come back as nullopt; the log line for a refusal is already written, so
// callers need not tell them apart.
std::optional<std::string> ReadText(const Json& document, std::string_view key) {
    const auto found = document.find(key);
    if (found == document.end()) return std::nullopt;
    if (!found->is_string()) {
        Skip(key, "not a text");
        return std::nullopt;
    }
    std::string text = found->get<std::string>();
    // The size counts bytes: 32 two-byte letters make 64 and pass, 33 make 66 and are skipped.
    if (text.size() > JsonObjectSettingsData::MAX_TEXT_LENGTH) {
        Skip(key, fmt::format("longer than {0} characters", JsonObjectSettingsData::MAX_TEXT_LENGTH));
        return std::nullopt;
    }
    return text;
}

// An empty text is a valid one and does replace the target in the record.
void ReadText(const Json& document, std::string_view key, std::string& target) {
    if (std::optional<std::string> text = ReadText(document, key)) target = std::move(*text);
}

void ReadDateTime(const Json& document, std::string_view key, engine::DateTime& target) {
    const std::optional<std::string> text = ReadText(document, key);
    if (!text) return;
    const engine::DateTime read = SettingManager::Str2DateTime(*text, SettingManager::DATETIME_FORMAT_SECONDS);
    // MinValue is also what this check takes as the sign of a failed parse. The text is therefore
    // compared with MinValue's own written form: if they are equal it was a real value and is
    // kept, otherwise the field is skipped.
    if (read == engine::DateTime::MinValue() && *text != SettingManager::DateTime2Str(read, false))
        Skip(key, "not a date-time");
    else
        target = read;
}

}  // namespace

// Enumerations become plain numbers here and are cast back in WriteToSettings. A setting added to
// the record needs a line here, or an upload sends its default and an unpack writes that default
// over the device's value.
JsonObjectSettingsData JsonObjectSettingsData::ReadFromSetting() {
    SettingManager& settings = SettingManager::Instance();
    JsonObjectSettingsData record;
    record.feedbackState = static_cast<std::int32_t>(FeedbackController::State());
    record.appInstallDate = SettingManager::InstallDate();
    record.isFirstRunGame = Singleton::IsFirstRunGame();
    record.playBacktrack = settings.PlayBacktrack();
    record.playOtherSounds = settings.PlayOtherSounds();
    record.cloudSaveEnabled = settings.CloudSaveEnabled();
    record.getFreeCoinsWasShown = settings.GetFreeCoinsWasShown();
    record.gsForceAutoLogin = settings.ForceCanAutoLogin();
    record.gsLoginRequestState = static_cast<std::int32_t>(settings.GSLoginRequestState());
    record.gsLaterLastDT = SettingManager::GSLaterLastDT();
    record.ratingGuid = SettingManager::RatingGuid();
    record.ratingName = SettingManager::RatingName();
    record.ratingCountry = SettingManager::RatingCountry();
    return record;
}

// The casts to enumerations check nothing. They rely on the numbers coming either from the
// settings themselves or through ReadNumber with its upper bound.
void JsonObjectSettingsData::WriteToSettings() const {
    SettingManager& settings = SettingManager::Instance();
    FeedbackController::SetState(static_cast<FeedbackController::FeedbackState>(feedbackState));
    SettingManager::SetInstallDate(appInstallDate);
    Singleton::SetIsFirstRunGame(isFirstRunGame);
    settings.SetPlayBacktrack(playBacktrack);
    settings.SetPlayOtherSounds(playOtherSounds);
    settings.SetCloudSaveEnabled(cloudSaveEnabled);
    settings.SetGetFreeCoinsWasShown(getFreeCoinsWasShown);
    settings.SetForceCanAutoLogin(gsForceAutoLogin);
    settings.SetGSLoginRequestState(static_cast<SettingManager::GSLoginRequestStatus>(gsLoginRequestState));
    SettingManager::SetGSLaterLastDT(gsLaterLastDT);
    SettingManager::SetRatingGuid(ratingGuid);
    SettingManager::SetRatingName(ratingName);
    SettingManager::SetRatingCountry(ratingCountry);
}

// Every entry is a pair that starts with a text, which is what makes the library build an object
// and not an array. The default object sorts its keys, so the output is in alphabetical order.
// dump() throws on a text that is not valid UTF-8.
std::string JsonObjectSettingsData::ToJson() const {
    return Json{{"feedbackState", feedbackState},
                {"appInstallDate", appInstallDate},
                {"isFirstRunGame", isFirstRunGame},
                {"playBacktrack", playBacktrack},
                {"playOtherSounds", playOtherSounds},
                {"cloudSaveEnabled", cloudSaveEnabled},
                {"getFreeCoinsWasShown", getFreeCoinsWasShown},
                {"gsForceAutoLogin", gsForceAutoLogin},
                {"gsLoginRequestState", gsLoginRequestState},
                {"gsLaterLastDT", SettingManager::DateTime2Str(gsLaterLastDT, false)},
                {"ratingGuid", ratingGuid},
                {"ratingName", ratingName},
                {"ratingCountry", ratingCountry}}
        .dump();
}

void JsonObjectSettingsData::UnpackSettingsJson(std::string_view json) {
    try {
        // The record holds no nested values, so a depth of 1 is enough for it.
        const engine::JsonDocument parsed = engine::ParseJsonBounded(json, {.maxBytes = MAX_JSON_BYTES, .maxDepth = 1});
        if (!parsed.value || !parsed.value->is_object()) {
            DebugQuor::LogError(fmt::format("JsonObjectSettingsData.UnpackSettingsJson() | no settings record: {0}",
                                            parsed.value ? "not an object" : parsed.refusal));
            return;
        }
        const Json& document = *parsed.value;
        // What the record does not carry, or carries wrongly, stays as the device has it.
        JsonObjectSettingsData record = ReadFromSetting();
        // The keys are independent of each other, so a skipped one does not stop the rest. For
        // example, a feedbackState of 3 is above the limit of 2 and is skipped, and a good
        // playBacktrack after it still applies.
        ReadNumber(document, "feedbackState", MAX_FEEDBACK_STATE, record.feedbackState);
        ReadText(document, "appInstallDate", record.appInstallDate);
        ReadBool(document, "isFirstRunGame", record.isFirstRunGame);
        ReadBool(document, "playBacktrack", record.playBacktrack);
        ReadBool(document, "playOtherSounds", record.playOtherSounds);
        ReadBool(document, "cloudSaveEnabled", record.cloudSaveEnabled);
        ReadBool(document, "getFreeCoinsWasShown", record.getFreeCoinsWasShown);
        ReadBool(document, "gsForceAutoLogin", record.gsForceAutoLogin);
        ReadNumber(document, "gsLoginRequestState", MAX_LOGIN_REQUEST_STATE, record.gsLoginRequestState);
        ReadDateTime(document, "gsLaterLastDT", record.gsLaterLastDT);
        ReadText(document, "ratingGuid", record.ratingGuid);
        ReadText(document, "ratingName", record.ratingName);
        ReadNumber(document, "ratingCountry", MAX_RATING_COUNTRY, record.ratingCountry);
        // Comes after all the reading, so an exception while reading leaves the settings
        // untouched. All thirteen setters run even if the JSON carried a single good field; the
        // others get back the value just read from the device.
        record.WriteToSettings();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("JsonObjectSettingsData.UnpackSettingsJson() | {0}", error.what()));
    }
}
