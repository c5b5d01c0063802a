#include "engine/prefs/PreferenceFormat.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

namespace engine {
namespace {

TEST(PreferenceFormatTest, RoundTripsEveryValueExactly) {
    using Int = std::numeric_limits<std::int32_t>;
    using Float = std::numeric_limits<float>;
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
        ASSERT_EQ(got.index(), value.index()) << key;
        if (const float* f = std::get_if<float>(&value))
            EXPECT_EQ(std::bit_cast<std::uint32_t>(std::get<float>(got)), std::bit_cast<std::uint32_t>(*f)) << key;
        else
            EXPECT_EQ(got, value) << key;
    }
}

TEST(PreferenceFormatTest, KeepsNotANumber) {
    const PreferenceMap values = {{"nan", std::numeric_limits<float>::quiet_NaN()}};
    EXPECT_TRUE(std::isnan(std::get<float>(PreferenceFormat::Read(PreferenceFormat::Write(values)).at("nan"))));
}

TEST(PreferenceFormatTest, ReplacesInvalidUtf8InsteadOfFailing) {
    const PreferenceMap values = {{"name", std::string("a\xFF" "b")}};
    EXPECT_EQ(std::get<std::string>(PreferenceFormat::Read(PreferenceFormat::Write(values)).at("name")),
              "a\xEF\xBF\xBD" "b");
}

TEST(PreferenceFormatTest, RejectsAnythingNotWellFormed) {
    const char* cases[] = {
        "",
        "{\"a\": {\"int\": 1}",  // truncated
        "[]",
        "{\"a\": 1}",
        "{\"a\": {}}",
        "{\"a\": {\"int\": 1, \"string\": \"x\"}}",
        "{\"a\": {\"bool\": true}}",
        "{\"a\": {\"int\": \"1\"}}",
        "{\"a\": {\"int\": 1.5}}",
        "{\"a\": {\"int\": 2147483648}}",
        "{\"a\": {\"int\": -2147483649}}",
        "{\"a\": {\"float\": 1.5}}",
        "{\"a\": {\"float\": \"1.5x\"}}",
        "{\"a\": {\"float\": \"\"}}",
        "{\"a\": {\"string\": 3}}",
        "{\"a\": {\"string\": \"\xFF\"}}",
    };
    for (const char* text : cases) EXPECT_THROW(PreferenceFormat::Read(text), PreferenceFormatError) << text;
}

}  // namespace
}  // namespace engine
