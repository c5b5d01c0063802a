// The server's replies read as records: their fields and derived values, and the replies that are refused whole.
#include "online/server/ServerResponses.h"

#include <gtest/gtest.h>

#include <string>

#include "core/settings/SettingManager.h"
#include "tests/support/GameTest.h"

namespace online::testing {
namespace {

using ServerResponsesTest = joinery::testing::GameTest;

TEST_F(ServerResponsesTest, ASummaryReadsItsFieldsAndItsTimesWithoutMilliseconds) {
    const auto summary = JsonObjectSavedDataSummaryResponse::FromJson(R"({
        "ResponseCode": "0", "Guid": "g-1", "Level": 12, "Xp": 3400, "Currency1": 250000, "Currency2": 31,
        "LastSave": "2024-02-28 09:30:15.042", "ActualDate": "2024-02-27 18:00:00", "AutoSave": true,
        "Settings": "{\"playOtherSounds\": false}", "Unknown": {"added": "later"}})");
    ASSERT_TRUE(summary);
    EXPECT_TRUE(summary->IsOk());
    EXPECT_FALSE(summary->UserNotFound());
    EXPECT_EQ(summary->Level, 12);
    EXPECT_EQ(summary->Currency1, 250000);
    EXPECT_TRUE(summary->AutoSave);
    EXPECT_EQ(summary->LastSaveNoMiliseconds(), "2024-02-28 09:30:15");
    EXPECT_EQ(summary->LastSaveDT(), engine::DateTime(2024, 2, 28, 9, 30, 15, 42, engine::DateTimeKind::Local));
    EXPECT_EQ(summary->ActualDateDT(), engine::DateTime(2024, 2, 27, 18, 0, 0, 0, engine::DateTimeKind::Local));

    summary->SaveSettingsToPrefs();
    EXPECT_FALSE(SettingManager::Instance().PlayOtherSounds());
}

TEST_F(ServerResponsesTest, TheReplyCodesAndTheOmittedFields) {
    const struct {
        const char* code;
        bool ok, notFound, notActual, queued;
    } codes[] = {{"0", true, false, false, false}, {"1", false, true, false, false},
                 {"4", false, false, true, false}, {"5", false, false, false, true}};
    for (const auto& [code, ok, notFound, notActual, queued] : codes) {
        const auto reply = JsonObjectServerResponse::FromJson(std::string(R"({"ResponseCode": ")") + code + "\"}");
        ASSERT_TRUE(reply) << code;
        EXPECT_EQ(reply->IsOk(), ok) << code;
        EXPECT_EQ(reply->UserNotFound(), notFound) << code;
        EXPECT_EQ(reply->TrySaveNotActual(), notActual) << code;
        EXPECT_EQ(reply->QueueError(), queued) << code;
    }
    const auto all = JsonObjectSavedDataAllResponse::FromJson(R"({"ResponseCode": "0", "SavedData": "abc"})");
    ASSERT_TRUE(all);
    EXPECT_EQ(all->Compression, "0");
    EXPECT_FALSE(all->IsCompressed());
    EXPECT_EQ(all->LastSaveDT(), engine::DateTime::MinValue());
    // A fresh game's date, the smallest, is a date like any other.
    const auto fresh = JsonObjectSavedDataSummaryResponse::FromJson(R"({"ResponseCode": "0", "ActualDate": "0001-01-01 00:00:00"})");
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->ActualDateDT(), engine::DateTime::MinValue());
    const auto field = JsonObjectSavedDataGetFieldResponse::FromJson(R"({"ResponseCode": "0", "Field": "1"})");
    ASSERT_TRUE(field);
    EXPECT_EQ(field->Field, "1");
    const auto cloud = JsonServerQuorCloud::FromJson(R"({"ResponseCode": 3})");
    ASSERT_TRUE(cloud);
    EXPECT_EQ(cloud->ResponseCode, 3);
    EXPECT_EQ(cloud->CloudId, "");
}

TEST_F(ServerResponsesTest, AReplyWithAFieldItCannotHoldIsUnreadableWhole) {
    for (const char* json : {R"({"Level": 2147483648})", R"({"Level": -2147483649})", R"({"Xp": 18446744073709551615})",
                             R"({"Level": "12"})", R"({"Currency1": 1.5})", R"({"AutoSave": 1})",
                             R"({"LastSave": "yesterday"})", R"({"ActualDate": "2024-13-01 00:00:00"})",
                             R"({"Guid": 7})", "[]", "\"0\"", "", "not json", R"({"a": {"b": {"c": 1}}})"}) {
        SCOPED_TRACE(json);
        log.entries.clear();
        EXPECT_FALSE(JsonObjectSavedDataSummaryResponse::FromJson(json));
        EXPECT_TRUE(log.Contains("JsonObjectSavedDataSummaryResponse"));
    }
    EXPECT_TRUE(JsonObjectSavedDataSummaryResponse::FromJson(R"({"Level": 2147483647, "Xp": -2147483648})"));
    EXPECT_FALSE(JsonServerQuorCloud::FromJson(R"({"ResponseCode": "0"})")) << "its code is a number";
}

TEST_F(ServerResponsesTest, OnlyTheDownloadMayBeAsLargeAsACloudSave) {
    const std::string large = R"({"ResponseCode": "0", "SavedData": ")" +
                              std::string(JsonObjectServerResponse::MAX_REPLY_BYTES, 'A') + "\"}";
    EXPECT_FALSE(JsonObjectSavedDataSummaryResponse::FromJson(large));
    const auto download = JsonObjectSavedDataAllResponse::FromJson(large);
    ASSERT_TRUE(download);
    EXPECT_EQ(download->SavedData.size(), JsonObjectServerResponse::MAX_REPLY_BYTES);
}

}  // namespace
}  // namespace online::testing
