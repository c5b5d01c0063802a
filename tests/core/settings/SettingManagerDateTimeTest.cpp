// The date-time texts the save, the server time and the cloud save share.
#include <gtest/gtest.h>

#include <string>

#include "core/settings/SettingManager.h"
#include "engine/log/CapturingSink.h"

namespace core::testing {
namespace {

using engine::DateTime;

// One row: a date-time, whether milliseconds are asked for, and the exact text expected.
struct Written {
    DateTime value;
    bool milliseconds;
    const char* text;
};

class DateTime2StrTest : public ::testing::TestWithParam<Written> {};

TEST_P(DateTime2StrTest, PadsEveryPartAndAddsThreeDigitsOfMillisecondsWhenAsked) {
    EXPECT_EQ(SettingManager::DateTime2Str(GetParam().value, GetParam().milliseconds), GetParam().text);
}

// The same 42 milliseconds are dropped when not asked for and written as 042 when they are. The
// year is padded too: 7 becomes 0007.
INSTANTIATE_TEST_SUITE_P(Texts, DateTime2StrTest,
                         ::testing::Values(Written{DateTime(2021, 1, 5, 7, 3, 9), false, "2021-01-05 07:03:09"},
                                           Written{DateTime(2021, 3, 7, 9, 5, 1, 42), false, "2021-03-07 09:05:01"},
                                           Written{DateTime(2021, 3, 7, 9, 5, 1, 42), true, "2021-03-07 09:05:01.042"},
                                           Written{DateTime(2024, 12, 31, 23, 59, 59, 999), true,
                                                   "2024-12-31 23:59:59.999"},
                                           Written{DateTime(7, 2, 3), false, "0007-02-03 00:00:00"},
                                           Written{DateTime::MinValue(), true, "0001-01-01 00:00:00.000"}));

// One row, where logged tells whether a failure must be reported or must stay silent.
struct Read {
    const char* text;
    const char* format;
    DateTime expected;
    bool logged;
};

class Str2DateTimeTest : public ::testing::TestWithParam<Read> {
protected:
    // Part of the fixture, so it is in place before the call under test.
    engine::CapturingSink log;
};

TEST_P(Str2DateTimeTest, ReadsTheExactFormOrTheMillisecondFormAndFallsBackToTheSmallestDateTime) {
    EXPECT_EQ(SettingManager::Str2DateTime(GetParam().text, GetParam().format), GetParam().expected);
    // Checked in both directions: a text that reads well must leave no entry. An empty text also
    // gives the smallest date-time, but silently, so the result alone does not show whether
    // something was reported.
    EXPECT_EQ(log.Contains("SettingManager.Str2DateTime"), GetParam().logged);
}

constexpr const char* Seconds = "yyyy-MM-dd HH:mm:ss";

// The failing rows cover a text in another form, a day that does not exist (30 February), missing
// seconds, and a T where the space belongs.
INSTANTIATE_TEST_SUITE_P(
    Texts, Str2DateTimeTest,
    ::testing::Values(Read{"2021-03-07 09:05:01", Seconds, DateTime(2021, 3, 7, 9, 5, 1), false},
                      // Written with milliseconds, read by a caller that asks for seconds.
                      Read{"2021-03-07 09:05:01.042", Seconds, DateTime(2021, 3, 7, 9, 5, 1, 42), false},
                      Read{"07.03.2021 09:05:01", "dd.MM.yyyy HH:mm:ss", DateTime(2021, 3, 7, 9, 5, 1), false},
                      Read{"", Seconds, DateTime::MinValue(), false},
                      Read{"07.03.2021", Seconds, DateTime::MinValue(), true},
                      Read{"2021-02-30 09:05:01", Seconds, DateTime::MinValue(), true},
                      Read{"2021-03-07 09:05", Seconds, DateTime::MinValue(), true},
                      Read{"2021-03-07T09:05:01.042", Seconds, DateTime::MinValue(), true}));

TEST(SettingManagerTextTest, Date2StrWritesTheYearAsItIsAndPadsMonthAndDay) {
    // The late hour is cut off and does not move the date to the next day.
    EXPECT_EQ(SettingManager::Date2Str(DateTime(2021, 1, 5, 23, 0, 0)), "2021-01-05");
    // DateTime2Str would pad this year to 0987, so the two texts differ for years below 1000.
    EXPECT_EQ(SettingManager::Date2Str(DateTime(987, 11, 30)), "987-11-30");
}

TEST(SettingManagerTextTest, StrAddZeroPadsToTheTargetButNeverMoreThan1001Zeros) {
    EXPECT_EQ(SettingManager::StrAddZero("7", 3), "007");
    // A text already longer than the target comes back whole, not shortened.
    EXPECT_EQ(SettingManager::StrAddZero("1234", 2), "1234");
    EXPECT_EQ(SettingManager::StrAddZero("", 2), "00");
    // The limit wins over the target: the result has 1001 zeros and the 5, so 1002 characters and
    // not 5000.
    EXPECT_EQ(SettingManager::StrAddZero("5", 5000), std::string(1001, '0') + "5");
}

}  // namespace
}  // namespace core::testing
