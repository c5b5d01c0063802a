// The saves write, read and delete nothing outside the game's own files: no symbolic link in the game's folders is
// followed, a save directory that cannot be made fails the save instead of moving it elsewhere, and a copy larger
// than any save is refused before it is read.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <string>
#include <system_error>

#include "core/GameManager.h"
#include "core/settings/SettingManager.h"
#include "tests/core/save/SaveFolderTest.h"

namespace core::testing {
namespace {

namespace fs = std::filesystem;

// Links in the game's folders lead to `outside`, whose files carry the names the game itself uses.
// A save or delete that followed a link would therefore hit a real file there, and comparing a new
// snapshot with `before` shows it.
class SaveConfinementTest : public SaveFolderTest {
protected:
    // Someone else's folder, holding a file under the game's own name in each of the game's folder names.
    SaveConfinementTest() {
        PlantOutside(outside.Path() / FileName);
        for (const char* folder : {"BkpSave", "DubleBkpSave", "NativeBkpFolder", "MoveBkp"})
            PlantOutside(outside.Path() / folder / FileName);
        before = Snapshot(outside.Path());
    }

    static void PlantText(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    static void PlantOutside(const fs::path& file) {
        const engine::Bytes bytes = StateBytes(7, At(8, 0));
        PlantText(file, std::string(bytes.begin(), bytes.end()));
    }
    static std::string ReadText(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Every entry below `folder`, files with their contents; links are listed, not followed.
    static std::map<std::string, std::string> Snapshot(const fs::path& folder) {
        std::map<std::string, std::string> files;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
            const std::string name = entry.path().lexically_relative(folder).string();
            // This test has to come first: is_regular_file() looks through a link, so a link to a
            // file would otherwise be listed with its target's contents. The iterator does not
            // enter linked folders by default.
            if (entry.is_symlink())
                files[name] = "-> " + fs::read_symlink(entry.path()).string();
            else if (entry.is_regular_file())
                files[name] = ReadText(entry.path());
            else
                files[name] = "<folder or other>";
        }
        return files;
    }
    // Extending an empty file with ftruncate gives it the wanted size without writing the data, so
    // a file at the size limit costs hardly any time or disk space.
    static void MakeSparse(const fs::path& file, std::size_t size) {
        fs::create_directories(file.parent_path());
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(size)), 0);
        ::close(fd);
    }
    // Runs each path that writes or deletes copies, so one snapshot afterwards covers them all. A
    // failing Save() must not keep the backup and the deletions from being tried.
    void SaveAndDeleteEverything() {
        try {
            gameData->Save();
        } catch (const std::exception&) {
            // Some cases fail the save; what it leaves is checked by the test.
        }
        gameData->SaveBkp();
        gameData->DeleteSaves();
        gameData->DeleteSavesBkp();
        gameData->DeleteSavesDubleBkp();
        gameData->DeleteNativeBkp();
    }

    engine::TempFolder outside;
    std::map<std::string, std::string> before;
};

// The three flags say which copies must exist after Save() and SaveBkp(). A linked save folder
// makes Save() throw and leaves none of them, while a linked files folder costs only the native
// copy.
struct LinkCase {
    // Below the data folder, pointing at the outside folder.
    const char* link;
    bool mainWritten;
    bool backupWritten;
    bool nativeWritten;
};

// GoogleTest finds this by its name and signature and prints the link in a failure message, in
// place of the struct's raw bytes.
void PrintTo(const LinkCase& c, std::ostream* out) { *out << c.link; }

class LinkedFolderTest : public SaveConfinementTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(LinkedFolderTest, IsNeitherWrittenIntoNorDeletedFromAndTheOtherCopiesGoOn) {
    const fs::path link = data.Path() / GetParam().link;
    // For a nested link such as save/BkpSave the parent must be a real folder, so that the link
    // itself is the only thing refused.
    fs::create_directories(link.parent_path());
    fs::create_symlink(outside.Path(), link);

    if (GetParam().mainWritten)
        gameData->Save();
    else
        EXPECT_THROW(gameData->Save(), std::exception);
    gameData->SaveBkp();

