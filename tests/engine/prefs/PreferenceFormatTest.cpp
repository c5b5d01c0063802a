/*
 * Checks the JSON text form of preferences by writing maps and reading them back, and by reading
 * hand-made text. Damage is handled on two levels: text that is not a usable JSON object throws
 * PreferenceFormatError, while a single bad entry is skipped with a log message and its neighbours
 * are kept. CapturingSink collects the messages for comparison.
 */
#include "engine/prefs/PreferenceFormat.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>

#include "engine/log/CapturingSink.h"

namespace engine {
namespace {

TEST(PreferenceFormatTest, RoundTripsEveryValueExactly) {
    using Int = std::numeric_limits<std::int32_t>;
    using Float = std::numeric_limits<float>;
    // The literal types matter, since they choose the kind of value stored: 0 is an int, 0.1f a
    // float, and text is given as std::string.
    const PreferenceMap values = {
        {"int min", Int::min()},
        {"int max", Int::max()},
        {"zero int", 0},
        {"tenth", 0.1f},
        {"negative zero", -0.0f},
        {"smallest subnormal", Float::denorm_min()},
        {"largest float", Float::max()},
        {"infinity", -Float::infinity()},
        {"empty text", std::string()},
        {"text", std::string("\"quoted\"\n\t\\ \xD0\x9F\xD1\x80\xD0\xB8")},
        {"with\nodd \"key\"", std::string("x")},
    };
    const PreferenceMap read = PreferenceFormat::Read(PreferenceFormat::Write(values));
    ASSERT_EQ(read.size(), values.size());
    for (const auto& [key, value] : values) {
        ASSERT_TRUE(read.contains(key)) << key;
        const PreferenceValue& got = read.at(key);
        // The kind must survive as well as the value, and std::get on the wrong kind would throw
        // before a useful message is printed.
        ASSERT_EQ(got.index(), value.index()) << key;
        // Floats are compared by their bits: 0.0f == -0.0f is true, so a plain comparison would
        // miss a lost sign.
        if (const float* f = std::get_if<float>(&value))
            EXPECT_EQ(std::bit_cast<std::uint32_t>(std::get<float>(got)), std::bit_cast<std::uint32_t>(*f)) << key;
        else
            EXPECT_EQ(got, value) << key;
    }
}

// Kept apart from the round trip because NaN is unequal to itself. Only being a NaN is checked,
// not its exact bits.
TEST(PreferenceFormatTest, KeepsNotANumber) {
    const PreferenceMap values = {{"nan", std::numeric_limits<float>::quiet_NaN()}};
    EXPECT_TRUE(std::isnan(std::get<float>(PreferenceFormat::Read(PreferenceFormat::Write(values)).at("nan"))));
}

TEST(PreferenceFormatTest, ReplacesInvalidUtf8InsteadOfFailing) {
    // Write turns the stray byte into U+FFFD, whereas Read, in the next test, rejects text that
    // holds such a byte.
    const PreferenceMap values = {{"name", std::string("a\xFF" "b")}};
    EXPECT_EQ(std::get<std::string>(PreferenceFormat::Read(PreferenceFormat::Write(values)).at("name")),
              "a\xEF\xBF\xBD" "b");
}

TEST(PreferenceFormatTest, RejectsATextThatIsNotAJsonObjectWithinTheBounds) {
    // The last case has balanced brackets and is refused for its depth of 100,000; it must end in
    // the exception, not in an exhausted stack.
    const std::string cases[] = {
        "",
        "{\"a\": {\"int\": 1}",  // truncated
        "[]",
        "{\"a\": {\"string\": \"\xFF\"}}",
        "{\"a\": " + std::string(100'000, '[') + std::string(100'000, ']') + "}",
    };
    for (const std::string& text : cases)
        EXPECT_THROW(PreferenceFormat::Read(text), PreferenceFormatError) << text.substr(0, 40);
}

TEST(PreferenceFormatTest, ABadEntryIsSkippedAndLoggedAndTheOthersAreKept) {
    // An entry is an object with exactly one known type name. The two large integers lie one
    // beyond either end of the 32-bit range and must not wrap round. A float is stored as text, so
    // the bare number 1.5 is refused, as are "1.5x" with its leftover character and the empty
    // text.
    const char* entries[] = {
        "1",
        "{}",
        "{\"int\": 1, \"string\": \"x\"}",
        "{\"bool\": true}",
        "{\"int\": \"1\"}",
        "{\"int\": 1.5}",
        "{\"int\": 2147483648}",
        "{\"int\": -2147483649}",
        "{\"float\": 1.5}",
        "{\"float\": \"1.5x\"}",
        "{\"float\": \"\"}",
        "{\"string\": 3}",
    };
    for (const char* entry : entries) {
        // A new sink for each entry, so that the count of one message below belongs to this entry
        // alone.
        CapturingSink log;
        // The bad entry stands between two good ones, which shows that reading goes on after it.
        const std::string text =
            std::string("{\"before\": {\"int\": 1}, \"bad\": ") + entry + ", \"after\": {\"string\": \"x\"}}";
        const PreferenceMap values = PreferenceFormat::Read(text, "prefs.json");
        EXPECT_EQ(values, (PreferenceMap{{"before", 1}, {"after", std::string("x")}})) << entry;
        ASSERT_EQ(log.entries.size(), 1u) << entry;
        const std::string& message = log.entries[0].message;
        EXPECT_TRUE(message.starts_with("Preferences: prefs.json: ")) << message;
        EXPECT_NE(message.find("\"bad\""), std::string::npos) << message;
        EXPECT_NE(message.find("skipped"), std::string::npos) << message;
    }
}

TEST(PreferenceFormatTest, AKeyGivenTwiceIsLoggedAndTheLastOneCounts) {
    CapturingSink log;
    // The repeat costs a message but not the entry: the value is 30, from the later of the two.
    const PreferenceMap values =
        PreferenceFormat::Read("{\"lang\": {\"int\": 10}, \"lang\": {\"int\": 30}}", "prefs.json");
    EXPECT_EQ(values, (PreferenceMap{{"lang", 30}}));
    EXPECT_TRUE(log.Contains("Preferences: prefs.json: keys that come more than once (the last of each counts): lang"));
}

}  // namespace
}  // namespace engine
