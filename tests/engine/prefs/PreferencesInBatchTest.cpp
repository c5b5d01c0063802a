/*
 * Checks that preferences written through a batch replace the file on disk once the batch
 * publishes them, and that the store stays dirty while anything is unwritten. The tests share the
 * static Preferences store, which the fixture opens on a temporary folder. A full write runs in a
 * fixed order: Stage, SyncStaged, Publish with the index that Stage returned, SyncFolders, and
 * last Published, after which the dirty flag is read.
 */
#include "engine/prefs/PreferencesInBatch.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/platform/AtomicBatch.h"
#include "engine/platform/TempFolder.h"
#include "engine/prefs/PreferenceFile.h"
#include "engine/prefs/Preferences.h"

namespace engine {
namespace {

class PreferencesInBatchTest : public ::testing::Test {
protected:
    void SetUp() override { Preferences::Open(folder_.Path()); }
    void TearDown() override { Preferences::Close(); }

    // The value a new run reads from the disk.
    std::string OnDisk(std::string_view key) const {
        // Closing first drops the values in memory, so what is returned comes from the file.
        // Closing also flushes a dirty store, so this call can itself change the disk.
        Preferences::Close();
        Preferences::Open(folder_.Path());
        return Preferences::GetString(key);
    }

    // A member outlives TearDown, so the store closes and flushes while its folder still exists.
    TempFolder folder_;
};

// A value set after the write was staged is not in it: the store stays dirty, so the next flush writes it.
TEST_F(PreferencesInBatchTest, AChangeAfterTheStageKeepsTheStoreDirty) {
    Preferences::SetString("mirror", "staged");
    AtomicBatch batch;
    const std::optional<std::size_t> write = PreferencesInBatch::Stage(batch);
    ASSERT_TRUE(write);
    Preferences::SetString("mirror", "later");
    batch.SyncStaged();
    batch.Publish(*write);
    batch.SyncFolders();
    EXPECT_TRUE(PreferencesInBatch::Published(batch, *write));
    EXPECT_TRUE(Preferences::IsDirty());

    AtomicBatch next;
    const std::optional<std::size_t> again = PreferencesInBatch::Stage(next);
    ASSERT_TRUE(again);
    next.SyncStaged();
    next.Publish(*again);
    next.SyncFolders();
    EXPECT_TRUE(PreferencesInBatch::Published(next, *again));
    EXPECT_FALSE(Preferences::IsDirty());
    EXPECT_EQ(OnDisk("mirror"), "later");
}

TEST_F(PreferencesInBatchTest, AnUnpublishedWriteLeavesTheDiskAndTheStoreDirty) {
    Preferences::SetString("mirror", "old");
    ASSERT_TRUE(Preferences::Save());
    Preferences::SetString("mirror", "new");
    {
        AtomicBatch batch;
        ASSERT_TRUE(PreferencesInBatch::Stage(batch));
        // The batch is destroyed without Publish, so the synced new contents must not replace the
        // file.
        batch.SyncStaged();
    }
    EXPECT_TRUE(Preferences::IsDirty());
    // Read with a separate PreferenceFile, because OnDisk would close the store and flush "new"
    // over the "old" expected here.
    EXPECT_EQ(std::get<std::string>(PreferenceFile(folder_.Path()).Load().at("mirror")), "old");
    EXPECT_EQ(OnDisk("mirror"), "new") << "closing flushes what the batch left unwritten";
}

TEST_F(PreferencesInBatchTest, NothingIsStagedForAStoreInMemory) {
    Preferences::Close();
    AtomicBatch batch;
    EXPECT_FALSE(PreferencesInBatch::Stage(batch));
}

}  // namespace
}  // namespace engine
