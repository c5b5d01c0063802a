// Whole-file reads under a bound on the size: what is read, what is missing and what is refused.
#include "engine/platform/BoundedFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/platform/TempFolder.h"

namespace engine {
namespace {

class BoundedFileTest : public ::testing::Test {
protected:
    // The temporary stream is closed at the end of its statement, so the bytes are in the file
    // before the path is returned. Binary mode keeps the file's size equal to the text's length,
    // which the bounds rely on.
    std::filesystem::path Write(const std::string& name, const std::string& text) {
        const std::filesystem::path file = folder.Path() / name;
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    TempFolder folder;
};

TEST_F(BoundedFileTest, ReadsAFileUpToTheBoundAndNothingForOneThatIsMissing) {
    EXPECT_EQ(BoundedFile::Read(Write("four", "1234"), 4), "1234");
    // A bound of 0 still admits an empty file, and its empty string is distinct from the nullopt
    // of a missing one.
    EXPECT_EQ(BoundedFile::Read(Write("empty", ""), 0), "");
    EXPECT_EQ(BoundedFile::Read(folder.Path() / "none", 4), std::nullopt);
    EXPECT_EQ(BoundedFile::Read(folder.Path() / "no folder" / "none", 4), std::nullopt);
}

TEST_F(BoundedFileTest, RefusesAFileOverTheBoundALinkAndAFolder) {
    // Gives an empty code when nothing is thrown; an exception of another type escapes and fails
    // the test.
    const auto refusal = [](const std::filesystem::path& file) {
        try {
            BoundedFile::Read(file, 4);
        } catch (const std::system_error& error) {
            return error.code();
        }
        return std::error_code();
    };
    EXPECT_EQ(refusal(Write("five", "12345")), std::errc::file_too_large);
    // The target holds one byte, well under the bound of 4, so only the link itself can cause the
    // refusal.
    std::filesystem::create_symlink(Write("target", "1"), folder.Path() / "link");
    EXPECT_EQ(refusal(folder.Path() / "link"), std::errc::too_many_symbolic_link_levels);
    std::filesystem::create_directory(folder.Path() / "folder");
    EXPECT_NE(refusal(folder.Path() / "folder"), std::error_code());
}

}  // namespace
}  // namespace engine
