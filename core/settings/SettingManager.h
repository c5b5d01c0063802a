#pragma once
// Settings that belong to the device rather than to the saved game: sound switches, the cloud-save switch, the
// game-services sign-in state, the chosen language, the leaderboard identity, the notification-permission answers,
// the install date and the save directory. Each is one preference entry; nothing is cached, so every read goes to
// the store and every write is immediate. Also the date-time texts that the save, server time and cloud save share.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/DateTime.h"

class SettingManager {
public:
    // Where the game-services sign-in request stands.
    enum class GSLoginRequestStatus : std::int32_t { None = 0, Wait = 1, Later = 2, Done = 3, Never = 4 };

    static constexpr std::string_view PLAYER_PREF_BACKTRACK = "PLAYER_PREF_BACKTRACK";
    static constexpr std::string_view PLAYER_PREF_OTHERSOUNDS = "PLAYER_PREF_OTHERSOUNDS";
    static constexpr std::string_view PLAYERPREFS_KEY_CLOUD_SAVE_ENABLE = "PLAYERPREFS_KEY_CLOUD_SAVE_ENABLE";
    static constexpr std::string_view PLAYER_PREF_GET_FREE_COINS_SHOWN = "PLAYER_PREF_GET_FREE_COINS_SHOWN";
    static constexpr std::string_view PLAYERPREFS_KEY_BUY_REQUEST = "PLAYERPREFS_KEY_BUY_REQUEST";
    static constexpr std::string_view PLAYERPREFS_KEY_FORCE_GS_AUTOLOGIN = "PLAYERPREFS_KEY_FORCE_GS_AUTOLOGIN";
    static constexpr std::string_view PLAYERPREFS_KEY_USER_LOGGEDIN = "PLAYERPREFS_KEY_USER_LOGGEDIN";
    static constexpr std::string_view PLAYERPREFS_KEY_IS_FIRSTUSERLOGIN_GS = "PLAYERPREFS_KEY_IS_FIRSTUSERLOGIN_GS";
    static constexpr std::string_view PLAYERPREFS_KEY_GSLOGIN_PROCESS_IS_ACTIVE =
        "PLAYERPREFS_KEY_GSLOGIN_PROCESS_IS_ACTIVE";
    static constexpr std::string_view PLAYERPREFS_KEY_GOOGLE_GAMES_IA_AVAILABLE =
        "PLAYERPREFS_KEY_GOOGLE_GAMES_IA_AVAILABLE";
    static constexpr std::string_view PLAYERPREFS_KEY_GS_HAS_LATER_LOGIN_REQUEST =
        "PLAYERPREFS_KEY_GS_HAS_LATER_LOGIN_REQUEST";
    static constexpr std::string_view PLAYERPREFS_KEY_LOGIN_REQUEST_STATUS = "PLAYERPREFS_KEY_LOGIN_REQUEST_STATUS";
    static constexpr std::string_view PLAYERPREFS_KEY_LOGIN_REQUEST_LAST_DT = "PLAYERPREFS_KEY_LOGIN_REQUEST_LAST_DT";
    static constexpr std::string_view PLAYERPREFS_KEY_CURRENT_LANGUAGE = "PLAYERPREFS_KEY_CURRENT_LANGUAGE";
    static constexpr std::string_view PLAYERPREFS_KEY_RATING_GUID = "PLAYERPREFS_KEY_RATING_GUID";
    static constexpr std::string_view PLAYERPREFS_KEY_RATING_NAME = "PLAYERPREFS_KEY_RATING_NAME";
    static constexpr std::string_view PLAYERPREFS_KEY_RATING_COUNTRY = "PLAYERPREFS_KEY_RATING_COUNTRY";
    static constexpr std::string_view PLAYERPREFS_NOTIF_ACCESS_REQUESTED = "PLAYERPREFS_NOTIF_ACCESS_REQUESTED";
    static constexpr std::string_view PLAYERPREFS_NOTIF_ACCESS_DENIED = "PLAYERPREFS_NOTIF_ACCESS_DENIED";
    static constexpr std::string_view PLAYER_PREF_INSTALL_DATE = "PLAYER_PREF_INSTALL_DATE_V1";
    static constexpr std::string_view PLAYER_PREF_APPLDATAPATH = "PLAYER_PREF_APPLDATAPATH";
    // The desktop has no device identifier of its own; a random one is made once and kept here.
    static constexpr std::string_view PLAYERPREFS_KEY_DEVICE_ID = "PLAYERPREFS_KEY_DEVICE_ID";

