#include "engine/prefs/DataFolderLock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "engine/platform/TempFolder.h"

namespace engine {
namespace {

// A lock taken elsewhere: flock conflicts between open files, in one process as between two.
TEST(DataFolderLockTest, OneHolderAtATimeAndTheLockGoesWithItsHolder) {
    const TempFolder folder;
    {
        std::optional<DataFolderLock> first = DataFolderLock::Take(folder.Path());
        ASSERT_TRUE(first);
        EXPECT_FALSE(DataFolderLock::Take(folder.Path()));

        // Another process sees the folder in use too.
        const pid_t child = ::fork();
        if (child == 0) ::_exit(DataFolderLock::Take(folder.Path()) ? 0 : 3);
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3);
    }
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / DataFolderLock::FILE_NAME));
    EXPECT_TRUE(DataFolderLock::Take(folder.Path()));
}

// A process that ends without letting go, as a crash does, leaves the folder free.
TEST(DataFolderLockTest, AKilledHolderLeavesTheFolderFree) {
    const TempFolder folder;
    const pid_t child = ::fork();
    if (child == 0) {
        const auto held = DataFolderLock::Take(folder.Path());
        ::_exit(held ? 0 : 3);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(DataFolderLock::Take(folder.Path()));
}

TEST(DataFolderLockTest, ALinkInTheLockFilesPlaceIsNotFollowed) {
    const TempFolder folder;
    const TempFolder elsewhere;
    std::filesystem::create_symlink(elsewhere.Path() / "taken", folder.Path() / DataFolderLock::FILE_NAME);
    EXPECT_THROW(DataFolderLock::Take(folder.Path()), std::system_error);
    EXPECT_FALSE(std::filesystem::exists(elsewhere.Path() / "taken"));
}

}  // namespace
}  // namespace engine
