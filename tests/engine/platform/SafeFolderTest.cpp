/*
 * Tests file access below a root folder that must not be led out of it by symbolic links.
 * SafeFolder works in root_, while outside_ holds one known file that the planted links point at.
 * Tests that try to create, remove, replace or truncate through such links then confirm that the
 * outside folder is as it was. Refusals are compared by error code, so a call that fails for the
 * wrong reason fails the test too.
 */
#include "engine/platform/SafeFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <system_error>

#include "engine/platform/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class SafeFolderTest : public ::testing::Test {
protected:
    // Sets the state that ExpectOutsideUntouched compares with: one folder holding one file of
    // known text.
    SafeFolderTest() {
        fs::create_directories(outside_.Path() / "folder");
        Plant(outside_.Path() / "folder" / "file", "not the game's");
    }

    // An ofstream follows links, so this is for names not yet in use; on a planted link it would
    // overwrite the outside file.
    static void Plant(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
    static std::string Contents(const fs::path& file) {
        // A file that cannot be opened reads as an empty string, which differs from the texts
        // expected here.
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The system error `call` throws, or none.
    template <typename Call>
    static std::error_code ErrorOf(Call call) {
        // Other exception types pass through and fail the test. The empty code returned on success
        // equals none of the expected errors, so a call that wrongly succeeds is noticed.
        try {
            call();
        } catch (const std::system_error& error) {
            return error.code();
        }
        return {};
    }
    void ExpectOutsideUntouched() const {
        // The count shows an entry added or removed, the text below a file overwritten or
        // truncated.
        EXPECT_EQ(std::distance(fs::directory_iterator(outside_.Path() / "folder"), {}), 1);
        EXPECT_EQ(Contents(outside_.Path() / "folder" / "file"), "not the game's");
    }

    TempFolder root_;
    TempFolder outside_;
};

TEST_F(SafeFolderTest, AFolderIsReachedOnlyWithoutLinksOnTheWay) {
    fs::create_directories(root_.Path() / "real" / "deeper");
    fs::create_symlink(outside_.Path() / "folder", root_.Path() / "linked");
    // A second link one level down, so that later steps of the path are checked as well as the
    // first.
    fs::create_symlink(outside_.Path() / "folder", root_.Path() / "real" / "linked");
    Plant(root_.Path() / "plain", "a file");
    // The dotted paths differ in where they end: "real/../linked" comes back to the root and meets
    // the link there, while "real/../../elsewhere" climbs one level above the root and is refused
    // as an argument.
    const struct {
        const char* below;
        std::errc error;
    } cases[] = {
        {"linked", std::errc::too_many_symbolic_link_levels},
        {"linked/more", std::errc::too_many_symbolic_link_levels},
        {"real/linked", std::errc::too_many_symbolic_link_levels},
        {"plain/more", std::errc::not_a_directory},
        {"real/../linked", std::errc::too_many_symbolic_link_levels},
        {"real/../../elsewhere", std::errc::invalid_argument},
    };
    // Asking for missing folders to be made must not change the answer. With create set, following
    // "linked/more" would leave a folder "more" outside and raise the count there from 1 to 2.
    for (const auto& c : cases)
        for (const bool create : {false, true}) {
            const fs::path folder = root_.Path() / c.below;
            EXPECT_EQ(ErrorOf([&] { SafeFolder::Open(root_.Path(), folder, create); }), c.error)
                << c.below << " " << create;
        }
    ExpectOutsideUntouched();
    EXPECT_EQ(SafeFolder::Open(root_.Path(), root_.Path() / "real" / "deeper", false).Path(),
              root_.Path() / "real" / "deeper");
}

TEST_F(SafeFolderTest, MissingFoldersAreMadeOnlyWhenAsked) {
    const fs::path folder = root_.Path() / "a" / "b";
    EXPECT_EQ(ErrorOf([&] { SafeFolder::Open(root_.Path(), folder, false); }), std::errc::no_such_file_or_directory);
    // The failed open has made nothing, not even the first missing level.
    EXPECT_FALSE(fs::exists(root_.Path() / "a"));

    SafeFolder::Open(root_.Path(), folder, true);
    EXPECT_TRUE(fs::is_directory(folder));
}

TEST_F(SafeFolderTest, TheRootIsTakenAsItIsNamed) {
    const fs::path root = root_.Path() / "root";
    // Only the steps below the root are held to the rule on links. The root is itself a link here,
    // and "folder" is a real folder behind it.
    fs::create_symlink(outside_.Path(), root);

    const SafeFolder folder = SafeFolder::Open(root, root / "folder", false);

    EXPECT_EQ(folder.Read("file", 100), "not the game's");
}

TEST_F(SafeFolderTest, ReadsRefuseLinksOtherKindsAndFilesOverTheLimit) {
    const SafeFolder folder = SafeFolder::OpenAsNamed(root_.Path());
    fs::create_symlink(outside_.Path() / "folder" / "file", root_.Path() / "link");
    fs::create_directory(root_.Path() / "folder");
    // A plain blocking open of a pipe for reading waits for a writer, and there is none here, so
    // the refusal has to come without that wait.
    ASSERT_EQ(::mkfifo((root_.Path() / "pipe").c_str(), 0600), 0);
    Plant(root_.Path() / "ten", "0123456789");
    // Its size alone refuses it: nothing of it is read.
    const int sparse = ::open((root_.Path() / "huge").c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(sparse, 0);
    // Sets the length to 1 GiB without writing data, against a limit of 1 MiB below.
    ASSERT_EQ(::ftruncate(sparse, off_t{1} << 30), 0);
    ::close(sparse);

    EXPECT_EQ(folder.Read("missing", 10), std::nullopt);
    EXPECT_EQ(folder.Read("ten", 10), "0123456789");
    // "ten" passed above with a limit of 10 and fails here with 9. "../ten" is refused as a name:
    // a mere missing file would have given nullopt and no error.
    const struct {
        const char* name;
        std::size_t maxBytes;
        std::errc error;
    } cases[] = {
        {"link", 100, std::errc::too_many_symbolic_link_levels},
        {"folder", 100, std::errc::invalid_argument},
        {"pipe", 100, std::errc::invalid_argument},
        {"ten", 9, std::errc::file_too_large},
        {"huge", 1 << 20, std::errc::file_too_large},
        {"../ten", 100, std::errc::invalid_argument},
    };
    for (const auto& c : cases) EXPECT_EQ(ErrorOf([&] { folder.Read(c.name, c.maxBytes); }), c.error) << c.name;
}

TEST_F(SafeFolderTest, AFileThatYieldsMoreThanItsSizeIsRefusedAtTheLimit) {
    // The kernel's files report no size and still have contents, as a file that grows after its size was taken.
    const SafeFolder folder = SafeFolder::OpenAsNamed("/proc/self");
    // The premise of the test: with a reported size of 0, a check of the size alone would let the
    // file through, so the limit must also hold for the bytes actually read.
    ASSERT_EQ(fs::file_size("/proc/self/maps"), 0u);

    EXPECT_EQ(ErrorOf([&] { folder.Read("maps", 16); }), std::errc::file_too_large);
}

TEST_F(SafeFolderTest, ALinkIsRemovedAndReplacedItselfNeverItsTarget) {
    const SafeFolder folder = SafeFolder::OpenAsNamed(root_.Path());
    fs::create_symlink(outside_.Path() / "folder" / "file", root_.Path() / "removed");
    fs::create_symlink(outside_.Path() / "folder" / "file", root_.Path() / "replaced");
    Plant(root_.Path() / "new", "the game's");

    EXPECT_TRUE(folder.Remove("removed"));
    // A name that is already gone is reported by false, not by an exception.
    EXPECT_FALSE(folder.Remove("removed"));
    // The rename takes the place of the link itself; writing through it would have changed the
    // outside file.
    folder.Rename("new", "replaced");

    EXPECT_EQ(folder.Kind("removed"), SafeFolder::Entry::Missing);
    EXPECT_EQ(folder.Kind("replaced"), SafeFolder::Entry::File);
    EXPECT_EQ(Contents(root_.Path() / "replaced"), "the game's");
    ExpectOutsideUntouched();
    fs::create_symlink(outside_.Path() / "folder" / "file", root_.Path() / "opened");
    // O_TRUNC empties a file on opening, so following the link would do damage before a single
    // write. Hence the second look at the outside folder.
    EXPECT_EQ(ErrorOf([&] { folder.OpenFile("opened", O_WRONLY | O_TRUNC); }),
              std::errc::too_many_symbolic_link_levels);
    ExpectOutsideUntouched();
}

// The paths need not exist, as only their text is compared. Parts are matched whole, so
// "/database" is not in "/data"; ".." is resolved first, so "/data/../other" is out; a relative
// path is not in an absolute root.
TEST_F(SafeFolderTest, ContainsGoesByName) {
    const struct {
        const char* root;
        const char* path;
        bool contained;
    } cases[] = {
        {"/data", "/data", true},      {"/data/", "/data/save", true},   {"/data", "/data/save/", true},
        {"/data", "/data/a/../b", true}, {"/data", "/data/../other", false}, {"/data", "/database", false},
        {"/data", "/", false},         {"/data", "data/save", false},
    };
    for (const auto& c : cases) EXPECT_EQ(SafeFolder::Contains(c.root, c.path), c.contained) << c.root << " " << c.path;
}

}  // namespace
}  // namespace engine