    EXPECT_EQ(SaveFile::Exists(MainFile()), GetParam().mainWritten);
    EXPECT_EQ(SaveFile::Exists(BkpFile()), GetParam().backupWritten);
    EXPECT_EQ(SaveFile::Exists(NativeFile()), GetParam().nativeWritten);
    // A refused copy, or even a failed save, must not switch saving off for the rest of the game.
    EXPECT_TRUE(GameManager::canSave);
    SaveAndDeleteEverything();
    EXPECT_EQ(Snapshot(outside.Path()), before);
    EXPECT_TRUE(log.Contains("symbolic link"));
}

// The link at save/DubleBkpSave leaves all three flags true, because no flag stands for that copy;
// there the log entry and the outside snapshot carry the check.
INSTANTIATE_TEST_SUITE_P(Folders, LinkedFolderTest,
                         ::testing::Values(LinkCase{"save", false, false, false},
                                           LinkCase{"save/BkpSave", true, false, true},
                                           LinkCase{"save/DubleBkpSave", true, true, true},
                                           LinkCase{"files", true, true, false},
                                           LinkCase{"files/NativeBkpFolder", true, true, false}));

// The save directory is set to a folder outside the data folder, and the link sits one level below
// it. The main file is still written, while the backup is given up with a log entry, so the check
// goes with the chosen directory and is not tied to the usual place.
TEST_F(SaveConfinementTest, ASaveDirectoryKeptElsewhereHasItsOwnFoldersCheckedToo) {
    engine::TempFolder kept;
    fs::create_symlink(outside.Path(), kept.Path() / "BkpSave");
    AbstractDataSaveManager::persistentDataPath = kept.Path().string();

    gameData->Save();
    gameData->SaveBkp();

    EXPECT_TRUE(SaveFile::Exists(kept.Path() / FileName));
    SaveAndDeleteEverything();
    EXPECT_EQ(Snapshot(outside.Path()), before);
    EXPECT_TRUE(log.Contains("GameDataMaager.SaveBkp() error"));
}

// Loading moves a save from the old path into the save folder and would put a backup into MoveBkp
// on the way. With that folder a link, the backup is skipped and logged, yet the old file still
// ends up in its new place.
TEST_F(SaveConfinementTest, AMoveBackupFolderThatIsALinkIsSkippedAndTheMoveGoesOn) {
    const fs::path old = data.Path() / "old";
    Plant(old / FileName, 1, At(10, 0));
    fs::create_symlink(outside.Path(), old / "MoveBkp");
    SettingManager::SetApplDataPath(old.string());
    fs::create_directories(Save());

    gameData->Load();

    EXPECT_TRUE(log.Contains("_K4_"));
    EXPECT_EQ(gameData->doneOrderCounter, 1);
    EXPECT_TRUE(SaveFile::Exists(MainFile()));
    EXPECT_FALSE(SaveFile::Exists(old / FileName));
    EXPECT_EQ(Snapshot(outside.Path()), before);
}

// The planted file behind the link is built with 7, so a counter of 0 shows that the link was not
// read. The next save puts a regular file in the link's place instead of writing through it, which
// would have changed the outside file.
TEST_F(SaveConfinementTest, ACopyThatIsALinkIsNotReadAndIsReplacedByTheNextSave) {
    fs::create_directories(Save());
    fs::create_symlink(outside.Path() / FileName, MainFile());

    gameData->Load();

    EXPECT_EQ(gameData->doneOrderCounter, 0);
    gameData->doneOrderCounter = 3;
    gameData->Save();
    EXPECT_FALSE(fs::is_symlink(MainFile()));
    EXPECT_EQ(CounterIn(MainFile()), 3);
    EXPECT_EQ(Snapshot(outside.Path()), before);
}

TEST_F(SaveConfinementTest, WithNoSaveDirectoryToBeHadTheSaveFailsAndNothingIsWrittenElsewhere) {
    // Regular files stand where both folders belong, so neither directory can be created. They are
    // planted before the snapshot, which then shows whether the failed saves changed them or left
    // anything beside them.
    PlantText(Save(), "a file in the save folder's place");
    PlantText(Native(), "a file in the files folder's place");
    const std::map<std::string, std::string> dataBefore = Snapshot(data.Path());

    gameData->Load();
    EXPECT_THROW(gameData->Save(), AbstractDataSaveManager::NoSaveDirectory);
    SaveAndDeleteEverything();

    EXPECT_TRUE(GameManager::canSave);
    EXPECT_TRUE(log.Contains("GameDataManager.Save() no save directory"));
    EXPECT_TRUE(log.Contains("GameDataMaager.SaveBkp() error no save directory"));
    EXPECT_EQ(Snapshot(data.Path()), dataBefore);
    // An empty directory joined into a path names the root of the file system.
    EXPECT_EQ(gameData->NativeBkpFileName(), "");
    // symlink_status does not follow links, so even a dangling link left at the root would count
    // as existing.
    for (const char* name : {FileName, "BkpSave", "DubleBkpSave", "NativeBkpFolder"})
        EXPECT_FALSE(fs::exists(fs::symlink_status(fs::path("/") / name))) << name;
}

// The limit itself is still allowed: MAX_BYTES is read in full and one byte more throws
// file_too_large. Load() does not stop at the refusal but goes on to the backup, which is why the
// counter is 2.
TEST_F(SaveConfinementTest, ACopyLargerThanAnySaveIsRefusedBeforeItIsRead) {
    MakeSparse(MainFile(), SaveFile::MAX_BYTES);
    EXPECT_EQ(SaveFile::ReadAll(MainFile()).size(), SaveFile::MAX_BYTES);

    MakeSparse(MainFile(), SaveFile::MAX_BYTES + 1);
    Plant(BkpFile(), 2, At(9, 0));
    try {
        SaveFile::ReadAll(MainFile());
        ADD_FAILURE() << "read a copy over the limit";
    } catch (const std::system_error& error) {
        EXPECT_EQ(error.code(), std::errc::file_too_large);
    }

    gameData->Load();

    EXPECT_EQ(gameData->doneOrderCounter, 2);
    EXPECT_TRUE(log.Contains("refused " + MainFile().string() + ": it holds " +
                             std::to_string(SaveFile::MAX_BYTES + 1) + " bytes"));
}

}  // namespace
}  // namespace core::testing
