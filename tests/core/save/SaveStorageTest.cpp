// The copies of a save on the device: which copy a load takes, how it recovers a missing or unreadable main file,
// and what a save, a backup and the deletions write and leave.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "core/GameManager.h"
#include "core/lang/LangManager.h"
#include "core/settings/SettingManager.h"
#include "engine/form/FormBuilder.h"
#include "engine/look/Theme.h"
#include "engine/platform/Base64.h"
#include "engine/platform/FullDisk.h"
#include "engine/prefs/PreferenceFile.h"
#include "engine/prefs/Preferences.h"
#include "engine/serial/Reader.h"
#include "tests/core/save/SaveFolderTest.h"
#include "ui/InfoActionDialogController.h"
#include "ui/UiWindows.h"

namespace core::testing {
namespace {

namespace fs = std::filesystem;
using engine::Preferences;

// Drives loading, saving, backing up and deleting against a save folder and tells the copies apart
// by a number: a test plants copies with different doneOrderCounter values, so the counter of the
// loaded state names the copy the load took. The log is the second witness, searched for the _K
// codes and for LBLY0287. A further copy, the mirror, sits in the preferences as base64 text.
// Where a test makes a second start, ForgetChosenPaths comes first, and the mirror key is deleted
// before the load, since the earlier load may have left a mirror that would win again.
class SaveStorageTest : public SaveFolderTest {
protected:
    std::string Mirror() const { return Preferences::GetString(AbstractDataSaveManager::PREFSKEY_GAMEDATA); }
    // Encodes the file's raw bytes, so equality with Mirror() means the same save byte for byte,
    // its save time included, and not merely the same counter.
    std::string FileAsBase64(const fs::path& file) const { return engine::Base64::Encode(SaveFile::ReadAll(file)); }
};

// The main file is planted with counter 1 and the backup with 2, so the expected value reads as
// the copy that has to win.
struct WinnerCase {
    engine::DateTime mainTime;
    engine::DateTime bkpTime;
    int expected;
};

class SaveWinnerTest : public SaveStorageTest, public ::testing::WithParamInterface<WinnerCase> {};

// No mirror is planted, so the save times of the two files alone decide. Both files are readable,
// and choosing between them is ordinary work that must leave no _K code in the log.
TEST_P(SaveWinnerTest, TheLaterSaveTimeWinsAndEqualTimesKeepTheMainFile) {
    Plant(MainFile(), 1, GetParam().mainTime);
    Plant(BkpFile(), 2, GetParam().bkpTime);

    gameData->Load();

    EXPECT_EQ(gameData->doneOrderCounter, GetParam().expected);
    EXPECT_FALSE(log.Contains("_K"));
}

// The backup at 10:05 beats the main file at 10:00 and gives 2; with the times swapped the main
// file gives 1. Two saves at 10:00 also give 1, because the backup has to be strictly later to
// win.
INSTANTIATE_TEST_SUITE_P(Times, SaveWinnerTest,
                         ::testing::Values(WinnerCase{At(10, 0), At(10, 5), 2},
                                           WinnerCase{At(10, 5), At(10, 0), 1},
                                           WinnerCase{At(10, 0), At(10, 0), 1}));

// The mirror carries counter 7 and the main file 1, the only two copies in play.
struct MirrorCase {
    engine::DateTime mirrorTime;
    engine::DateTime mainTime;
    int expected;
};

class MirrorWinnerTest : public SaveStorageTest, public ::testing::WithParamInterface<MirrorCase> {};

// A tie goes the other way here than between two files: at equal times the mirror is taken, while
// the backup loses to the main file.
TEST_P(MirrorWinnerTest, TheMirrorWinsWhenItIsAtLeastAsNewAsTheNewestFile) {
    Plant(MainFile(), 1, GetParam().mainTime);
    // These are the bare state bytes, without the SaveFrame wrapping that MirrorOnDiskTest puts
    // around its mirror, so the load has to read a mirror in this form too.
    Preferences::SetString(AbstractDataSaveManager::PREFSKEY_GAMEDATA,
                           engine::Base64::Encode(StateBytes(7, GetParam().mirrorTime)));

    gameData->Load();

    EXPECT_EQ(gameData->doneOrderCounter, GetParam().expected);
    EXPECT_FALSE(log.Contains("_K"));
    // The load ends with a backup, which the mirror then copies.
    EXPECT_EQ(Mirror(), FileAsBase64(BkpFile()));
}

// A mirror of 11:00 or 10:00 against a file of 10:00 gives 7; a mirror of 9:00 against a file of
// 11:00 is older and gives 1.
INSTANTIATE_TEST_SUITE_P(Times, MirrorWinnerTest,
                         ::testing::Values(MirrorCase{At(11, 0), At(10, 0), 7}, MirrorCase{At(10, 0), At(10, 0), 7},
                                           MirrorCase{At(9, 0), At(11, 0), 1}));

// The space and the exclamation mark are outside the base64 alphabet, so decoding fails before
// there is a save time to compare. The failure must cost only the mirror: it is logged, and the
// main file still loads with its 3.
TEST_F(SaveStorageTest, AnUnreadableMirrorIsReportedAndTheFilesDecide) {
    Preferences::SetString(AbstractDataSaveManager::PREFSKEY_GAMEDATA, "not base64!");
    Plant(MainFile(), 3, At(10, 0));

    gameData->Load();

    EXPECT_EQ(gameData->doneOrderCounter, 3);
    EXPECT_TRUE(log.Contains("_K15_"));
    EXPECT_TRUE(log.Contains("AbstractDataManager.Load() load from Prefs"));
}

// The backup is put in the main file's place rather than just read, which is why the main file
// exists afterwards. Once restored it counts as found, so _K12_, the code logged when no main file
// can be found or restored, stays out of the log.
TEST_F(SaveStorageTest, AMissingMainFileIsRestoredFromTheBackup) {
    Plant(BkpFile(), 4, At(10, 0));

    gameData->Load();

    EXPECT_EQ(gameData->doneOrderCounter, 4);
    EXPECT_TRUE(SaveFile::Exists(MainFile()));
    EXPECT_FALSE(log.Contains("_K12_"));
}

// Two starts with the same native copy on disk. The first restores it and logs _K13_; the second
// differs by the first-run flag, which must make the load ignore that copy and begin at 0.
TEST_F(SaveStorageTest, AMissingMainFileIsRestoredFromTheNativeBackupUnlessThisIsTheFirstRun) {
    Plant(NativeFile(), 5, At(10, 0));

    gameData->Load();

    EXPECT_EQ(gameData->doneOrderCounter, 5);
    EXPECT_TRUE(log.Contains("_K13_"));

    ForgetChosenPaths();
    // Takes away the main file and the backup left by the first start, either of which would bring
    // the 5 back without the native copy being asked.
    fs::remove_all(Save());
    Singleton::SetIsFirstRunGame(true);
    const std::shared_ptr<GameDataManager> fresh = GameDataManager::Create();
    // The first load ended with a backup that was mirrored, so the mirror holds counter 5 and
    // would be loaded in place of a new game.
    Preferences::DeleteKey(AbstractDataSaveManager::PREFSKEY_GAMEDATA);
    fresh->Load();
    EXPECT_EQ(fresh->doneOrderCounter, 0);
    EXPECT_FALSE(SaveFile::Exists(MainFile()));
}

// Three starts, each with one more unreadable copy. The readable copies share the time 10:00, so
// the counters 2, 3 and 4 come from the fixed order of the fallbacks and not from a later save
// time.
TEST_F(SaveStorageTest, AnUnreadableMainFileFallsBackToTheBackupThenTheNativeThenTheDoubleBackup) {
    PlantGarbage(MainFile());
    Plant(BkpFile(), 2, At(10, 0));
    Plant(NativeFile(), 3, At(10, 0));
    Plant(DubleBkpFile(), 4, At(10, 0));
    gameData->Load();
    EXPECT_EQ(gameData->doneOrderCounter, 2);

    ForgetChosenPaths();
    // The previous load recovered a good state and backed it up, so the main file and the backup
    // are spoiled again and the mirror is dropped; otherwise this start would get 2 once more.
    PlantGarbage(MainFile());
    PlantGarbage(BkpFile());
    Preferences::DeleteKey(AbstractDataSaveManager::PREFSKEY_GAMEDATA);
    const std::shared_ptr<GameDataManager> second = GameDataManager::Create();
    second->Load();
    EXPECT_EQ(second->doneOrderCounter, 3);

    ForgetChosenPaths();
    PlantGarbage(MainFile());
    PlantGarbage(BkpFile());
    PlantGarbage(NativeFile());
    Preferences::DeleteKey(AbstractDataSaveManager::PREFSKEY_GAMEDATA);
    const std::shared_ptr<GameDataManager> third = GameDataManager::Create();
    third->Load();
    EXPECT_EQ(third->doneOrderCounter, 4);
    // The save-lost message belongs to the case where nothing can be read. As long as one copy in
    // the chain loads, the player must not see it.
    EXPECT_FALSE(log.Contains("LBLY0287"));
}

// The player is told in the game's message box, in the game's language.
TEST_F(SaveStorageTest, AnUnreadableSaveOpensTheSaveLostMessage) {
    // The windows are registered and the dialog is built before the load, because the message is
    // raised during Load() and needs a dialog to appear in.
    const engine::Theme theme;
    UiWindows::Register(theme);
    InfoActionDialogController* dialog =
        InfoActionDialogController::Build(theme, engine::form::FormBuilder::MakeCanvas("Canvas"));
    ASSERT_NE(dialog, nullptr);
    PlantGarbage(MainFile());

    gameData->Load();

    EXPECT_TRUE(dialog->IsActive());
    EXPECT_EQ(dialog->messageText->GetText(), LangManager::Translate("LBLY0287"));
    // Guards the comparison above it: if the translation were absent and the key came back
    // unchanged, both sides would be the bare key and the first check would pass.
    EXPECT_NE(dialog->messageText->GetText(), "LBLY0287");
}

// Follows the lock on backups through its whole life: the failed load sets it, a periodic
// SaveBkp() respects it, and the first Save() lifts it. Until then the unreadable originals stay
// in place beside their kept copies.
TEST_F(SaveStorageTest, WhenNoCopyIsReadableTheyAreKeptAsideAndNothingIsOverwrittenUntilTheNextSave) {
    PlantGarbage(MainFile());
    PlantGarbage(BkpFile());
    PlantGarbage(NativeFile());

    gameData->Load();

    EXPECT_TRUE(log.Contains("LBLY0287"));
    EXPECT_EQ(gameData->doneOrderCounter, 0);
    // The fallback state is a new game already at the current format version, not a half-read one.
    EXPECT_EQ(gameData->currentVersion, GameDataManager::VERSION_4);
    for (const fs::path& file : {MainFile(), BkpFile(), NativeFile()}) {
        const std::vector<fs::path> kept = KeptAside(file);
        ASSERT_EQ(kept.size(), 1u) << file;
        EXPECT_EQ(engine::ToText(SaveFile::ReadAll(kept.front())), "torn") << kept.front();
    }
    // The load's own backup and any periodic one wait.
    EXPECT_EQ(engine::ToText(SaveFile::ReadAll(BkpFile())), "torn");
    // An empty mirror shows that the backup which normally ends a load was held back, as that
    // backup would have filled it.
    EXPECT_EQ(Mirror(), "");
    gameData->SaveBkp();
    EXPECT_EQ(engine::ToText(SaveFile::ReadAll(BkpFile())), "torn");

    // The order matters: SaveBkp() alone was refused just above, and only after a Save() does the
    // same call write the backup and its mirror.
    gameData->Save();
    gameData->SaveBkp();
    EXPECT_EQ(Mirror(), FileAsBase64(BkpFile()));
    // The backup was overwritten this time, yet there is still one kept copy, so saving neither
    // removes the copy nor adds another.
    EXPECT_EQ(KeptAside(BkpFile()).size(), 1u);
}

// Both starts find an empty folder and differ in the first-run flag. On a first run that is
// expected and silent; later it means a save has vanished, so _K12_ is logged.
TEST_F(SaveStorageTest, NoFileIsReportedOnlyWhenThisIsNotTheFirstRun) {
    Singleton::SetIsFirstRunGame(true);
    gameData->Load();
    EXPECT_FALSE(log.Contains("_K"));
    EXPECT_EQ(SettingManager::ApplDataPath(), Save().string());

    ForgetChosenPaths();
    // The first load wrote a backup although it found no save. Left in place, it would be restored
    // as the main file and _K12_ would never be reached.
    fs::remove_all(Save() / "BkpSave");
    Preferences::DeleteKey(AbstractDataSaveManager::PREFSKEY_GAMEDATA);
    Singleton::SetIsFirstRunGame(false);
    const std::shared_ptr<GameDataManager> second = GameDataManager::Create();
    second->Load();
    EXPECT_TRUE(log.Contains("_K12_"));
    // This is the field of the loaded state, not the Singleton flag, which was set to false above:
    // with nothing to load, the state begins as a new game's.
    EXPECT_EQ(second->isFirstRun, true);
}

// SaveFile::Exists answers false for a folder, so the main file counts as missing, yet the backup
// cannot be put there. The load must then read the backup in place, and its closing backup writes
// the same 4 back.
TEST_F(SaveStorageTest, ABackupThatCannotTakeTheMainFilesPlaceIsReadWhereItIs) {
    Plant(BkpFile(), 4, At(10, 0));
    // A folder in the main file's place.
    fs::create_directories(MainFile());

    gameData->Load();

    EXPECT_FALSE(SaveFile::Exists(MainFile()));
    EXPECT_EQ(gameData->doneOrderCounter, 4);
    EXPECT_EQ(CounterIn(BkpFile()), 4);
}

// Unlike the ordinary backup, the double backup does not spare the log: _K12_ is reported first
// and its state is loaded afterwards.
TEST_F(SaveStorageTest, WithNoMainFileToFindOrRestoreTheDoubleBackupIsLoadedUnlessANewGameStarts) {
    Plant(DubleBkpFile(), 6, At(10, 0));

    gameData->Load();

    EXPECT_TRUE(log.Contains("_K12_"));
    EXPECT_EQ(gameData->doneOrderCounter, 6);
    // Its state reaches the backup, so the next save keeps it rather than a new game.
    EXPECT_EQ(CounterIn(BkpFile()), 6);

    ForgetChosenPaths();
    // Only the ordinary backup is removed. The double backup with its 6 stays on disk, so the 0
    // below comes from the new-game flag and not from a lack of copies.
    fs::remove_all(Save() / "BkpSave");
    Preferences::DeleteKey(AbstractDataSaveManager::PREFSKEY_GAMEDATA);
    Singleton::isStartNewGame = true;
    const std::shared_ptr<GameDataManager> fresh = GameDataManager::Create();
    fresh->Load();
    EXPECT_EQ(fresh->doneOrderCounter, 0);
}

// The stored data path names the old folder while the new one exists, which sets off the move. The
// counter is 1 because the old main file, saved at 10:00, is later than its backup of 9:00.
TEST_F(SaveStorageTest, AnOldDirectoryBesideTheNewOneMovesItsFilesAndKeepsAMoveBackup) {
    const fs::path old = data.Path() / "old";
    Plant(old / FileName, 1, At(10, 0));
    Plant(old / "BkpSave" / FileName, 2, At(9, 0));
    Plant(old / "DubleBkpSave" / FileName, 3, At(8, 0));
    SettingManager::SetApplDataPath(old.string());
    fs::create_directories(Save());

    gameData->Load();

    EXPECT_TRUE(log.Contains("_K4_"));
    EXPECT_EQ(gameData->doneOrderCounter, 1);
    EXPECT_TRUE(SaveFile::Exists(MainFile()));
    EXPECT_TRUE(SaveFile::Exists(DubleBkpFile()));
    // A copy of the moved main file stays under the old folder, while the originals are gone, so
    // the old folder can no longer be taken for a live save.
    EXPECT_TRUE(SaveFile::Exists(old / "MoveBkp" / FileName));
    EXPECT_FALSE(SaveFile::Exists(old / FileName));
    EXPECT_FALSE(SaveFile::Exists(old / "BkpSave" / FileName));
    EXPECT_EQ(SettingManager::ApplDataPath(), Save().string());
}

TEST_F(SaveStorageTest, AFailedMoveIsReportedAndLeavesTheOldFileInPlace) {
    const fs::path old = data.Path() / "old";
    Plant(old / FileName, 1, At(10, 0));
    SettingManager::SetApplDataPath(old.string());
    // A folder in the main file's place makes the move's copy fail.
    fs::create_directories(MainFile());

    gameData->Load();

    EXPECT_TRUE(log.Contains("_K11_"));
    EXPECT_TRUE(SaveFile::Exists(old / FileName));
    // The save is played where it still is, and the move is tried again at the next start.
    EXPECT_EQ(gameData->doneOrderCounter, 1);
    // The closing backup follows the path in use, so it lands in the old folder beside the save
    // that was played.
    EXPECT_EQ(CounterIn(old / "BkpSave" / FileName), 1);
    EXPECT_EQ(SettingManager::ApplDataPath(), old.string());
}

// After Save() the mirror equals the main file, while after SaveBkp() it equals the backup: it
// copies whichever was written last. canSave is true again at the end, so the guard is released on
// success as well as on failure.
TEST_F(SaveStorageTest, SaveWritesTheMainFileItsMirrorAndTheNativeBackupAndFlushesThePreferences) {
    Preferences::Open(data.Path() / "prefs");
    gameData->doneOrderCounter = 9;

    gameData->Save();

    EXPECT_TRUE(GameManager::canSave);
    EXPECT_EQ(gameData->saveDateTime, Singleton::CurrentDateTime());
    EXPECT_EQ(Mirror(), FileAsBase64(MainFile()));
    EXPECT_EQ(SaveFile::ReadAll(NativeFile()), SaveFile::ReadAll(MainFile()));
    EXPECT_FALSE(Preferences::IsDirty());
    Preferences::Close();
}

struct MirrorOnDiskCase {
    const char* name;
    // The mirror's save time, from the new save's.
    double secondsFromTheSave;
    // True when the mirror on disk must already be empty at the moment the main file's write
    // fails.
    bool emptiedFirst;
};

class MirrorOnDiskTest : public SaveStorageTest, public ::testing::WithParamInterface<MirrorOnDiskCase> {};

// The main file's write fails (a folder stands in its place), which shows the preferences on disk as a crash there
// would leave them: a mirror that could win over the new file (a tie, or a clock set back) is already emptied; an
// earlier one, which loses to the file anyway, is spared the write.
TEST_P(MirrorOnDiskTest, AMirrorThatCouldHideTheNewFileIsEmptiedOnDiskBeforeTheFileIsWritten) {
    const fs::path prefs = data.Path() / "prefs";
    Preferences::Open(prefs);
    const engine::DateTime mirrorTime = Singleton::CurrentDateTime().AddSeconds(GetParam().secondsFromTheSave);
    const std::string mirror = engine::Base64::Encode(SaveFrame::Wrap(StateBytes(1, mirrorTime), mirrorTime));
    Preferences::SetString(AbstractDataSaveManager::PREFSKEY_GAMEDATA, mirror);
    // The mirror has to be on disk before the save starts; otherwise the file read back below
    // would say nothing about what the save itself changed.
    ASSERT_TRUE(Preferences::Save());
    fs::create_directories(MainFile());

    EXPECT_THROW(gameData->Save(), std::exception);

    // Read by a separate PreferenceFile, because Preferences shows its values in memory, where the
    // mirror is empty in all three cases. Only the file tells whether the emptying was flushed
    // before the write.
    const engine::PreferenceMap onDisk = engine::PreferenceFile(prefs).Load();
    EXPECT_EQ(std::get<std::string>(onDisk.at(std::string(AbstractDataSaveManager::PREFSKEY_GAMEDATA))),
              GetParam().emptiedFirst ? "" : mirror);
    EXPECT_EQ(Mirror(), "");
    Preferences::Close();
}

// One second before the save the mirror loses to the new file and stays on disk. At 0 it would win
// the tie, and at 3600 it is an hour ahead, so both must be emptied first.
INSTANTIATE_TEST_SUITE_P(Times, MirrorOnDiskTest,
                         ::testing::Values(MirrorOnDiskCase{"Earlier", -1, false},
                                           MirrorOnDiskCase{"Tie", 0, true},
                                           MirrorOnDiskCase{"ClockSetBack", 3600, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveStorageTest, AFailedSaveReleasesTheGuardLogsAndRaisesWithTheOldFileIntact) {
    Plant(MainFile(), 1, At(10, 0));
    {
        // The disk is full only while this object lives; the inner braces end that before the
        // checks.
        const engine::FullDisk full;
        EXPECT_THROW(gameData->Save(), std::exception);
    }

    EXPECT_TRUE(GameManager::canSave);
    EXPECT_TRUE(log.Contains("GameDataManager.Save()"));
    // The whole old file is compared, so a write that cut it short or replaced part of it before
    // failing would be caught.
    EXPECT_EQ(SaveFile::ReadAll(MainFile()), StateBytes(1, At(10, 0)));
    // No mirror is left that would hide the files at the next start.
    EXPECT_EQ(Mirror(), "");
}

TEST_F(SaveStorageTest, AFailedBackupWriteIsLoggedAndKeepsThePreviousBackup) {
    Plant(BkpFile(), 2, At(10, 0));
    {
        const engine::FullDisk full;
        // Unlike Save(), a failing SaveBkp() does not throw; the log entry is the only report the
        // caller gets.
        gameData->SaveBkp();
    }

    EXPECT_TRUE(log.Contains("GameDataMaager.SaveBkp() error"));
    EXPECT_EQ(SaveFile::ReadAll(BkpFile()), StateBytes(2, At(10, 0)));
    EXPECT_EQ(Mirror(), "");
}

// The state is refused before anything is touched, so even the mirror keeps its old value. A write
// that fails on a full disk comes later in the save and leaves the mirror empty.
TEST_F(SaveStorageTest, AStateTheReaderWouldRefuseReplacesNeitherAFileNorTheMirror) {
    Plant(MainFile(), 1, At(10, 0));
    Plant(BkpFile(), 2, At(9, 0));
    const std::string mirror = FileAsBase64(MainFile());
    Preferences::SetString(AbstractDataSaveManager::PREFSKEY_GAMEDATA, mirror);
    // One character over the reader's default limit: such a save could be written but never loaded
    // again.
    gameData->trafficSourceURL.assign(engine::serial::ReadLimits{}.maxStringLength + 1, 'x');

    EXPECT_THROW(gameData->Save(), std::exception);
    gameData->SaveBkp();

    EXPECT_EQ(SaveFile::ReadAll(MainFile()), StateBytes(1, At(10, 0)));
    EXPECT_EQ(SaveFile::ReadAll(BkpFile()), StateBytes(2, At(9, 0)));
    EXPECT_EQ(Mirror(), mirror);
}

TEST_F(SaveStorageTest, ABackupStampsItsTimeAndIsMirroredAndFlushed) {
    Preferences::Open(data.Path() / "prefs");
    // Moves the clock away from the set-up time, so a stamp taken before the backup would differ.
    clock->AdvanceSeconds(30);

    gameData->SaveBkp();

    EXPECT_EQ(gameData->saveDateTime, Singleton::CurrentDateTime());
    EXPECT_EQ(Mirror(), FileAsBase64(BkpFile()));
    EXPECT_FALSE(SaveFile::Exists(MainFile()));
    EXPECT_FALSE(Preferences::IsDirty());
    Preferences::Close();
}

// Save() makes the main file and the native copy, SaveBkp() the backup, and the double backup is
// planted. Two foreign files, one beside the main file and one inside BkpSave, show that deletion
// goes by file and never clears a folder.
TEST_F(SaveStorageTest, DeletionsRemoveOnlyTheGamesOwnFiles) {
    gameData->Save();
    gameData->SaveBkp();
    Plant(DubleBkpFile(), 3, At(10, 0));
    SaveFile::WriteAll(Save() / "notes.txt", engine::ToBytes("player's"));
    SaveFile::WriteAll(Save() / "BkpSave" / "other.dat", engine::ToBytes("other"));

    gameData->DeleteSaves();
    gameData->DeleteSavesBkp();
    gameData->DeleteSavesDubleBkp();
    gameData->DeleteNativeBkp();

    for (const fs::path& file : {MainFile(), BkpFile(), DubleBkpFile(), NativeFile()})
        EXPECT_FALSE(SaveFile::Exists(file)) << file;
    EXPECT_TRUE(SaveFile::Exists(Save() / "notes.txt"));
    EXPECT_TRUE(SaveFile::Exists(Save() / "BkpSave" / "other.dat"));
}

// gameData has not been loaded beforehand, so the 6 in the target can only come from a load made
// by CopyToBuf itself.
TEST_F(SaveStorageTest, CopyToBufLoadsAndHandsTheSavedFieldsOn) {
    Plant(MainFile(), 6, At(10, 0));
    GameDataManager target;

    gameData->CopyToBuf(target);

    EXPECT_EQ(target.doneOrderCounter, 6);
    EXPECT_EQ(target.playerState, gameData->playerState);
}

}  // namespace
}  // namespace core::testing
