// Documents from outside the game: what is read, what is refused before it is built, and the keys that come twice.
#include "engine/json/BoundedJson.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Each step opens an object and an array inside it, so the text nests twice as deep as `depth`:
// Nested(16) is 32 levels, just within a limit of 32. `inner` sits in the innermost array.
std::string Nested(std::size_t depth, std::string_view inner = "1") {
    std::string text;
    for (std::size_t i = 0; i < depth; ++i) text += "{\"a\":[";
    text += inner;
    for (std::size_t i = 0; i < depth; ++i) text += "]}";
    return text;
}

TEST(BoundedJsonTest, ReadsADocumentWithinTheBoundsAsNlohmannDoes) {
    const std::string text = R"({"a": [1, -2, 3.5, "x\u00e9", true, null, {"b": {}}], "c": 18446744073709551615})";
    const JsonDocument document = ParseJsonBounded(text);
    ASSERT_TRUE(document.value) << document.refusal;
    EXPECT_EQ(*document.value, nlohmann::json::parse(text));
    EXPECT_EQ(document.duplicateCount, 0u);
    EXPECT_EQ(document.DuplicateKeysText(), "");
}

TEST(BoundedJsonTest, RefusesWhatBreaksABoundOrIsNotJsonAndSaysWhy) {
    // A null reason means the document must be accepted; otherwise the reason need only be a part
    // of the refusal. Limits left as {} are the defaults, and a case that names one limit keeps
    // the defaults for the others.
    const struct {
        const char* name;
        std::string text;
        JsonLimits limits;
        const char* reason;
    } cases[] = {
        {"ten thousand levels", Nested(10'000), {}, "nested deeper than 32 levels"},
        {"one level too deep", std::string(5, '[') + std::string(5, ']'), {.maxDepth = 4}, "deeper than 4"},
        {"deep inside a string is no nesting", "{\"a\": \"[[[[[[\"}", {.maxDepth = 1}, nullptr},
        {"exactly deep enough", Nested(16), {.maxDepth = 32}, nullptr},
        {"one byte too large", "[1,2]", {.maxBytes = 4}, "5 bytes, more than the 4 allowed"},
        {"truncated", "{\"a\": 1", {}, "not JSON"},
        {"empty", "", {}, "not JSON"},
        {"two documents", "{} {}", {}, "not JSON"},
        {"invalid UTF-8", "[\"\xFF\"]", {}, "not JSON"},
    };
    for (const auto& c : cases) {
        const JsonDocument document = ParseJsonBounded(c.text, c.limits);
        if (c.reason == nullptr) {
            EXPECT_TRUE(document.value) << c.name << ": " << document.refusal;
            continue;
        }
        EXPECT_FALSE(document.value) << c.name;
        EXPECT_NE(document.refusal.find(c.reason), std::string::npos) << c.name << " gave: " << document.refusal;
    }
}

TEST(BoundedJsonTest, AKeyThatComesAgainIsNamedByItsPathAndTheLastOneCounts) {
    const JsonDocument document = ParseJsonBounded(
        R"({"a": 1, "b": {"c": 1, "c": 2}, "a": 3, "list": [{"d": 1, "d": 2}], "a": 4, "b": {"e": 5}})");
    ASSERT_TRUE(document.value) << document.refusal;
    EXPECT_EQ(document.value->at("a"), 4);
    // The last "b" replaces the first one whole; the two objects are not merged, so "c" is gone.
    EXPECT_EQ(document.value->at("b"), nlohmann::json({{"e", 5}}));
    EXPECT_EQ(document.value->at("list")[0].at("d"), 2);
    // Names stand in the order in which their first repeat is met, and an array element is part of
    // the path as its index.
    EXPECT_EQ(document.duplicateKeys, (std::vector<std::string>{"b.c", "a", "list[0].d", "b"}));
    // Five repeats under four names: "a" comes three times, which is two repeats, while b.c,
    // list[0].d and "b" give one each.
    EXPECT_EQ(document.duplicateCount, 5u);
    EXPECT_EQ(document.DuplicateKeysText(),
              "keys that come more than once (the last of each counts): b.c, a, list[0].d, b (5 repeats)");
}

TEST(BoundedJsonTest, OnlyTheFirstFewRepeatedKeysAreNamed) {
    std::string text = "{";
    // Each turn writes one key twice and ends in a comma, so the "end" key after the loop is what
    // keeps the text valid JSON.
    for (int i = 0; i < 1000; ++i) text += "\"k" + std::to_string(i) + "\": 1, \"k" + std::to_string(i) + "\": 2, ";
    text += "\"end\": 0}";
    const JsonDocument document = ParseJsonBounded(text);
    ASSERT_TRUE(document.value);
    EXPECT_EQ(document.duplicateKeys.size(), JsonDocument::NamedDuplicates);
    EXPECT_EQ(document.duplicateCount, 1000u);
    // The names run from k0 and stop at k7, yet the count still covers all 1000 repeats.
    EXPECT_NE(document.DuplicateKeysText().find("k7, ... (1000 repeats)"), std::string::npos);
}

TEST(BoundedJsonTest, AFloatHoldsEveryFiniteNumberUpToItsLargest) {
    // Range decides, not precision: 18446744073709551615 has no exact float but is far below the
    // largest, about 3.4028235e38, which 3.5e38 exceeds. A string holding a number is still no
    // number.
    const std::pair<const char*, bool> cases[] = {
        {"1.5", true},           {"-7", true},     {"18446744073709551615", true},
        {"3.4028234e38", true},  {"3.5e38", false}, {"-3.4028234e38", true},
        {"-1e39", false},        {"\"1\"", false}, {"null", false},
    };
    for (const auto& [text, fits] : cases) EXPECT_EQ(IsJsonFloat(nlohmann::json::parse(text)), fits) << text;
}

}  // namespace
}  // namespace engine
