/*
 * Checks writing several files as one batch in fixed phases: Stage prepares a temporary per write,
 * SyncStaged puts their data on disk, Publish renames one write into place, and SyncFolders makes
 * the renames last. Stage returns the number by which Publish and Error later name that write. An
 * observer records the durable steps, so the tests can check their order as well as the files that
 * result.
 */
#include "engine/platform/AtomicBatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class AtomicBatchTest : public ::testing::Test {
protected:
    // The observer is shared by all batches and may capture a test's local vector by reference, so
    // it must be cleared before the next test writes anything.
    ~AtomicBatchTest() override { AtomicBatch::ObserveSteps({}); }

    SafeFolder Folder(const fs::path& path) const { return SafeFolder::OpenAsNamed(path); }
    static std::vector<std::string> Names(const fs::path& folder) {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        // A directory is listed in no fixed order, so the names are sorted to compare with a
        // literal list.
        std::sort(names.begin(), names.end());
        return names;
    }

    TempFolder root_;
    // Both paths are built from root_, so they must be declared after it.
    const fs::path one_ = root_.Path() / "one";
    const fs::path two_ = root_.Path() / "two";
    void SetUp() override {
        fs::create_directory(one_);
        fs::create_directory(two_);
    }
};

// What a crash leaves depends on the order: no target is replaced before every temporary's data is on disk, and
// each folder is synced once per round however many of its files were replaced.
TEST_F(AtomicBatchTest, SyncsEveryTemporaryBeforeAnyRenameAndEachFolderOnce) {
    std::vector<DurableStep> steps;
    AtomicBatch::ObserveSteps([&](const DurableStep& step) { steps.push_back(step); });
    AtomicFile::Write(one_ / "a", "old a");
    // The write above only supplies an old "a" and is observed as well; its steps are dropped so
    // that the indexes below count the batch's alone.
    steps.clear();

    AtomicBatch batch;
    const std::size_t a = batch.Stage(Folder(one_), "a", "new a", "a.bak");
    const std::size_t b = batch.Stage(Folder(one_), "b", "new b");
    const std::size_t c = batch.Stage(Folder(two_), "c", "new c");
    batch.SyncStaged();
    for (const std::size_t write : {a, b, c}) batch.Publish(write);
    batch.SyncFolders();

    using Kind = DurableStep::Kind;
    std::vector<Kind> kinds;
    for (const DurableStep& step : steps) kinds.push_back(step.kind);
    // Three writes give four renames, because "a" exists and asks for a backup: the old file moves
    // to "a.bak" first. Three files in two folders give two folder syncs.
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::TempSynced, Kind::TempSynced, Kind::TempSynced, Kind::Renamed,
                                        Kind::Renamed, Kind::Renamed, Kind::Renamed, Kind::FolderSynced,
                                        Kind::FolderSynced}));
    // Steps 0 to 2 are the syncs of the temporaries, so step 3 is the first rename, the one that
    // makes the backup.
    EXPECT_EQ(steps[3].from, "a");
    EXPECT_EQ(steps[3].to, "a.bak");
    EXPECT_EQ(AtomicFile::Read(one_ / "a"), "new a");
    EXPECT_EQ(AtomicFile::Read(one_ / "a.bak"), "old a");
    EXPECT_EQ(AtomicFile::Read(two_ / "c"), "new c");
    EXPECT_EQ(Names(one_), (std::vector<std::string>{"a", "a.bak", "b"}));
    for (const std::size_t write : {a, b, c}) EXPECT_FALSE(batch.Error(write));
}

TEST_F(AtomicBatchTest, AnAbandonedBatchLeavesTheTargetsAndNoTemporaries) {
    AtomicFile::Write(one_ / "a", "old a");
    {
        AtomicBatch batch;
        batch.Stage(Folder(one_), "a", "new a");
        const std::size_t b = batch.Stage(Folder(one_), "b", "new b");
        // Publishing too early is a misuse and throws at once, unlike a failed rename, which is
        // kept for Error. The batch can still be synced afterwards.
        EXPECT_THROW(batch.Publish(b), std::logic_error) << "published before its data was synced";
        // Even with its data on disk, a write that was not published is dropped when the batch
        // ends.
        batch.SyncStaged();
    }
    EXPECT_EQ(AtomicFile::Read(one_ / "a"), "old a");
    EXPECT_EQ(Names(one_), std::vector<std::string>{"a"});
}

// One write that cannot be put in place keeps its error and its old target; the others of the batch go on.
TEST_F(AtomicBatchTest, AFailedWriteKeepsItsErrorAndTheOthersGoOn) {
    AtomicFile::Write(two_ / "c", "old c");
    AtomicBatch batch;
    const std::size_t a = batch.Stage(Folder(one_), "a", "new a");
    const std::size_t c = batch.Stage(Folder(two_), "c", "new c");
    // Something takes the target's place after the write was staged.
    fs::create_directory(one_ / "a");
    batch.SyncStaged();
    // Does not throw on the failed rename, so the caller still gets to publish "c" and must ask
    // Error for each write.
    batch.Publish(a);
    batch.Publish(c);
    batch.SyncFolders();

    ASSERT_TRUE(batch.Error(a));
    EXPECT_THROW(std::rethrow_exception(batch.Error(a)), std::system_error);
    EXPECT_TRUE(fs::is_directory(one_ / "a"));
    EXPECT_EQ(Names(one_), std::vector<std::string>{"a"}) << "the failed write's temporary goes with it";
    EXPECT_FALSE(batch.Error(c));
    EXPECT_EQ(AtomicFile::Read(two_ / "c"), "new c");
}

}  // namespace
}  // namespace engine
