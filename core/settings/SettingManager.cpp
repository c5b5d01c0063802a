/*
 * Puts each device setting behind a typed getter and setter over one entry in Preferences. The
 * boolean getters of the header end in ReadBool and their setters in the two-argument
 * BoolPrefValue, while the rating setters first pass a check that keeps a blank value from
 * replacing a stored one. The only value held in memory is ratingGuidTmp, so NewRatingGuidTmp has
 * to run before SaveRatingGuidTmp. Dates are stored as text: DateTime2Str writes it and
 * Str2DateTime reads it back, with the smallest date-time standing for absent or unreadable text.
 */
#include "core/settings/SettingManager.h"

#include <fmt/format.h>

#include <exception>
#include <optional>

#include "core/Singleton.h"
#include "core/sound/SoundManager.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/Guid.h"
#include "engine/prefs/Preferences.h"
#include "engine/time/DateTimeFormat.h"

namespace {

// The length of "yyyy-MM-dd": 4 + 1 + 2 + 1 + 2.
constexpr std::size_t DatePartLength = 10;
constexpr int MaxPaddingZeros = 1001;

using engine::Preferences;

}  // namespace

SettingManager& SettingManager::Instance() {
    static SettingManager instance;
    return instance;
}

void SettingManager::SetPlayBacktrack(bool value) {
    // Stored before the music is told, because InitBacktrackSound reads the setting back from the
    // store. With no sound manager in the scene the stored value waits for SoundManager::Start.
    BoolPrefValue(PLAYER_PREF_BACKTRACK, value);
    // The music follows the switch at once.
    if (SoundManager* sound = SoundManager::Instance(false)) sound->InitBacktrackSound();
}

SettingManager::GSLoginRequestStatus SettingManager::GSLoginRequestState() {
    if (!Preferences::HasKey(PLAYERPREFS_KEY_LOGIN_REQUEST_STATUS)) SetGSLoginRequestState(GSLoginRequestStatus::Wait);
    return static_cast<GSLoginRequestStatus>(Preferences::GetInt(PLAYERPREFS_KEY_LOGIN_REQUEST_STATUS));
}

void SettingManager::SetGSLoginRequestState(GSLoginRequestStatus value) {
    // The enum's numbers are what the store holds, so renumbering GSLoginRequestStatus would
    // change the meaning of entries already written.
    Preferences::SetInt(PLAYERPREFS_KEY_LOGIN_REQUEST_STATUS, static_cast<std::int32_t>(value));
}

engine::DateTime SettingManager::GSLaterLastDT() {
    return Str2DateTime(Preferences::GetString(PLAYERPREFS_KEY_LOGIN_REQUEST_LAST_DT), DATETIME_FORMAT_SECONDS);
}

void SettingManager::SetGSLaterLastDT(engine::DateTime value) {
    // Without milliseconds the text has 19 characters, the length of the format GSLaterLastDT
    // reads with.
    Preferences::SetString(PLAYERPREFS_KEY_LOGIN_REQUEST_LAST_DT, DateTime2Str(value, false));
}

std::int32_t SettingManager::CurrentLanguage() {
    return Preferences::GetInt(PLAYERPREFS_KEY_CURRENT_LANGUAGE, NO_LANGUAGE);
}

void SettingManager::SetCurrentLanguage(std::int32_t value) {
    Preferences::SetInt(PLAYERPREFS_KEY_CURRENT_LANGUAGE, value);
}

std::string SettingManager::RatingGuid() { return Preferences::GetString(PLAYERPREFS_KEY_RATING_GUID); }

void SettingManager::SetRatingGuid(std::string_view value) { SetRatingText(PLAYERPREFS_KEY_RATING_GUID, value); }

std::string SettingManager::RatingName() { return Preferences::GetString(PLAYERPREFS_KEY_RATING_NAME); }

void SettingManager::SetRatingName(std::string_view value) { SetRatingText(PLAYERPREFS_KEY_RATING_NAME, value); }

std::int32_t SettingManager::RatingCountry() { return Preferences::GetInt(PLAYERPREFS_KEY_RATING_COUNTRY); }

void SettingManager::SetRatingCountry(std::int32_t value) {
    if (NeedUpdateRatingPrefsInt(value, PLAYERPREFS_KEY_RATING_COUNTRY))
        Preferences::SetInt(PLAYERPREFS_KEY_RATING_COUNTRY, value);
}

void SettingManager::SetRatingText(std::string_view key, std::string_view value) {
    if (NeedUpdateRatingPrefsStr(value, key)) Preferences::SetString(key, value);
}

bool SettingManager::NeedUpdateRatingPrefsStr(std::string_view value, std::string_view key) {
    // With "abc" stored, "" is turned down and "xyz" accepted; with nothing stored, even "" goes
    // through and does no harm.
    return !value.empty() || Preferences::GetString(key).empty();
}

bool SettingManager::NeedUpdateRatingPrefsInt(std::int32_t value, std::string_view key) {
    // A 0 is turned down only over a stored non-zero country: with 7 stored the 7 stays, with no
    // entry the 0 is written and creates one.
    return value != 0 || !Preferences::HasKey(key) || Preferences::GetInt(key) == 0;
}

std::string SettingManager::NewRatingGuidTmp() {
    // Every call starts over from the store. Two calls with no SaveRatingGuidTmp between them
    // therefore prepare two different GUIDs while none is stored, and the second is the one that
    // gets saved.
    ratingGuidTmp = RatingGuid();
    // A new GUID is never empty, so the device identifier is never needed as a last resort.
    if (ratingGuidTmp.empty()) ratingGuidTmp = Guid::NewGuid();
    return ratingGuidTmp;
}

