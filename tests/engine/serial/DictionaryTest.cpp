/*
 * Checks the order in which a dictionary enumerates its entries, how lookups answer for present
 * and missing keys, and how pointer keys compare. The order tests add and remove entries, then
 * compare the result of Keys with a written list. That order follows slots: a new entry fills the
 * slot freed last, or goes at the end when none is free.
 */
#include "engine/serial/Dictionary.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

using Names = std::vector<std::string>;

Names Keys(const Dictionary<std::string, int>& dictionary) {
    Names keys;
    for (const auto& [key, value] : dictionary) keys.push_back(key);
    return keys;
}

TEST(DictionaryTest, EnumeratesInTheOrderEntriesWereAdded) {
    Dictionary<std::string, int> dictionary;
    for (const char* key : {"c", "a", "b"}) dictionary.Add(key, 0);
    EXPECT_EQ(Keys(dictionary), (Names{"c", "a", "b"}));
}

// With a to d in slots 0 to 3, the removals free 1 and then 3. So e takes 3, f takes 1 and g opens
// slot 4.
TEST(DictionaryTest, TheNextEntryTakesTheSlotOfTheLastRemovedOne) {
    Dictionary<std::string, int> dictionary;
    for (const char* key : {"a", "b", "c", "d"}) dictionary.Add(key, 0);
    dictionary.Remove("b");
    dictionary.Remove("d");
    dictionary.Add("e", 0);  // the slot of "d", freed last
    dictionary.Add("f", 0);  // then the slot of "b"
    dictionary.Add("g", 0);  // no free slot left: at the end
    EXPECT_EQ(Keys(dictionary), (Names{"a", "f", "c", "e", "g"}));
}

TEST(DictionaryTest, ClearStartsAfresh) {
    Dictionary<std::string, int> dictionary;
    for (const char* key : {"a", "b", "c"}) dictionary.Add(key, 0);
    // Leaves a free slot behind, so Clear has one to forget as well as entries to drop.
    dictionary.Remove("a");
    dictionary.Clear();
    EXPECT_EQ(dictionary.Count(), 0u);
    for (const char* key : {"x", "y"}) dictionary.Add(key, 0);
    EXPECT_EQ(Keys(dictionary), (Names{"x", "y"}));
}

TEST(DictionaryTest, ReplacingAValueKeepsItsPlace) {
    Dictionary<std::string, int> dictionary;
    dictionary.Add("a", 1);
    dictionary.Add("b", 2);
    // Assigning through the index replaces the value of a present key, and adds the key when it is
    // absent, as with c.
    dictionary["a"] = 10;
    dictionary["c"] = 3;
    EXPECT_EQ(Keys(dictionary), (Names{"a", "b", "c"}));
    EXPECT_EQ(dictionary.At("a"), 10);
    EXPECT_EQ(dictionary.Count(), 3u);
}

TEST(DictionaryTest, LookupsAndTheirFailures) {
    Dictionary<std::string, int> dictionary;
    dictionary.Add("a", 1);
    // Adding a present key throws and leaves the old value, unlike assignment through the index.
    EXPECT_THROW(dictionary.Add("a", 2), std::invalid_argument);
    EXPECT_EQ(dictionary.At("a"), 1);
    EXPECT_THROW(dictionary.At("missing"), std::out_of_range);
    int value = -1;
    EXPECT_TRUE(dictionary.TryGetValue("a", value));
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(dictionary.TryGetValue("missing", value));
    // Still 1 from the lookup before: a failed one doesn't touch the output.
    EXPECT_EQ(value, 1);
    EXPECT_TRUE(dictionary.ContainsKey("a"));
    EXPECT_FALSE(dictionary.Remove("missing"));
    EXPECT_TRUE(dictionary.Remove("a"));
    EXPECT_FALSE(dictionary.ContainsKey("a"));
    // The only entry is gone, so enumeration must not stop at its freed slot.
    EXPECT_EQ(dictionary.begin(), dictionary.end());
}

TEST(DictionaryTest, SharedPointerKeysCompareByIdentity) {
    const auto first = std::make_shared<std::string>("same");
    const auto second = std::make_shared<std::string>("same");
    Dictionary<std::shared_ptr<std::string>, int> dictionary;
    dictionary.Add(first, 1);
    dictionary.Add(second, 2);
    EXPECT_EQ(dictionary.At(first), 1);
    EXPECT_EQ(dictionary.At(second), 2);
    // Equal text behind a new pointer is a different key.
    EXPECT_FALSE(dictionary.ContainsKey(std::make_shared<std::string>("same")));
}

TEST(DictionaryTest, ACopyKeepsTheOrderAndTheFreeSlots) {
    Dictionary<std::string, int> original;
    for (const char* key : {"a", "b", "c"}) original.Add(key, 0);
    original.Remove("a");
    Dictionary<std::string, int> copy;
    // Assignment must discard this entry, not merge it.
    copy.Add("old", 0);
    copy = original;
    // Takes the slot a left in the original, while the original itself stays unchanged.
    copy.Add("d", 0);
    EXPECT_EQ(Keys(copy), (Names{"d", "b", "c"}));
    EXPECT_EQ(Keys(original), (Names{"b", "c"}));
}

}  // namespace
}  // namespace engine
