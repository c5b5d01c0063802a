// The leaderboard server's replies read under their bounds, and the names and signatures the client sends.
#include "online/rating/RatingReply.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/settings/DeploymentSettings.h"
#include "online/rating/RatingManager.h"
#include "tests/support/GameTest.h"

namespace online::testing {
namespace {

// The status is the single character before the splitter. The payload ends at the next splitter,
// so "0@5@extra" gives "5".
TEST(RatingReplyTest, AReplyNeedsThreeCharactersWithTheSplitterSecond) {
    const struct {
        const char* body;
        bool isReply;
        const char* status;
        const char* payload;
    } cases[] = {
        {"1@3|5|7|0|9", true, "1", "3|5|7|0|9"},
        {"0@2", true, "0", "2"},
        {"0@5@extra", true, "0", "5"},
        {"1@", false, "", ""},     // too short
        {"10@2", false, "", ""},   // the splitter is not second
        {"", false, "", ""},
        {"<html>", false, "", ""},
    };
    for (const auto& c : cases) {
        const std::optional<RatingReply::Reply> reply = RatingReply::Parse(c.body);
        ASSERT_EQ(reply.has_value(), c.isReply) << c.body;
        // A refused body has no reply to look into, so its empty status and payload in the table
        // are not compared.
        if (!reply) continue;
        EXPECT_EQ(reply->status, c.status) << c.body;
        EXPECT_EQ(reply->payload, c.payload) << c.body;
    }
}

TEST(RatingReplyTest, PositionsAreFiveNonNegativeWholeNumbersAndTheFourthIsIgnored) {
    // The order is efficiency, gold, RUB, an ignored number and overall. The fourth must still
    // read as a number: "3|5|7|x|9" is refused below.
    const std::optional<RatingReply::Positions> read = RatingReply::ParsePositions("3|5|7|0|9");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->efficiency, 3);
    EXPECT_EQ(read->profitGold, 5);
    EXPECT_EQ(read->profitRub, 7);
    EXPECT_EQ(read->overall, 9);
    // 2147483647 is the largest 32-bit signed value; one more is refused and does not wrap to a
    // negative position.
    EXPECT_TRUE(RatingReply::ParsePositions("0|0|0|0|2147483647"));
    for (const char* refused : {"3|5|7|0", "3|5|7|0|9|11", "3|-5|7|0|9", "3|5|7|0|2147483648", "3|5||0|9",
                                "3|+5|7|0|9", "3|5 |7|0|9", "3|5.0|7|0|9", "3|5|7|x|9"}) {
        EXPECT_FALSE(RatingReply::ParsePositions(refused)) << refused;
    }
}

TEST(RatingReplyTest, EachErrorCodeHasItsMessage) {
    EXPECT_EQ(RatingReply::ErrorLabel("1"), "LBLX0157");
    EXPECT_EQ(RatingReply::ErrorLabel("2"), "LBLX0158");
    EXPECT_EQ(RatingReply::ErrorLabel("3"), "LBLX0159");
    EXPECT_EQ(RatingReply::ErrorLabel("5"), "LBLX0161");
    // A code without a message of its own gets the same label as code 5.
    EXPECT_EQ(RatingReply::ErrorLabel("x"), "LBLX0161");
}

TEST(RatingNameTest, TheNineSpecialCharactersAndControlCharactersLeaveTheName) {
    EXPECT_EQ(RatingManager::RemoveSpecSymbols("a;b|c@d"), "abcd");
    EXPECT_EQ(RatingManager::RemoveSpecSymbols("'\",.:;@|&"), "");
    // Control characters are the tab, the line break and 0x7f here. The Cyrillic name below must
    // pass unchanged, so the bytes of multi-byte UTF-8 characters must not be taken for control
    // characters.
    EXPECT_EQ(RatingManager::RemoveSpecSymbols("Ann\tLee\n\x7f"), "AnnLee");
    EXPECT_EQ(RatingManager::RemoveSpecSymbols("Пётр-1 (ok)"), "Пётр-1 (ok)");
}

TEST(RatingFlagTest, OnlyCountriesHaveAFlag) {
    EXPECT_EQ(RatingManager::GetFlagSprite(0), "");
    EXPECT_EQ(RatingManager::GetFlagSprite(160), "");
    EXPECT_EQ(RatingManager::GetFlagSprite(-3), "");
    // Both ends of the range have a flag, and not the same one.
    EXPECT_NE(RatingManager::GetFlagSprite(1), RatingManager::GetFlagSprite(159));
}

class RatingKeyTest : public joinery::testing::GameTest {};

// The signed text is the salt, an underscore and the numbers joined without separators. It does
// not follow the argument order: the fourth argument, 345, comes second, so 12, 345, -6, 7 and 890
// make "12345-67890". A changed order gives another hash and the server would refuse the
// signature.
TEST_F(RatingKeyTest, TheSignatureIsTheMd5OfTheSaltAndTheScoresInOrder) {
    DeploymentSettings settings;
    settings.ratingKey = "Test-Salt01";
    DeploymentSettings::Install(settings);
    // The MD5 of "Test-Salt01_12345-67890" in lower-case hexadecimal.
    EXPECT_EQ(RatingManager::BuildRatingKey(12, "-6", "7", 345, 890), "1a441c9eeac8e87aaac6e6697c6f7ffa");
}

}  // namespace
}  // namespace online::testing