    static constexpr std::string_view DATETIME_FORMAT_SECONDS = "yyyy-MM-dd HH:mm:ss";
    static constexpr std::string_view DATETIME_FORMAT_MILLISECONDS = "yyyy-MM-dd HH:mm:ss.fff";
    // The preference value while no language was chosen.
    static constexpr std::int32_t NO_LANGUAGE = -1;

    static SettingManager& Instance();

    // Booleans: 0 and 1 in the store, any non-zero integer reads as true. "Stored" defaults are written on a read
    // that finds no entry.
    bool PlayBacktrack() { return BoolPrefValue(PLAYER_PREF_BACKTRACK); }
    void SetPlayBacktrack(bool value);
    bool PlayOtherSounds() { return BoolPrefValue(PLAYER_PREF_OTHERSOUNDS); }
    void SetPlayOtherSounds(bool value) { BoolPrefValue(PLAYER_PREF_OTHERSOUNDS, value); }
    bool CloudSaveEnabled() { return BoolPrefValueDefaultFalse(PLAYERPREFS_KEY_CLOUD_SAVE_ENABLE); }
    void SetCloudSaveEnabled(bool value) { BoolPrefValue(PLAYERPREFS_KEY_CLOUD_SAVE_ENABLE, value); }
    bool GetFreeCoinsWasShown() { return BoolPrefValue(PLAYER_PREF_GET_FREE_COINS_SHOWN); }
    void SetGetFreeCoinsWasShown(bool value) { BoolPrefValue(PLAYER_PREF_GET_FREE_COINS_SHOWN, value); }
    // A purchase from the catalogue asks for confirmation first.
    bool DoBuyRequest() { return BoolPrefValue(PLAYERPREFS_KEY_BUY_REQUEST); }
    void SetDoBuyRequest(bool value) { BoolPrefValue(PLAYERPREFS_KEY_BUY_REQUEST, value); }
    bool ForceCanAutoLogin() { return BoolPrefValueDefaultFalse(PLAYERPREFS_KEY_FORCE_GS_AUTOLOGIN); }
    void SetForceCanAutoLogin(bool value) { BoolPrefValue(PLAYERPREFS_KEY_FORCE_GS_AUTOLOGIN, value); }
    bool GSUserLoggedIn() { return BoolPrefValueDefaultFalse(PLAYERPREFS_KEY_USER_LOGGEDIN); }
    void SetGSUserLoggedIn(bool value) { BoolPrefValue(PLAYERPREFS_KEY_USER_LOGGEDIN, value); }
    bool IsFirstUserLoginGS() { return BoolPrefValue(PLAYERPREFS_KEY_IS_FIRSTUSERLOGIN_GS); }
    void SetIsFirstUserLoginGS(bool value) { BoolPrefValue(PLAYERPREFS_KEY_IS_FIRSTUSERLOGIN_GS, value); }
    bool GSLoginProcessIsActive() { return BoolPrefValueDefaultFalse(PLAYERPREFS_KEY_GSLOGIN_PROCESS_IS_ACTIVE); }
    void SetGSLoginProcessIsActive(bool value) { BoolPrefValue(PLAYERPREFS_KEY_GSLOGIN_PROCESS_IS_ACTIVE, value); }
    bool IsPlayServicesAvailable() { return BoolPrefValueDefaultFalse(PLAYERPREFS_KEY_GOOGLE_GAMES_IA_AVAILABLE); }
    void SetIsPlayServicesAvailable(bool value) { BoolPrefValue(PLAYERPREFS_KEY_GOOGLE_GAMES_IA_AVAILABLE, value); }
    bool GSHasLaterLoginRequest() { return BoolPrefValueDefaultFalse(PLAYERPREFS_KEY_GS_HAS_LATER_LOGIN_REQUEST); }
    void SetGSHasLaterLoginRequest(bool value) { BoolPrefValue(PLAYERPREFS_KEY_GS_HAS_LATER_LOGIN_REQUEST, value); }
    bool IsNotifAccessRequested() { return BoolPrefValueDefaultFalse(PLAYERPREFS_NOTIF_ACCESS_REQUESTED); }
    void SetIsNotifAccessRequested(bool value) { BoolPrefValue(PLAYERPREFS_NOTIF_ACCESS_REQUESTED, value); }
    bool IsNotifAccessDenied() { return BoolPrefValueDefaultFalse(PLAYERPREFS_NOTIF_ACCESS_DENIED); }
    void SetIsNotifAccessDenied(bool value) { BoolPrefValue(PLAYERPREFS_NOTIF_ACCESS_DENIED, value); }

