/*
 * Checks which folder DataFolder::Path answers with and that the folder exists afterwards. A
 * Binding overrides the folder for its scope, bindings nest, and without one the answer comes from
 * XDG_DATA_HOME, which ScopedDataHome redirects so that the real user folder stays out of the
 * tests.
 */
#include "engine/prefs/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "engine/platform/TempFolder.h"

namespace engine {
namespace {

// Points XDG_DATA_HOME somewhere harmless for one test and restores it after.
class ScopedDataHome {
public:
    explicit ScopedDataHome(const std::filesystem::path& path) {
        // Copied into a string, because the pointer from getenv may not outlive the setenv that
        // follows.
        if (const char* old = std::getenv("XDG_DATA_HOME")) previous_ = old;
        ::setenv("XDG_DATA_HOME", path.c_str(), 1);
    }
    ~ScopedDataHome() {
        if (previous_) {
            ::setenv("XDG_DATA_HOME", previous_->c_str(), 1);
        } else {
            ::unsetenv("XDG_DATA_HOME");
        }
    }
    // A copy would restore the variable a second time, possibly in the middle of another test.
    ScopedDataHome(const ScopedDataHome&) = delete;
    ScopedDataHome& operator=(const ScopedDataHome&) = delete;

private:
    // Empty when the variable was not set at all; the destructor then removes it rather than
    // leaving it set to an empty string.
    std::optional<std::string> previous_;
};

class DataFolderTest : public ::testing::Test {
protected:
    TempFolder temp_;
};

TEST_F(DataFolderTest, UsesAndCreatesTheBoundFolder) {
    const std::filesystem::path folder = temp_.Path() / "a" / "b";
    // The binding needs a name: an unnamed one would end at the semicolon, before Path is asked.
    const DataFolder::Binding binding = DataFolder::Use(folder);
    EXPECT_EQ(DataFolder::Path(), folder);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST_F(DataFolderTest, DefaultsToTheGamesFolderInTheUserDataHomeOnceTheBindingEnds) {
    ScopedDataHome home(temp_.Path());
    const std::filesystem::path expected = temp_.Path() / "joinery";
    {
        const DataFolder::Binding outer = DataFolder::Use(temp_.Path() / "outer");
        {
            const DataFolder::Binding inner = DataFolder::Use(temp_.Path() / "inner");
            EXPECT_EQ(DataFolder::Path(), temp_.Path() / "inner");
            // An empty folder binds the user's folder for a while.
            const DataFolder::Binding user = DataFolder::Use({});
            EXPECT_EQ(DataFolder::Path(), expected);
        }
        // Both inner bindings have ended, the later one first, and the outer one counts again.
        EXPECT_EQ(DataFolder::Path(), temp_.Path() / "outer");
    }
    EXPECT_EQ(DataFolder::Path(), expected);
    EXPECT_TRUE(std::filesystem::is_directory(expected));
}

TEST_F(DataFolderTest, FailsWhenTheBoundFolderCannotBeCreated) {
    const std::filesystem::path file = temp_.Path() / "file";
    std::ofstream(file) << "a file, not a folder";
    // Use accepts the folder without complaint, and the failure comes from Path. A regular file
    // stands where a parent folder is needed, so creation fails whatever the user's rights.
    const DataFolder::Binding binding = DataFolder::Use(file / "sub");
    EXPECT_THROW(DataFolder::Path(), std::runtime_error);
}

}  // namespace
}  // namespace engine