void SettingManager::SaveRatingGuidTmp() {
    try {
        // A stored identity wins over the prepared one. A failure is only logged, so the caller
        // can't tell from the return that nothing was saved.
        if (RatingGuid().empty()) Preferences::SetString(PLAYERPREFS_KEY_RATING_GUID, ratingGuidTmp);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("SaveRatingGuidTmp | {0}", error.what()));
    }
}

std::string SettingManager::InstallDate() { return Preferences::GetString(PLAYER_PREF_INSTALL_DATE); }

void SettingManager::SetInstallDate(std::string_view value) {
    // Within the first run a later call overwrites an earlier one; after it, calls are ignored
    // without a log line.
    if (Singleton::IsFirstRunGame()) Preferences::SetString(PLAYER_PREF_INSTALL_DATE, value);
}

std::string SettingManager::InstallDateShort() {
    const std::string date = InstallDate();
    // "2021-03-07 09:05:01" gives "2021-03-07"; an absent date stays empty.
    return date.size() <= DatePartLength ? date : date.substr(0, DatePartLength);
}

engine::DateTime SettingManager::InstallDateDT() { return Str2DateTime(InstallDate(), DATETIME_FORMAT_SECONDS); }

std::string SettingManager::ApplDataPath() {
    if (!Preferences::HasKey(PLAYER_PREF_APPLDATAPATH)) Preferences::SetString(PLAYER_PREF_APPLDATAPATH, "");
    return Preferences::GetString(PLAYER_PREF_APPLDATAPATH);
}

void SettingManager::SetApplDataPath(std::optional<std::string_view> value) {
    // An empty text counts as a value and is stored; only nullopt is skipped.
    if (value) Preferences::SetString(PLAYER_PREF_APPLDATAPATH, *value);
}

std::string SettingManager::DeviceUniqueIdentifier() {
    std::string id = Preferences::GetString(PLAYERPREFS_KEY_DEVICE_ID);
    if (id.empty()) {
        id = Guid::NewHex();
        // Stored before it is returned, so the next call finds the same identifier. Removing the
        // entry gives the device a new one.
        Preferences::SetString(PLAYERPREFS_KEY_DEVICE_ID, id);
    }
    return id;
}

bool SettingManager::BoolPrefValue(std::string_view name) { return ReadBool(name, true); }

bool SettingManager::BoolPrefValueDefaultFalse(std::string_view name) { return ReadBool(name, false); }

bool SettingManager::BoolPrefValue(std::string_view name, bool value) {
    Preferences::SetInt(name, Singleton::Bool2Int(value));
    return value;
}

bool SettingManager::ReadBool(std::string_view name, bool whenAbsent) {
    // The default becomes a real entry on the first read. Changing a default in code later has no
    // effect on devices that have already read that setting.
    if (!Preferences::HasKey(name)) Preferences::SetInt(name, Singleton::Bool2Int(whenAbsent));
    return Preferences::GetInt(name) != 0;
}

bool SettingManager::PlayOtherSoundsStatic() {
    try {
        return Instance().PlayOtherSounds();
    } catch (const std::exception&) {
        return false;
    }
}

std::string SettingManager::DateTime2Str(engine::DateTime dateTime, bool millisecond) {
    const auto padded = [](int value, std::size_t width) { return StrAddZero(std::to_string(value), width); };
    // Each part is padded to a fixed width, year 987 becoming "0987", so the text keeps the length
    // Str2DateTime compares with its formats.
    std::string text = fmt::format("{0}-{1}-{2} {3}:{4}:{5}", padded(dateTime.Year(), 4), padded(dateTime.Month(), 2),
                                   padded(dateTime.Day(), 2), padded(dateTime.Hour(), 2), padded(dateTime.Minute(), 2),
                                   padded(dateTime.Second(), 2));
    if (millisecond) text += fmt::format(".{0:03d}", dateTime.Millisecond());
    return text;
}

engine::DateTime SettingManager::Str2DateTime(std::string_view dateStr, std::string_view format) {
    // Empty text is the ordinary state of a date never stored, so it is not logged as a failure.
    if (dateStr.empty()) return engine::DateTime::MinValue();
    // A text written with milliseconds is still read by a caller that asks for seconds.
    if (dateStr.size() != format.size() && dateStr.size() == DATETIME_FORMAT_MILLISECONDS.size())
        format = DATETIME_FORMAT_MILLISECONDS;
    try {
        // A text of 23 characters asked for in the 19-character seconds form is parsed here with
        // milliseconds. One of 20 characters keeps the caller's format, fails and is logged.
        if (const std::optional<engine::DateTime> parsed = engine::DateTimeFormat::TryParseExact(dateStr, format))
            return *parsed;
        DebugQuor::LogError(
            fmt::format("SettingManager.Str2DateTime \"{0}\" is not a date-time of the form {1}", dateStr, format));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("SettingManager.Str2DateTime {0}", error.what()));
    }
    return engine::DateTime::MinValue();
}

std::string SettingManager::Date2Str(engine::DateTime dateTime) {
    // The year is not padded, so year 987 gives "987-03-07", unlike DateTime2Str.
    return fmt::format("{0}-{1:02d}-{2:02d}", dateTime.Year(), dateTime.Month(), dateTime.Day());
}

std::string SettingManager::StrAddZero(std::string str, std::size_t strTargetLen) {
    // "7" to length 2 becomes "07"; a text already longer than the target is returned whole, not
    // cut. The count stops a huge target: "7" to length 5000 ends at 1002 characters.
    for (int added = 0; str.size() < strTargetLen && added < MaxPaddingZeros; ++added) str.insert(0, 1, '0');
    return str;
}