    // Wait, stored, when absent.
    GSLoginRequestStatus GSLoginRequestState();
    void SetGSLoginRequestState(GSLoginRequestStatus value);

    // When the sign-in request was last postponed, to the second; the smallest date-time when never.
    static engine::DateTime GSLaterLastDT();
    static void SetGSLaterLastDT(engine::DateTime value);
    // NO_LANGUAGE when none was chosen; nothing is stored by the read.
    static std::int32_t CurrentLanguage();
    static void SetCurrentLanguage(std::int32_t value);

    // The leaderboard identity: an empty text, or a country of 0, never replaces a stored one.
    static std::string RatingGuid();
    static void SetRatingGuid(std::string_view value);
    static std::string RatingName();
    static void SetRatingName(std::string_view value);
    static std::int32_t RatingCountry();
    static void SetRatingCountry(std::int32_t value);
    static bool NeedUpdateRatingPrefsStr(std::string_view value, std::string_view key);
    static bool NeedUpdateRatingPrefsInt(std::int32_t value, std::string_view key);
    // The stored identity, else a new GUID; kept in memory until SaveRatingGuidTmp.
    static std::string NewRatingGuidTmp();
    // Stores the prepared identity when none is stored yet.
    static void SaveRatingGuidTmp();

    // "yyyy-MM-dd HH:mm:ss" of the first start; written only while the first-run flag is set.
    static std::string InstallDate();
    static void SetInstallDate(std::string_view value);
    // The date part.
    static std::string InstallDateShort();
    static engine::DateTime InstallDateDT();

    // The folder the save file was last found or placed in; "", stored, when absent. No value leaves it alone.
    static std::string ApplDataPath();
    static void SetApplDataPath(std::optional<std::string_view> value);

    // The device's identifier: made at random on first use and kept in the preferences.
    static std::string DeviceUniqueIdentifier();

    // The entry under `name`; when absent, stores 1 and reads true (the other form: 0 and false).
    bool BoolPrefValue(std::string_view name);
    bool BoolPrefValueDefaultFalse(std::string_view name);
    // Stores `value` and returns it.
    bool BoolPrefValue(std::string_view name, bool value);

    // PlayOtherSounds, or false when the store cannot be read.
    static bool PlayOtherSoundsStatic();

    // "2021-03-07 09:05:01", with `millisecond` "2021-03-07 09:05:01.042".
    static std::string DateTime2Str(engine::DateTime dateTime, bool millisecond);
    // Exactly in `format`, or in the milliseconds form when the text has that length instead. Never throws: empty
    // or unreadable text is the smallest date-time (the failure logged).
    static engine::DateTime Str2DateTime(std::string_view dateStr, std::string_view format);
    // "2021-03-07": the year as a plain number, month and day to two digits.
    static std::string Date2Str(engine::DateTime dateTime);
    // Zeros in front until the text has strTargetLen characters, at most 1001 of them.
    static std::string StrAddZero(std::string str, std::size_t strTargetLen);

    // No identity prepared, as at start-up; ResetCoreState calls it.
    static void ResetStatics() { ratingGuidTmp.clear(); }

private:
    SettingManager() = default;

    static bool ReadBool(std::string_view name, bool whenAbsent);
    static void SetRatingText(std::string_view key, std::string_view value);

    // A leaderboard identity prepared before it is stored.
    static inline std::string ratingGuidTmp;
};
