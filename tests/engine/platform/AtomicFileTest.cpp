#include "engine/platform/AtomicFile.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/TempFolder.h"

namespace engine {
namespace {

class AtomicFileTest : public ::testing::Test {
protected:
    TempFolder folder_;
    const std::filesystem::path target_ = folder_.Path() / "data.json";
    const std::filesystem::path backup_ = folder_.Path() / "data.json.bak";
};

TEST_F(AtomicFileTest, ReplacesTheTargetAndKeepsThePreviousAsBackup) {
    AtomicFile::Write(target_, "first", backup_);
    EXPECT_EQ(AtomicFile::Read(target_), "first");
    EXPECT_FALSE(std::filesystem::exists(backup_));

    AtomicFile::Write(target_, "second", backup_);
    AtomicFile::Write(target_, "third", backup_);
    EXPECT_EQ(AtomicFile::Read(target_), "third");
    EXPECT_EQ(AtomicFile::Read(backup_), "second");
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::TempPathFor(target_)));
}

TEST_F(AtomicFileTest, KeepsNoBackupUnlessAsked) {
    AtomicFile::Write(target_, "first");
    AtomicFile::Write(target_, std::string("with\0nul", 8));
    EXPECT_EQ(AtomicFile::Read(target_), std::string("with\0nul", 8));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.Path()), {}), 1);
}

TEST_F(AtomicFileTest, LeavesBothFilesAloneWhenTheWriteFails) {
    AtomicFile::Write(target_, "first", backup_);
    AtomicFile::Write(target_, "second", backup_);
    // A folder where the temporary file must go makes its creation fail.
    std::filesystem::create_directory(AtomicFile::TempPathFor(target_));

    EXPECT_THROW(AtomicFile::Write(target_, "third", backup_), std::system_error);
    EXPECT_EQ(AtomicFile::Read(target_), "second");
    EXPECT_EQ(AtomicFile::Read(backup_), "first");
}

TEST_F(AtomicFileTest, ReadsNothingForAMissingFile) {
    EXPECT_EQ(AtomicFile::Read(target_), std::nullopt);
    EXPECT_THROW(AtomicFile::Write(folder_.Path() / "missing" / "data.json", "x"), std::system_error);
}

}  // namespace
}  // namespace engine
