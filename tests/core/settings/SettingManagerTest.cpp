// Device settings: what each entry reads on a fresh device and whether the read stores it, the writes that refuse
// to replace a stored value, the leaderboard identity and the device identifier.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "core/Singleton.h"
#include "core/settings/SettingManager.h"
#include "engine/prefs/Preferences.h"
#include "tests/support/GameTest.h"

namespace core::testing {
namespace {

// Exercises the settings through their getters and setters, and looks at the raw preference keys
// to see what those calls left behind. One table-driven test covers first reads: each row pairs a
// key with a deferred read, the value expected and the trace it leaves in the store. The other
// tests write, read back and sometimes change the store directly, so a value held outside it would
// show up. The two text helpers judge the shape of generated identifiers, whose exact content
// cannot be known beforehand.
bool IsLowerHex(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// 8-4-4-4-12 lower-case hex digits, version 4, RFC 4122 variant.
bool IsGuidV4(const std::string& text) {
    // The length test has to come first: the fixed positions read here and below, up to 23, exist
    // only in a text of full length.
    if (text.size() != 36 || text[8] != '-' || text[13] != '-' || text[18] != '-' || text[23] != '-') return false;
    std::string digits = text;
    std::erase(digits, '-');
    // 36 characters less the four dashes leave 32, so a further dash anywhere else makes the count
    // too small. Position 14 opens the third group and holds the version; position 19 opens the
    // fourth, where 8, 9, a or b mark the variant.
    return digits.size() == 32 && IsLowerHex(digits) && text[14] == '4' &&
           std::string_view("89ab").find(text[19]) != std::string_view::npos;
}

using engine::Preferences;
using Status = SettingManager::GSLoginRequestStatus;
using Value = std::variant<bool, std::int32_t, std::string, engine::DateTime, Status>;

// One row of the fresh-device table. The read is kept as a function because it must run after the
// store has been cleared, not while the table is being built.
struct FreshRead {
    const char* key;
    std::function<Value()> read;
    // Comparing variants also compares which alternative they hold, so an entry expected as the
    // integer 0 does not match a read that gives false.
    Value expected;
    // What the read leaves in the store: nothing, or the stored integer or text.
    std::optional<std::variant<std::int32_t, std::string>> stored;
};

class SettingManagerTest : public joinery::testing::GameTest {
protected:
    SettingManager& settings = SettingManager::Instance();
};

TEST_F(SettingManagerTest, EveryEntryReadsItsDefaultOnAFreshDeviceAndStoresItWhereTheSettingSaysSo) {
    SettingManager& s = settings;
    // In the last column an empty optional means that the key must not exist after the read, while
    // an empty string means that it must exist and hold empty text. The install date and the data
    // path both read as empty text and differ only in this.
    const std::vector<FreshRead> table{
        {"PLAYER_PREF_BACKTRACK", [&] { return Value(s.PlayBacktrack()); }, true, 1},
        {"PLAYER_PREF_OTHERSOUNDS", [&] { return Value(s.PlayOtherSounds()); }, true, 1},
        {"PLAYERPREFS_KEY_CLOUD_SAVE_ENABLE", [&] { return Value(s.CloudSaveEnabled()); }, false, 0},
        {"PLAYER_PREF_GET_FREE_COINS_SHOWN", [&] { return Value(s.GetFreeCoinsWasShown()); }, true, 1},
        {"PLAYERPREFS_KEY_BUY_REQUEST", [&] { return Value(s.DoBuyRequest()); }, true, 1},
        {"PLAYERPREFS_KEY_FORCE_GS_AUTOLOGIN", [&] { return Value(s.ForceCanAutoLogin()); }, false, 0},
        {"PLAYERPREFS_KEY_USER_LOGGEDIN", [&] { return Value(s.GSUserLoggedIn()); }, false, 0},
        {"PLAYERPREFS_KEY_IS_FIRSTUSERLOGIN_GS", [&] { return Value(s.IsFirstUserLoginGS()); }, true, 1},
        {"PLAYERPREFS_KEY_GSLOGIN_PROCESS_IS_ACTIVE", [&] { return Value(s.GSLoginProcessIsActive()); }, false, 0},
        {"PLAYERPREFS_KEY_GOOGLE_GAMES_IA_AVAILABLE", [&] { return Value(s.IsPlayServicesAvailable()); }, false, 0},
        {"PLAYERPREFS_KEY_GS_HAS_LATER_LOGIN_REQUEST", [&] { return Value(s.GSHasLaterLoginRequest()); }, false, 0},
        {"PLAYERPREFS_KEY_LOGIN_REQUEST_STATUS", [&] { return Value(s.GSLoginRequestState()); }, Status::Wait, 1},
        {"PLAYERPREFS_KEY_LOGIN_REQUEST_LAST_DT", [] { return Value(SettingManager::GSLaterLastDT()); },
         engine::DateTime::MinValue(), std::nullopt},
        {"PLAYERPREFS_KEY_CURRENT_LANGUAGE", [] { return Value(SettingManager::CurrentLanguage()); }, -1, std::nullopt},
        {"PLAYERPREFS_KEY_RATING_GUID", [] { return Value(SettingManager::RatingGuid()); }, std::string(),
         std::nullopt},
        {"PLAYERPREFS_KEY_RATING_NAME", [] { return Value(SettingManager::RatingName()); }, std::string(),
         std::nullopt},
        {"PLAYERPREFS_KEY_RATING_COUNTRY", [] { return Value(SettingManager::RatingCountry()); }, 0, std::nullopt},
        {"PLAYERPREFS_NOTIF_ACCESS_REQUESTED", [&] { return Value(s.IsNotifAccessRequested()); }, false, 0},
        {"PLAYERPREFS_NOTIF_ACCESS_DENIED", [&] { return Value(s.IsNotifAccessDenied()); }, false, 0},
        {"PLAYER_PREF_INSTALL_DATE_V1", [] { return Value(SettingManager::InstallDate()); }, std::string(),
         std::nullopt},
        {"PLAYER_PREF_APPLDATAPATH", [] { return Value(SettingManager::ApplDataPath()); }, std::string(),
         std::string()},
    };
    for (const FreshRead& entry : table) {
        SCOPED_TRACE(entry.key);
        // Cleared for each row, so a key written by an earlier row's read cannot pass for one
        // written by this read.
        Preferences::DeleteAll();
        // The read comes before the look at the store, since the read itself is what may create
        // the key.
        EXPECT_EQ(entry.read(), entry.expected);
        // A mismatch ends the whole test here, because the value checks below make sense only when
        // the key is present or absent as the row says.
        ASSERT_EQ(Preferences::HasKey(entry.key), entry.stored.has_value());
        if (!entry.stored) continue;
        if (const auto* number = std::get_if<std::int32_t>(&*entry.stored)) {
            // The fallback -99 is not a stored value of any row, so a missing key could not look
            // like a match. The text "absent" does the same for strings.
            EXPECT_EQ(Preferences::GetInt(entry.key, -99), *number);
        } else {
            EXPECT_EQ(Preferences::GetString(entry.key, "absent"), std::get<std::string>(*entry.stored));
        }
    }
}

TEST_F(SettingManagerTest, StoredValuesAreReadBackWithoutACacheAndAnyNonZeroIntegerIsTrue) {
    settings.SetPlayBacktrack(false);
    EXPECT_FALSE(settings.PlayBacktrack());
    EXPECT_EQ(Preferences::GetInt("PLAYER_PREF_BACKTRACK", -1), 0);

    // Changes the store without going through the manager. A remembered false from the write above
    // would still be returned here, so a true result shows that the getter reads the store again.
    Preferences::SetInt("PLAYER_PREF_BACKTRACK", 7);
    EXPECT_TRUE(settings.PlayBacktrack());
    // A negative number rules out a getter that tests for 1 or for values above zero.
    Preferences::SetInt("PLAYERPREFS_KEY_CLOUD_SAVE_ENABLE", -2);
    EXPECT_TRUE(settings.CloudSaveEnabled());

    settings.SetGSLoginRequestState(Status::Never);
    EXPECT_EQ(settings.GSLoginRequestState(), Status::Never);
    SettingManager::SetCurrentLanguage(30);
    EXPECT_EQ(SettingManager::CurrentLanguage(), 30);
}

TEST_F(SettingManagerTest, ThePostponedSignInTimeKeepsWholeSeconds) {
    // The stored text ends at the seconds, so the trailing 42 is lost on writing, and the time
    // read back equals the one built without it.
    SettingManager::SetGSLaterLastDT(engine::DateTime(2021, 3, 7, 9, 5, 1, 42));
    EXPECT_EQ(Preferences::GetString("PLAYERPREFS_KEY_LOGIN_REQUEST_LAST_DT"), "2021-03-07 09:05:01");
    EXPECT_EQ(SettingManager::GSLaterLastDT(), engine::DateTime(2021, 3, 7, 9, 5, 1));
}

TEST_F(SettingManagerTest, TheInstallDateIsWrittenOnlyDuringTheFirstRun) {
    // Goes through only while the run still counts as the first; the flag is switched off further
    // down, before the second write.
    SettingManager::SetInstallDate("2021-01-05 07:03:09");
    EXPECT_EQ(SettingManager::InstallDate(), "2021-01-05 07:03:09");
    EXPECT_EQ(SettingManager::InstallDateShort(), "2021-01-05");
    EXPECT_EQ(SettingManager::InstallDateDT(), engine::DateTime(2021, 1, 5, 7, 3, 9));

    Singleton::SetIsFirstRunGame(false);
    // A different, valid date, so that the refusal can come only from the first-run flag and not
    // from the text.
    SettingManager::SetInstallDate("2022-02-02 02:02:02");
    EXPECT_EQ(SettingManager::InstallDate(), "2021-01-05 07:03:09");
}

TEST_F(SettingManagerTest, AShortInstallDateIsItsOwnDatePart) {
    // Eight characters, fewer than the ten of "2021-01-05": the date part must be given back whole
    // rather than cut at a fixed length that the text does not reach.
    SettingManager::SetInstallDate("2021-1-5");
    EXPECT_EQ(SettingManager::InstallDateShort(), "2021-1-5");
}

TEST_F(SettingManagerTest, NoSaveDirectoryLeavesTheStoredOneAlone) {
    SettingManager::SetApplDataPath("/home/player/joinery");
    // No value and an empty value are different requests: the first keeps the stored path, the
    // second, below, replaces it with empty text.
    SettingManager::SetApplDataPath(std::nullopt);
    EXPECT_EQ(SettingManager::ApplDataPath(), "/home/player/joinery");
    SettingManager::SetApplDataPath("");
    EXPECT_EQ(SettingManager::ApplDataPath(), "");
}

TEST_F(SettingManagerTest, AnEmptyLeaderboardNameOrCountryNeverReplacesAStoredOne) {
    // With nothing stored there is nothing to protect, so the empty name is written and the key
    // comes into being.
    SettingManager::SetRatingName("");
    EXPECT_TRUE(Preferences::HasKey("PLAYERPREFS_KEY_RATING_NAME"));
    EXPECT_EQ(SettingManager::RatingName(), "");

    SettingManager::SetRatingName("Carpenter");
    // Now a non-empty name is stored and the same call is ignored. Only empty input is refused:
    // "Joiner" still replaces "Carpenter" below.
    SettingManager::SetRatingName("");
    EXPECT_EQ(SettingManager::RatingName(), "Carpenter");
    SettingManager::SetRatingName("Joiner");
    EXPECT_EQ(SettingManager::RatingName(), "Joiner");

    SettingManager::SetRatingGuid("guid-1");
    SettingManager::SetRatingGuid("");
    EXPECT_EQ(SettingManager::RatingGuid(), "guid-1");

    // Zero is to the country what empty text is to the name: accepted when nothing is stored,
    // ignored once 12 is there, while 3 replaces 12.
    SettingManager::SetRatingCountry(0);
    EXPECT_EQ(SettingManager::RatingCountry(), 0);
    SettingManager::SetRatingCountry(12);
    SettingManager::SetRatingCountry(0);
    EXPECT_EQ(SettingManager::RatingCountry(), 12);
    SettingManager::SetRatingCountry(3);
    EXPECT_EQ(SettingManager::RatingCountry(), 3);
}

TEST_F(SettingManagerTest, APreparedLeaderboardIdentityIsANewGuidStoredOnlyWhenNoneIsStored) {
    const std::string prepared = SettingManager::NewRatingGuidTmp();
    EXPECT_TRUE(IsGuidV4(prepared)) << prepared;
    // Preparing an identity must leave the stored one empty; only the save that follows writes it.
    EXPECT_EQ(SettingManager::RatingGuid(), "");
    SettingManager::SaveRatingGuidTmp();
    EXPECT_EQ(SettingManager::RatingGuid(), prepared);

    // Once stored, the stored identity is the one prepared, and saving changes nothing.
    EXPECT_EQ(SettingManager::NewRatingGuidTmp(), prepared);
    // Makes the stored identity differ from the prepared one, so that a save which wrote
    // regardless would be seen putting the prepared one back.
    SettingManager::SetRatingGuid("other");
    SettingManager::SaveRatingGuidTmp();
    EXPECT_EQ(SettingManager::RatingGuid(), "other");
}

TEST_F(SettingManagerTest, TheDeviceIdentifierIsMadeOnceAndDiffersBetweenDevices) {
    const std::string id = SettingManager::DeviceUniqueIdentifier();
    // 32 hex digits without dashes, unlike the leaderboard identity, so the GUID check does not
    // apply here.
    EXPECT_TRUE(id.size() == 32 && IsLowerHex(id)) << id;
    EXPECT_EQ(SettingManager::DeviceUniqueIdentifier(), id);

    // Clearing the store plays the part of a second device. An identifier computed from the
    // machine alone would come out the same again and fail the comparison.
    Preferences::DeleteAll();
    EXPECT_NE(SettingManager::DeviceUniqueIdentifier(), id);
}

}  // namespace
}  // namespace core::testing
