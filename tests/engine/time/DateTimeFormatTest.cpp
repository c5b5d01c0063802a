/*
 * Checks that DateTimeFormat writes a DateTime as text and reads the same text back under the same
 * pattern. One parameterized table holds value, pattern and text triples that must survive both
 * directions, a second holds texts that parsing must refuse, and a third holds patterns that
 * neither direction accepts. The plain tests cover what the tables cannot: detail lost when a
 * pattern shows less than the value holds, and the stricter demands that parsing puts on a pattern
 * compared with formatting.
 */
#include "engine/time/DateTimeFormat.h"

#include <gtest/gtest.h>

#include "tests/engine/time/TimePrinting.h"

namespace engine {
namespace {

constexpr std::string_view Iso = "yyyy-MM-dd HH:mm:ss";
constexpr std::string_view IsoMilliseconds = "yyyy-MM-dd HH:mm:ss.fff";
constexpr std::string_view Dotted = "dd.MM.yyyy HH:mm:ss";
constexpr std::string_view Dashed = "dd-MM-yyyy HH:mm:ss";

struct TextCase {
    DateTime value;
    std::string_view pattern;
    std::string_view text;
};

// Has to stay in the namespace of TextCase, because gtest looks it up through the argument type; a
// failing case is then listed by its text and pattern.
void PrintTo(const TextCase& c, std::ostream* os) { *os << "'" << c.text << "' as '" << c.pattern << "'"; }

class DateTimeFormatRoundTripTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(DateTimeFormatRoundTripTest, FormatsTheTextAndParsesItBack) {
    const TextCase& c = GetParam();
    EXPECT_EQ(DateTimeFormat::Format(c.value, c.pattern), c.text);
    std::optional<DateTime> parsed = DateTimeFormat::TryParseExact(c.text, c.pattern);
    // An ASSERT rather than an EXPECT, because dereferencing the empty optional below would be
    // undefined behaviour.
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(*parsed, c.value);
    // A pattern has no field for the kind, so it comes back as Unspecified. This needs its own
    // check because equality on DateTime ignores the kind.
    EXPECT_EQ(parsed->Kind(), DateTimeKind::Unspecified);
}

// Beyond the plain values, the rows cover both ends of the year range, a leap day, a pattern with
// no time part and one that puts the time before the date. Single-digit parts such as 7:03:09
// prove the zero padding.
INSTANTIATE_TEST_SUITE_P(
    Patterns, DateTimeFormatRoundTripTest,
    ::testing::Values(TextCase{DateTime(2021, 1, 5, 7, 3, 9), Iso, "2021-01-05 07:03:09"},
                      TextCase{DateTime(2021, 3, 7, 9, 5, 1, 42), IsoMilliseconds, "2021-03-07 09:05:01.042"},
                      TextCase{DateTime(2024, 2, 1, 10, 0, 0), Dotted, "01.02.2024 10:00:00"},
                      TextCase{DateTime(2024, 12, 31, 23, 59, 59), Dashed, "31-12-2024 23:59:59"},
                      TextCase{DateTime(2024, 2, 29, 0, 0, 0), Dotted, "29.02.2024 00:00:00"},
                      TextCase{DateTime::MinValue(), Iso, "0001-01-01 00:00:00"},
                      TextCase{DateTime(9999, 12, 31, 23, 59, 59, 999), IsoMilliseconds, "9999-12-31 23:59:59.999"},
                      TextCase{DateTime(2021, 3, 7), "yyyy-MM-dd", "2021-03-07"},
                      TextCase{DateTime(2021, 3, 7, 8, 9), "HH:mm dd/MM/yyyy", "08:09 07/03/2021"}));

TEST(DateTimeFormatTest, FormatTruncatesWhatThePatternDoesNotShow) {
    // A millisecond is 10,000 ticks, so 9,999 extra ticks stop one short of the next. Rounding
    // would print .043, while truncation keeps .042.
    DateTime value = DateTime(2021, 3, 7, 9, 5, 1, 42, DateTimeKind::Local).AddTicks(9999);
    EXPECT_EQ(DateTimeFormat::Format(value, Iso), "2021-03-07 09:05:01");
    EXPECT_EQ(DateTimeFormat::Format(value, IsoMilliseconds), "2021-03-07 09:05:01.042");
    EXPECT_EQ(DateTimeFormat::Format(DateTime::MaxValue(), IsoMilliseconds), "9999-12-31 23:59:59.999");
    // A text without milliseconds reads back as the whole second.
    EXPECT_EQ(DateTimeFormat::TryParseExact(DateTimeFormat::Format(value, Iso), Iso), value.TruncateToSeconds());
}

struct RejectCase {
    std::string_view text;
    std::string_view pattern;
};

void PrintTo(const RejectCase& c, std::ostream* os) { *os << "'" << c.text << "' as '" << c.pattern << "'"; }

class DateTimeFormatRejectTest : public ::testing::TestWithParam<RejectCase> {};

TEST_P(DateTimeFormatRejectTest, TextThatDoesNotMatchExactlyIsRejected) {
    EXPECT_EQ(DateTimeFormat::TryParseExact(GetParam().text, GetParam().pattern), std::nullopt);
}

// The rows go from texts of the wrong shape (missing or extra characters, unpadded fields, other
// separators, a sign in place of a digit) to well-shaped texts that name no real moment. For
// example, 2021-02-29 fails because 2021 is not a leap year, and 23:59:60 fails because seconds
// stop at 59.
INSTANTIATE_TEST_SUITE_P(
    Texts, DateTimeFormatRejectTest,
    ::testing::Values(RejectCase{"", Iso}, RejectCase{"07.03.2021", Iso}, RejectCase{"07.03.2021 09:05:01", Iso},
                      RejectCase{"2021-03-07 09:05:01", Dotted}, RejectCase{"2021-03-07 09:05:01.042", Iso},
                      RejectCase{"2021-03-07 09:05:01", IsoMilliseconds}, RejectCase{"2021-03-07 09:05:01 ", Iso},
                      RejectCase{" 2021-03-07 09:05:01", Iso}, RejectCase{"2021-3-07 09:05:01", Iso},
                      RejectCase{"2021-03-07 9:05:01", Iso}, RejectCase{"02021-03-07 09:05:01", Iso},
                      RejectCase{"2021/03/07 09:05:01", Iso}, RejectCase{"2021-03-07T09:05:01", Iso},
                      RejectCase{"2021-03-07 09:05:0x", Iso}, RejectCase{"2021-03-07 09:05:-1", Iso},
                      RejectCase{"2021-03-07 09:05", Iso}, RejectCase{"2021-02-29 00:00:00", Iso},
                      RejectCase{"2024-04-31 00:00:00", Iso}, RejectCase{"2024-13-01 00:00:00", Iso},
                      RejectCase{"2024-00-01 00:00:00", Iso}, RejectCase{"0000-01-01 00:00:00", Iso},
                      RejectCase{"2024-01-01 24:00:00", Iso}, RejectCase{"2024-01-01 23:60:00", Iso},
                      RejectCase{"2024-01-01 23:59:60", Iso}, RejectCase{"32.01.2024 10:00:00", Dotted}));

// Patterns outside the supported tokens must fail loudly rather than be read as literals.
class DateTimeFormatPatternTest : public ::testing::TestWithParam<std::string_view> {};

// The two directions report a bad pattern differently: Format throws, while TryParseExact returns
// nullopt just as it does for bad text. A caller of TryParseExact therefore cannot tell a wrong
// pattern from a wrong input.
TEST_P(DateTimeFormatPatternTest, AnInvalidPatternIsRejectedByBothDirections) {
    EXPECT_THROW(DateTimeFormat::Format(DateTime(2021, 3, 7), GetParam()), std::invalid_argument) << GetParam();
    EXPECT_EQ(DateTimeFormat::TryParseExact("2021-03-07 09:05:01", GetParam()), std::nullopt) << GetParam();
}

// Each pattern breaks one thing in an otherwise accepted one: a lowercase hour, a year of two or
// five letters, a one-letter month, a bare T as separator, a two-digit fraction and an AM/PM
// marker.
INSTANTIATE_TEST_SUITE_P(Patterns, DateTimeFormatPatternTest,
                         ::testing::Values("yyyy-MM-dd hh:mm:ss", "yy-MM-dd HH:mm:ss", "yyyyy-MM-dd HH:mm:ss",
                                           "yyyy-M-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd HH:mm:ss.ff",
                                           "yyyy-MM-dd HH:mm:ss tt"));

// Without year, month and day there is no date to build, so these patterns fail even though each
// text fits its pattern.
TEST(DateTimeFormatTest, ParsingNeedsTheWholeDateAndEachFieldOnce) {
    EXPECT_EQ(DateTimeFormat::TryParseExact("09:05:01", "HH:mm:ss"), std::nullopt);
    EXPECT_EQ(DateTimeFormat::TryParseExact("03-07", "MM-dd"), std::nullopt);
    EXPECT_EQ(DateTimeFormat::TryParseExact("2021-03-07 2022", "yyyy-MM-dd yyyy"), std::nullopt);
    // Repeating a field is refused only when parsing, where two years could contradict each other;
    // formatting simply writes the value twice.
    EXPECT_EQ(DateTimeFormat::Format(DateTime(2021, 3, 7), "yyyy/yyyy"), "2021/2021");
}

}  // namespace
}  // namespace engine
