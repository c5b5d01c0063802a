/*
 * Checks the typed key-value store through its static interface, with no folder open, so nothing
 * here touches the disk. A key holds one value together with its type: a read of that type returns
 * it, and a read of another type behaves as if the key were missing. The dirty flag follows
 * changes to the values and stays set until a save succeeds. Because the store is static, values
 * would pass from one test to the next without the Close on both sides.
 */
#include "engine/prefs/Preferences.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The store is static; each test starts from an empty, in-memory store.
class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override { Preferences::Close(); }
    void TearDown() override { Preferences::Close(); }
};

TEST_F(PreferencesTest, ReadsBackEachTypeAndDefaultsWhenMissing) {
    EXPECT_EQ(Preferences::GetInt("missing"), 0);
    // The same missing key with a default of its own: -1 shows that the argument is returned,
    // where 0 could not be told from the built-in default.
    EXPECT_EQ(Preferences::GetInt("missing", -1), -1);
    EXPECT_EQ(Preferences::GetFloat("missing"), 0.0f);
    EXPECT_EQ(Preferences::GetString("missing"), "");
    EXPECT_EQ(Preferences::GetString("missing", "fallback"), "fallback");

    Preferences::SetInt("lang", 30);
    Preferences::SetFloat("volume", 0.25f);
    Preferences::SetString("name", "Ann");
    EXPECT_EQ(Preferences::GetInt("lang", -1), 30);
    EXPECT_EQ(Preferences::GetFloat("volume", 1.0f), 0.25f);
    EXPECT_EQ(Preferences::GetString("name", "x"), "Ann");

    Preferences::SetInt("lang", 7);
    EXPECT_EQ(Preferences::GetInt("lang"), 7);
}

TEST_F(PreferencesTest, AReadOfAnotherTypeGivesTheDefault) {
    Preferences::SetInt("int", 5);
    Preferences::SetFloat("float", 5.0f);
    Preferences::SetString("string", "5");
    // No conversion takes place, even where one would be exact: the int 5 read as a float gives
    // -1, and the text "5" read as an int does too.
    EXPECT_EQ(Preferences::GetFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(Preferences::GetString("int", "d"), "d");
    EXPECT_EQ(Preferences::GetInt("float", -1), -1);
    EXPECT_EQ(Preferences::GetString("float", "d"), "d");
    EXPECT_EQ(Preferences::GetInt("string", -1), -1);
    EXPECT_EQ(Preferences::GetFloat("string", -1.0f), -1.0f);
    // The mismatched reads left the values in place, so HasKey tells a wrong type from a missing
    // key where a getter cannot.
    for (const char* key : {"int", "float", "string"}) EXPECT_TRUE(Preferences::HasKey(key)) << key;
}

TEST_F(PreferencesTest, AWriteOfAnotherTypeReplacesTheValue) {
    Preferences::SetInt("key", 1);
    // The types share one set of keys, so the text takes the place of the int and does not lie
    // beside it.
    Preferences::SetString("key", "text");
    EXPECT_EQ(Preferences::GetInt("key", -1), -1);
    EXPECT_EQ(Preferences::GetString("key"), "text");
}

TEST_F(PreferencesTest, DeletesOneKeyOrAll) {
    Preferences::SetInt("a", 1);
    Preferences::SetString("b", "");
    Preferences::DeleteKey("a");
    Preferences::DeleteKey("never there");
    EXPECT_FALSE(Preferences::HasKey("a"));
    EXPECT_EQ(Preferences::GetInt("a", 9), 9);
    EXPECT_TRUE(Preferences::HasKey("b"));  // an empty text is still a value

    Preferences::DeleteAll();
    EXPECT_FALSE(Preferences::HasKey("b"));
}

TEST_F(PreferencesTest, OnlyRealChangesMakeTheStoreDirty) {
    EXPECT_FALSE(Preferences::IsDirty());
    // Deleting from an empty store changes nothing, so it must not cause a needless write.
    Preferences::DeleteKey("absent");
    Preferences::DeleteAll();
    EXPECT_FALSE(Preferences::IsDirty());
    // Storing 0 is a change although GetInt gives 0 for a missing key too: the key now exists.
    Preferences::SetInt("a", 0);
    EXPECT_TRUE(Preferences::IsDirty());
}

TEST_F(PreferencesTest, WorksInMemoryWithoutAFolder) {
    Preferences::SetInt("a", 1);
    EXPECT_FALSE(Preferences::IsOpen());
    // Without a folder Save reports failure, and FlushIfDirty leaves the flag set because nothing
    // was written.
    EXPECT_FALSE(Preferences::Save());
    Preferences::FlushIfDirty();
    EXPECT_TRUE(Preferences::IsDirty());
    EXPECT_EQ(Preferences::GetInt("a"), 1);
    // With no folder to flush to, Close discards the values.
    Preferences::Close();
    EXPECT_FALSE(Preferences::HasKey("a"));
}

}  // namespace
}  // namespace engine
