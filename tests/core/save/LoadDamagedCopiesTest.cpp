// Copies the load must not take as they stand: one without a wallet gives way to any other copy that reads, and is
// taken with a new game's wallet only when none does; one without a checksum is taken with a warning; a new game
// beside an earlier install's native copy moves that copy aside before its first save could overwrite it.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "core/save/SaveArchive.h"
#include "tests/core/save/SaveFolderTest.h"

namespace core::testing {
namespace {

class LoadDamagedCopiesTest : public SaveFolderTest {
protected:
    static void PlantWithoutWallet(const std::filesystem::path& file, int marker, engine::DateTime saveTime) {
        const std::shared_ptr<GameDataManager> state = GameDataManager::Create();
        state->doneOrderCounter = marker;
        state->currentVersion = GameDataManager::VERSION_4;
        state->saveDateTime = saveTime;
        state->playerState = nullptr;
        SaveFile::WriteAll(file, SaveFrame::Wrap(engine::serial::Write(
                                     AbstractDataSaveManager::ConstructBinaryFormatter(), *state)));
    }
    // The copies of the archive folders made so far.
    std::vector<std::filesystem::path> Archived() const {
        std::vector<std::filesystem::path> files;
        const auto archive = data.Path() / SaveArchive::ARCHIVE_FOLDER_NAME;
        if (!std::filesystem::exists(archive)) return files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(archive))
            if (entry.is_regular_file()) files.push_back(entry.path());
        return files;
    }
};

TEST_F(LoadDamagedCopiesTest, ACopyWithoutAWalletGivesWayToAnOlderCopyThatHasOne) {
    PlantWithoutWallet(MainFile(), 7, At(11, 0));
    Plant(BkpFile(), 5, At(10, 0));
    gameData->Load();
    EXPECT_EQ(gameData->doneOrderCounter, 5);
    ASSERT_TRUE(gameData->playerState);
    EXPECT_TRUE(log.Contains("holds no wallet"));
}

TEST_F(LoadDamagedCopiesTest, TheOnlyCopyWithoutAWalletKeepsItsFactoryAndGetsANewGamesWallet) {
    PlantWithoutWallet(MainFile(), 7, At(11, 0));
    gameData->Load();
    gameData->ValidateData();
    EXPECT_EQ(gameData->doneOrderCounter, 7);
    ASSERT_TRUE(gameData->playerState);
    EXPECT_EQ(gameData->playerState->MoneyRUB(), PlayerState::Create()->MoneyRUB());
    EXPECT_TRUE(log.Contains("GameDataManager.playerState"));
    EXPECT_TRUE(KeptAside(MainFile()).empty());
}

TEST_F(LoadDamagedCopiesTest, ACopyWithoutAChecksumIsTakenWithAWarning) {
    Plant(MainFile(), 7, At(11, 0));
    gameData->Load();
    EXPECT_EQ(gameData->doneOrderCounter, 7);
    bool warned = false;
    for (const auto& entry : log.entries)
        warned |= entry.level == engine::LogLevel::Warning && entry.message.find("with no checksum") != std::string::npos;
    EXPECT_TRUE(warned);
}

// Preferences lost (a first run) with only the native copy left: the new game's first save would overwrite it.
TEST_F(LoadDamagedCopiesTest, ANewGameBesideTheOnlyNativeCopyMovesItAsideFirst) {
    Singleton::SetIsFirstRunGame(true);
    SaveFile::WriteAll(NativeFile(), SaveFrame::Wrap(StateBytes(9, At(9, 0))));
    gameData->Load();
    EXPECT_NE(gameData->doneOrderCounter, 9);
    gameData->Save();

    const auto archived = Archived();
    ASSERT_EQ(archived.size(), 1u);
    EXPECT_EQ(archived[0].parent_path().filename(), GameDataManager::NATIVE_BKP_FOLDER_NAME);
    EXPECT_EQ(CounterIn(archived[0]), 9);
    EXPECT_TRUE(log.Contains("the native backup of an earlier one was moved to"));
}

}  // namespace
}  // namespace core::testing
