/*
 * Checks how clocks convert between local time and UTC, how the shared current clock is replaced,
 * and whether the system clock's readings agree. Conversions use a TestClock with a fixed offset,
 * so the results do not depend on the machine's time zone. The installed clock is static state, so
 * its fixture puts the default back after each test. The system clock cannot be predicted and is
 * therefore tested by comparing its readings with one another.
 */
#include "engine/time/Clock.h"

#include <gtest/gtest.h>

#include "engine/time/SystemClock.h"
#include "engine/time/TestClock.h"
#include "tests/engine/time/TimePrinting.h"

namespace engine {
namespace {

// Hours expected on the same day when noon of the given kind is converted each way.
struct ConversionCase {
    DateTimeKind kind;
    int expectedLocalHour;
    int expectedUtcHour;
};

// GoogleTest finds this by argument lookup and prints the kind in failure messages instead of raw
// bytes.
void PrintTo(const ConversionCase& c, std::ostream* os) { *os << "kind " << static_cast<int>(c.kind); }

class ClockConversionTest : public ::testing::TestWithParam<ConversionCase> {
protected:
    // The offset of three hours is what the expected hours rest on; midnight to midnight leaves
    // room for it around noon.
    TestClock clock_{DateTime(2024, 3, 10, 0, 0, 0, 0, DateTimeKind::Utc), TimeSpan::FromHours(3)};
};

// From 12:00 of each kind: Local is already local, Utc already UTC; Unspecified counts as UTC when going to local
// time and as local when going to UTC.
TEST_P(ClockConversionTest, FollowsTheRuleOfEachKind) {
    DateTime noon(2024, 3, 10, 12, 0, 0, 0, GetParam().kind);

    DateTime local = clock_.ToLocalTime(noon);
    // Equality of DateTime ignores the kind, so the kind needs a check of its own.
    EXPECT_EQ(local, DateTime(2024, 3, 10, GetParam().expectedLocalHour));
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);

    DateTime utc = clock_.ToUniversalTime(noon);
    EXPECT_EQ(utc, DateTime(2024, 3, 10, GetParam().expectedUtcHour));
    EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
}

// With an offset of +3, going to local time gives 12 + 3 = 15 and going to UTC gives 12 - 3 = 9; a
// kind that needs no conversion stays at 12.
INSTANTIATE_TEST_SUITE_P(Kinds, ClockConversionTest,
                         ::testing::Values(ConversionCase{DateTimeKind::Local, 12, 9},
                                           ConversionCase{DateTimeKind::Utc, 15, 12},
                                           ConversionCase{DateTimeKind::Unspecified, 15, 9}));

// A shift that would leave the range gives the limit itself and does not throw. East of UTC that
// happens when subtracting the offset at the minimum or adding it at the maximum; west of it, the
// other way round. The clamped value still gets the target kind.
TEST(ClockTest, ConversionsStopAtTheEndsOfTheRange) {
    TestClock east(DateTime(2024, 1, 1), TimeSpan::FromHours(3));
    TestClock west(DateTime(2024, 1, 1), TimeSpan::FromHours(-3));

    EXPECT_EQ(east.ToUniversalTime(DateTime::MinValue()), DateTime::MinValue());
    EXPECT_EQ(east.ToUniversalTime(DateTime::MinValue()).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(east.ToLocalTime(DateTime::MaxValue()), DateTime::MaxValue());
    EXPECT_EQ(west.ToLocalTime(DateTime::MinValue()), DateTime::MinValue());
    EXPECT_EQ(west.ToLocalTime(DateTime::MinValue()).Kind(), DateTimeKind::Local);
    EXPECT_EQ(west.ToUniversalTime(DateTime::MaxValue()), DateTime::MaxValue());

    // Away from the ends the shift is applied in full.
    EXPECT_EQ(east.ToLocalTime(DateTime::MinValue()), DateTime(1, 1, 1, 3));
}

class ClockInstallTest : public ::testing::Test {
protected:
    // Installing null brings back the system clock, so a test clock does not stay current for
    // later tests in the process.
    void TearDown() override { Clock::Install(nullptr); }
};

// Current returns the installed object and not a copy, so advancing the test clock through its own
// pointer is seen by readers. The local pointer keeps that clock alive after the replacement,
// which makes the address comparison meaningful.
TEST_F(ClockInstallTest, TheInstalledClockServesEveryReaderUntilReplaced) {
    auto test = std::make_shared<TestClock>(DateTime(2030, 5, 5, 5, 0, 0, 0, DateTimeKind::Utc));
    Clock::Install(test);
    EXPECT_EQ(&Clock::Current(), test.get());
    test->Advance(TimeSpan::FromMinutes(1));
    EXPECT_EQ(Clock::Current().UtcNow(), DateTime(2030, 5, 5, 5, 1));

    Clock::Install(nullptr);
    EXPECT_NE(&Clock::Current(), test.get());
    EXPECT_NE(dynamic_cast<SystemClock*>(&Clock::Current()), nullptr);
}

// Only properties that hold whatever the real time is.
TEST(SystemClockTest, ReadingsAgreeWithEachOther) {
    SystemClock clock;
    EXPECT_EQ(clock.Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(clock.UtcNow().Kind(), DateTimeKind::Utc);
    // The offset has to be a whole number of minutes.
    EXPECT_EQ(clock.LocalOffset().Ticks() % TimeSpan::TicksPerMinute, 0);

    // The local reading is taken between two UTC readings, so the gap between those two bounds the
    // time that passed.
    DateTime utc = clock.UtcNow();
    DateTime local = clock.Now();
    DateTime utcAfter = clock.UtcNow();
    TimeSpan offset = clock.LocalOffset();
    EXPECT_LE(utc, utcAfter);
    // Local time is UTC plus the offset, allowing for the time between the readings and a zone change meanwhile.
    TimeSpan slack = (utcAfter - utc) + TimeSpan::FromHours(1);
    EXPECT_LE((local - offset - utc).Duration(), slack);

    DateTimeOffset now = clock.NowOffset();
    EXPECT_LE((now.UtcDateTime() - utcAfter).Duration(), slack);

    // Two quick readings may be equal, so the second is only required not to be smaller.
    double first = clock.MonotonicSeconds();
    double second = clock.MonotonicSeconds();
    EXPECT_GE(first, 0.0);
    EXPECT_GE(second, first);
}

}  // namespace
}  // namespace engine
