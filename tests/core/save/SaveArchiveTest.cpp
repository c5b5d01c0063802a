/*
 * Checks that starting a new game moves the existing copies of a save into a folder named after
 * the time, and that they can be brought back. The fixture first saves through the game itself, so
 * the main file, the backups and the text kept in the preferences all exist. MoveCopiesAside then
 * either moves all of them and returns the folder, returns an empty path when there is nothing to
 * move, or throws and leaves everything where it was.
 */
#include "core/save/SaveArchive.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/prefs/Preferences.h"
#include "tests/core/save/SaveFolderTest.h"

namespace core::testing {
namespace {

class SaveArchiveTest : public SaveFolderTest {
protected:
    // The second backup is planted with 5 while the other copies hold 6, so a copy archived under
    // the wrong folder name would show.
    SaveArchiveTest() {
        gameData->doneOrderCounter = 6;
        gameData->Save();
        gameData->SaveBkp();
        Plant(DubleBkpFile(), 5, At(10, 0));
    }

    const engine::DateTime now = engine::DateTime(2024, 3, 1, 12, 30, 5, 0, engine::DateTimeKind::Local);
};

TEST_F(SaveArchiveTest, EveryCopyMovesIntoADatedFolderBesideTheSaves) {
    const std::string mirror = engine::Preferences::GetString(AbstractDataSaveManager::PREFSKEY_GAMEDATA);
    ASSERT_FALSE(mirror.empty());

    const std::filesystem::path folder = SaveArchive::MoveCopiesAside(*gameData, now);

    EXPECT_EQ(folder, data.Path() / "SavesBeforeNewGame" / "2024-03-01_12-30-05");
    EXPECT_EQ(CounterIn(folder / FileName), 6);
    EXPECT_EQ(CounterIn(folder / "BkpSave" / FileName), 6);
    EXPECT_EQ(CounterIn(folder / "DubleBkpSave" / FileName), 5);
    EXPECT_EQ(CounterIn(folder / "NativeBkpFolder" / FileName), 6);
    EXPECT_EQ(SaveFile::ReadAll(folder / "PREFSKEY_GAMEDATA_1.txt"), engine::ToBytes(mirror));
    for (const auto& moved : {MainFile(), BkpFile(), DubleBkpFile(), NativeFile()})
        EXPECT_FALSE(std::filesystem::exists(moved)) << moved;
    EXPECT_TRUE(engine::Preferences::GetString(AbstractDataSaveManager::PREFSKEY_GAMEDATA).empty());

    // A second new game in the same second keeps the first archive.
    gameData->Save();
    EXPECT_EQ(SaveArchive::MoveCopiesAside(*gameData, now).filename(), "2024-03-01_12-30-05_2");
    EXPECT_EQ(CounterIn(folder / FileName), 6);
}

TEST_F(SaveArchiveTest, TheArchivedMainFileCopiedBackRestoresTheGame) {
    const std::filesystem::path folder = SaveArchive::MoveCopiesAside(*gameData, now);
    SaveFile::Copy(folder / FileName, MainFile());

    ForgetChosenPaths();
    // A new manager starts without the counter, so the 6 must come from the file copied back.
    auto restored = std::make_shared<GameDataManager>();
    restored->Load();
    EXPECT_EQ(restored->doneOrderCounter, 6);
}

TEST_F(SaveArchiveTest, NothingToMoveMakesNoFolder) {
    SaveArchive::MoveCopiesAside(*gameData, now);
    // The time is a second later so that a folder made for nothing would have a name of its own.
    EXPECT_TRUE(SaveArchive::MoveCopiesAside(*gameData, now.AddSeconds(1)).empty());
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "SavesBeforeNewGame" / "2024-03-01_12-30-06"));
}

// Creating the folder fails before any copy is touched, so a failed archive costs the player no
// save.
TEST_F(SaveArchiveTest, AnArchiveThatCannotBeWrittenLeavesEveryCopyInPlace) {
    // A file where the archive folder would go.
    SaveFile::WriteAll(data.Path() / "SavesBeforeNewGame", engine::ToBytes("x"));

    EXPECT_ANY_THROW(SaveArchive::MoveCopiesAside(*gameData, now));

    EXPECT_EQ(CounterIn(MainFile()), 6);
    EXPECT_EQ(CounterIn(BkpFile()), 6);
    EXPECT_EQ(CounterIn(DubleBkpFile()), 5);
    EXPECT_EQ(CounterIn(NativeFile()), 6);
    EXPECT_FALSE(engine::Preferences::GetString(AbstractDataSaveManager::PREFSKEY_GAMEDATA).empty());
}

}  // namespace
}  // namespace core::testing
