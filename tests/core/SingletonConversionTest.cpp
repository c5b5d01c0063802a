// Byte forms of numbers, rounding to increments, the small arithmetic helpers, dates and the experience table.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <numeric>
#include <stdexcept>

#include "core/Singleton.h"

namespace core::testing {
namespace {

using Bytes = engine::Bytes;

// The lowest byte comes first, so 0x01020304 starts with 04. Negative integers are in two's
// complement: -2 is FFFFFFFE. Floating values use the IEEE 754 bits: 1.0f is 3F800000 and -2.0 is
// C000000000000000, both written from the right.
TEST(SingletonBytesTest, NumbersAreWrittenLittleEndianInTheirStandardForms) {
    EXPECT_EQ(Singleton::Int2Byte(0x01020304), (Bytes{0x04, 0x03, 0x02, 0x01}));
    EXPECT_EQ(Singleton::Int2Byte(-2), (Bytes{0xFE, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(Singleton::Long2Byte(0x0102030405060708), (Bytes{0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01}));
    EXPECT_EQ(Singleton::Float2Byte(1.0f), (Bytes{0x00, 0x00, 0x80, 0x3F}));
    EXPECT_EQ(Singleton::Double2Byte(-2.0), (Bytes{0, 0, 0, 0, 0, 0, 0x00, 0xC0}));
}

// Exact comparison is right even for 0.1, because the bits are carried over unchanged and nothing
// is rounded on the way. The extreme values make sure that no byte is lost, sign included.
TEST(SingletonBytesTest, EveryFormReadsBackWhatItWrote) {
    for (std::int32_t value : {0, -2, 1, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<int>::max()})
        EXPECT_EQ(Singleton::Byte2Int(Singleton::Int2Byte(value)), value);
    // 1 << 40 has its only set bit above the lower four bytes, so a conversion that handled 32
    // bits alone would return 0.
    for (std::int64_t value : {std::int64_t{-2}, std::numeric_limits<std::int64_t>::min(), std::int64_t{1} << 40})
        EXPECT_EQ(Singleton::Byte2Long(Singleton::Long2Byte(value)), value);
    for (float value : {0.1f, -1500.25f, std::numeric_limits<float>::max()})
        EXPECT_EQ(Singleton::Byte2Float(Singleton::Float2Byte(value)), value);
    for (double value : {0.1, -86400.5, std::numeric_limits<double>::lowest()})
        EXPECT_EQ(Singleton::Byte2Double(Singleton::Double2Byte(value)), value);
}

// An empty array means zero, but an incomplete number is an error: one to three bytes are not
// padded to an integer.
TEST(SingletonBytesTest, NoBytesReadAsZeroAndTooFewThrow) {
    EXPECT_EQ(Singleton::Byte2Int({}), 0);
    EXPECT_EQ(Singleton::Byte2Long({}), 0);
    EXPECT_EQ(Singleton::Byte2Float({}), 0.0f);
    EXPECT_EQ(Singleton::Byte2Double({}), 0.0);
    const Bytes three{1, 2, 3};
    EXPECT_THROW(Singleton::Byte2Int(three), std::invalid_argument);
    // Int2Byte gives four bytes, half of what a double needs.
    EXPECT_THROW(Singleton::Byte2Double(Singleton::Int2Byte(1)), std::invalid_argument);
    // Longer arrays are read from their first byte.
    const Bytes longer{0x05, 0, 0, 0, 0xFF, 0xFF};
    // Only 05 00 00 00 is read; the two FF bytes behind it must not change the result.
    EXPECT_EQ(Singleton::Byte2Int(longer), 5);
}

// One case: x is rounded to a multiple of m.
struct Increment {
    double x;
    double m;
    double rounded;
};

class RoundToIncrementTest : public ::testing::TestWithParam<Increment> {};

// The quotient x / m is what gets rounded, with ties going to the even whole number, so the last
// digit of the result depends on the multiple and not on x alone.
TEST_P(RoundToIncrementTest, GoesToTheNearestMultipleAndHalvesToTheEvenOne) {
    EXPECT_DOUBLE_EQ(Singleton::RoundToIncrement(GetParam().x, GetParam().m), GetParam().rounded);
}

// 25 / 10 is 2.5, which goes to 2 and gives 20, while 35 / 10 is 3.5 and gives 40. Both 7.5 and
// 12.5 lie halfway between multiples of 5 and meet at 10, the even multiple. -25 gives -20, so
// negative ties do not simply go downwards.
INSTANTIATE_TEST_SUITE_P(Values, RoundToIncrementTest,
                         ::testing::Values(Increment{25, 10, 20}, Increment{35, 10, 40}, Increment{24.9, 10, 20},
                                           Increment{25.1, 10, 30}, Increment{-25, 10, -20}, Increment{15, 10, 20},
                                           Increment{7.5, 5, 10}, Increment{12.5, 5, 10}, Increment{0.25, 0.5, 0}));

// The value 1 is the boundary: everything below it is raised, and from there on the input is
// returned unchanged.
TEST(SingletonArithmeticTest, CheckMoreZeroValueIntRaisesOneAndBelowToOne) {
    EXPECT_EQ(Singleton::CheckMoreZeroValueInt(0), 1);
    EXPECT_EQ(Singleton::CheckMoreZeroValueInt(-3), 1);
    EXPECT_EQ(Singleton::CheckMoreZeroValueInt(1), 1);
    EXPECT_EQ(Singleton::CheckMoreZeroValueInt(7), 7);
}

TEST(SingletonDateTest, TheNextMidnightStartsTheFollowingDayWhateverTheTime) {
    using engine::DateTime;
    // The time of day is dropped before the day is added. A moment before midnight therefore moves
    // on by a millisecond, and exact midnight by a whole day, never staying where it is.
    EXPECT_EQ(Singleton::CalcMidNightDateTime(DateTime(2024, 3, 1, 23, 59, 59, 999)), DateTime(2024, 3, 2));
    EXPECT_EQ(Singleton::CalcMidNightDateTime(DateTime(2024, 3, 1)), DateTime(2024, 3, 2));
    // The following day comes from the calendar: 28 February leads to the 29th in a leap year, and
    // the last of December into the next year.
    EXPECT_EQ(Singleton::BeginOfNextDay(DateTime(2024, 2, 28, 19, 0, 0)), DateTime(2024, 2, 29));
    EXPECT_EQ(Singleton::BeginOfNextDay(DateTime(2023, 12, 31, 12, 0, 0)), DateTime(2024, 1, 1));
}

// The calendar day decides, not the distance in time: almost 24 hours within one day match, one
// second across midnight does not.
TEST(SingletonDateTest, CompareDayOfYearNeedsTheSameDayOfTheSameYear) {
    using engine::DateTime;
    EXPECT_TRUE(Singleton::CompareDayOfYear(DateTime(2024, 3, 1, 0, 0, 0), DateTime(2024, 3, 1, 23, 59, 59)));
    EXPECT_FALSE(Singleton::CompareDayOfYear(DateTime(2024, 3, 1, 23, 59, 59), DateTime(2024, 3, 2, 0, 0, 0)));
    EXPECT_FALSE(Singleton::CompareDayOfYear(DateTime(2023, 3, 1), DateTime(2024, 3, 1)));
}

TEST(SingletonExperienceTest, FortyNineRisingThresholdsFrom26To55Million) {
    const auto& table = Singleton::Instance().expLvlValues;
    // An ASSERT, because the fixed positions below would read past the end of a shorter table.
    ASSERT_EQ(table.size(), 49u);
    EXPECT_EQ(table.front(), 26);
    EXPECT_EQ(table[9], 8662);
    EXPECT_EQ(table[24], 300000);
    EXPECT_EQ(table.back(), 55000000);
    // Searches for a threshold that is not smaller than its successor. Finding none means the
    // table rises strictly, so two equal neighbours fail as well.
    EXPECT_TRUE(std::adjacent_find(table.begin(), table.end(), std::greater_equal<>()) == table.end());
    // A mistyped threshold changes the sum.
    EXPECT_EQ(std::accumulate(table.begin(), table.end(), std::int64_t{0}), 379'916'615);
}

}  // namespace
}  // namespace core::testing
