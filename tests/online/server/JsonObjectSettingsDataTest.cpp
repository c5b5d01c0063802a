// The device settings inside the cloud save: written as the device has them and read back whole, a server's record
// applied field by field with its bad fields skipped, the rate-us answer among them, and a leaderboard identity never
// erased by an empty one.
#include "online/server/JsonObjectSettingsData.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "core/Singleton.h"
#include "core/settings/SettingManager.h"
#include "online/review/FeedbackController.h"
#include "tests/support/GameTest.h"

namespace online::testing {
namespace {

// Packs the device settings into one JSON record and applies such records back to the device.
// SetDevice gives the settings known values; most tests then unpack a record and pack again,
// comparing the two texts to see every packed field at once. A record may be partial: a field it
// lacks keeps the device's value, a bad field is skipped alone, and a text that is no flat record
// is refused whole. The settings are global, so each test or case sets the values it relies on.
class JsonObjectSettingsDataTest : public joinery::testing::GameTest {
protected:
    static SettingManager& Settings() { return SettingManager::Instance(); }

    // A device whose every setting differs from the defaults.
    static void SetDevice() {
        Singleton::SetIsFirstRunGame(true);
        SettingManager::SetInstallDate("2024-02-01 10:00:00");
        Singleton::SetIsFirstRunGame(false);
        Settings().SetPlayBacktrack(false);
        Settings().SetPlayOtherSounds(false);
        Settings().SetCloudSaveEnabled(true);
        Settings().SetGetFreeCoinsWasShown(true);
        Settings().SetForceCanAutoLogin(true);
        Settings().SetGSLoginRequestState(SettingManager::GSLoginRequestStatus::Later);
        // Whole seconds, because the record's text form for this time carries nothing finer.
        SettingManager::SetGSLaterLastDT(engine::DateTime(2024, 2, 28, 9, 30, 15, 0, engine::DateTimeKind::Local));
        SettingManager::SetRatingGuid("guid-1");
        SettingManager::SetRatingName("Ivan");
        SettingManager::SetRatingCountry(7);
    }
};

TEST_F(JsonObjectSettingsDataTest, APackedRecordHoldsThirteenFieldsAndBringsTheDeviceBack) {
    SetDevice();
    const std::string packed = JsonObjectSettingsData::PackSettingsJson();
    const nlohmann::json json = nlohmann::json::parse(packed);
    // A field added to or taken from the record changes this count, so the number has to be kept
    // in step.
    EXPECT_EQ(json.size(), 13u);
    EXPECT_EQ(json.at("gsLoginRequestState"), 2) << "enumerations as their numbers";
    EXPECT_EQ(json.at("gsLaterLastDT"), "2024-02-28 09:30:15");
    EXPECT_EQ(json.at("ratingCountry"), 7);

    // Five settings are moved away from the packed values, so an unpack that did nothing would
    // fail the comparison below.
    Settings().SetPlayBacktrack(true);
    Settings().SetCloudSaveEnabled(false);
    Settings().SetGSLoginRequestState(SettingManager::GSLoginRequestStatus::Never);
    SettingManager::SetGSLaterLastDT(engine::DateTime::MinValue());
    SettingManager::SetRatingName("Petr");
    JsonObjectSettingsData::UnpackSettingsJson(packed);
    EXPECT_EQ(JsonObjectSettingsData::PackSettingsJson(), packed);
    EXPECT_FALSE(Settings().PlayBacktrack());
    EXPECT_EQ(SettingManager::RatingName(), "Ivan");
}

// Later is stored as 1 and Done as 2. The last record has no feedbackState, and the Done set by
// the one before it must survive rather than fall back to None.
TEST_F(JsonObjectSettingsDataTest, TheRateUsAnswerTravelsWithTheRecordAndARecordWithoutItKeepsTheDevices) {
    FeedbackController::SetState(FeedbackController::FeedbackState::Later);
    EXPECT_EQ(nlohmann::json::parse(JsonObjectSettingsData::PackSettingsJson()).at("feedbackState"), 1);
    JsonObjectSettingsData::UnpackSettingsJson(R"({"feedbackState": 2})");
    EXPECT_EQ(FeedbackController::State(), FeedbackController::FeedbackState::Done);
    JsonObjectSettingsData::UnpackSettingsJson(R"({"playBacktrack": true})");
    EXPECT_EQ(FeedbackController::State(), FeedbackController::FeedbackState::Done);
}

// These three values mean "not known" in a record, so they are passed over instead of being
// written over the identity the device already has.
TEST_F(JsonObjectSettingsDataTest, AnEmptyNameOrIdentityOrANoughtCountryErasesNothing) {
    SetDevice();
    JsonObjectSettingsData::UnpackSettingsJson(R"({"ratingGuid": "", "ratingName": "", "ratingCountry": 0})");
    EXPECT_EQ(SettingManager::RatingGuid(), "guid-1");
    EXPECT_EQ(SettingManager::RatingName(), "Ivan");
    EXPECT_EQ(SettingManager::RatingCountry(), 7);
}

TEST_F(JsonObjectSettingsDataTest, ABadFieldIsSkippedWithALogLineAndTheOthersApply) {
    // Wrong type, number out of range, fraction, overlong text and unreadable time each get a row.
    // For feedbackState 3 is the first number past Done, and for gsLoginRequestState both sides of
    // the range are tried.
    const struct {
        const char* field;
        std::string value;
    } cases[] = {
        {"playBacktrack", R"("yes")"},
        {"gsLoginRequestState", "5"},
        {"gsLoginRequestState", "-1"},
        {"feedbackState", "3"},
        {"ratingCountry", "160"},
        {"ratingCountry", "7.5"},
        {"ratingName", "\"" + std::string(65, 'x') + "\""},
        {"gsLaterLastDT", R"("tomorrow")"},
    };
    for (const auto& [field, value] : cases) {
        SCOPED_TRACE(std::string(field) + " = " + value);
        // Repeated for each row, because it sets playOtherSounds to false and the record's true
        // must be seen to take effect.
        SetDevice();
        const std::string before = JsonObjectSettingsData::PackSettingsJson();
        // gsLoginRequestState and ratingCountry appear twice, so a line left from the earlier row
        // would satisfy the log check.
        log.entries.clear();
        // Doubled braces come out as single ones. The feedbackState row becomes {"feedbackState":
        // 3, "playOtherSounds": true}, with the good field after the bad one to show that reading
        // goes on.
        JsonObjectSettingsData::UnpackSettingsJson(fmt::format(R"({{"{0}": {1}, "playOtherSounds": true}})", field,
                                                               value));
        EXPECT_TRUE(Settings().PlayOtherSounds()) << "the good field applies";
        EXPECT_TRUE(log.Contains(std::string(field) + " is skipped"));
        // Undoes the one change that was meant to happen, so any difference left in the comparison
        // comes from the bad field.
        Settings().SetPlayOtherSounds(false);
        EXPECT_EQ(JsonObjectSettingsData::PackSettingsJson(), before) << "the bad one changed nothing";
    }
}

TEST_F(JsonObjectSettingsDataTest, ATextThatIsNoRecordChangesNothing) {
    SetDevice();
    const std::string before = JsonObjectSettingsData::PackSettingsJson();
    // The last two texts are valid JSON objects, but a nested value rules out the whole record. In
    // the final one even the sound playBacktrack before it must not apply; the device has false,
    // so a true would show.
    for (const char* text : {"", "not json", "[1, 2]", R"({"ratingName": {"nested": "Petr"}})",
                             R"({"playBacktrack": true, "deeper": {"a": 1}})"}) {
        SCOPED_TRACE(text);
        JsonObjectSettingsData::UnpackSettingsJson(text);
        EXPECT_EQ(JsonObjectSettingsData::PackSettingsJson(), before);
    }
    // Checked once after the loop, so it proves that at least one of the texts was reported, not
    // each of them.
    EXPECT_TRUE(log.Contains("no settings record"));
}

}  // namespace
}  // namespace online::testing
