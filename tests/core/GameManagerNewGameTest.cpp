/*
 * Runs the two ways of replacing a saved game, a new game and a restore from the cloud, and then
 * inspects the files on disk. Every copy carries its own doneOrderCounter, so the number read back
 * from a file tells which game it holds. The cases differ in what has to remain: nothing of the
 * old game after a success, its backups and native file after a failed save.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/GameManager.h"
#include "core/Singleton.h"
#include "core/save/GameDataManager.h"
#include "engine/prefs/Preferences.h"
#include "tests/core/GameManagerTest.h"

namespace core::testing {
namespace {

using GameManagerNewGameTest = GameManagerTest;

TEST_F(GameManagerNewGameTest, ANewGameReplacesEveryCopyByAFreshSavedGame) {
    gameData->doneOrderCounter = 4;
    gameData->Save();
    gameData->SaveBkp();
    Plant(DubleBkpFile(), 4, At(11, 0));
    // Makes sure the old game did reach the native file, so the 0 read from it later means it was
    // rewritten.
    ASSERT_TRUE(std::filesystem::exists(NativeFile()));

    manager.StartNewGame();

    const GameDataManager& fresh = *Singleton::Instance().gameDataManager;
    // The fixture still holds the old manager, so its address cannot have been reused and
    // different addresses mean different objects.
    EXPECT_NE(&fresh, gameData.get());
    EXPECT_EQ(fresh.doneOrderCounter, 0);
    EXPECT_FALSE(fresh.isFirstRun);
    EXPECT_TRUE(fresh.isEducationActive) << "a new game plays the tutorial";
    EXPECT_EQ(fresh.startGame, clock->Now());
    EXPECT_FALSE(Singleton::isStartNewGame);
    EXPECT_EQ(CounterIn(MainFile()), 0);
    EXPECT_EQ(CounterIn(NativeFile()), 0);
    // The load of the new game backs up the fresh state; the old game's backups are gone.
    EXPECT_EQ(CounterIn(BkpFile()), 0);
    EXPECT_FALSE(std::filesystem::exists(DubleBkpFile()));

    // What the next start finds is the new game.
    ForgetChosenPaths();
    // A separate manager that loads from disk, so the result cannot come from the state in memory.
    auto next = std::make_shared<GameDataManager>();
    next->Load();
    EXPECT_EQ(next->doneOrderCounter, 0);
    EXPECT_FALSE(next->isFirstRun);
}

class CloudRestoreTest : public GameManagerTest {
protected:
    // Main and native files hold 1, the backups 2 and 3, and the cloud copy 9. A 9 in the main
    // file therefore can only come from the cloud copy.
    CloudRestoreTest() {
        gameData->doneOrderCounter = 1;
        gameData->Save();
        Plant(BkpFile(), 2, At(11, 0));
        Plant(DubleBkpFile(), 3, At(11, 0));
        cloud->doneOrderCounter = 9;
        cloud->isFirstRun = false;
    }

    std::shared_ptr<GameDataManager> cloud = GameDataManager::Create();
};

TEST_F(CloudRestoreTest, TheCloudCopyIsSavedOverTheMainFileAndTheOldBackupsGo) {
    manager.RestartGameFromCloud(cloud, nullptr);

    EXPECT_EQ(Singleton::Instance().gameDataManager, cloud);
    EXPECT_EQ(CounterIn(MainFile()), 9);
    EXPECT_EQ(CounterIn(NativeFile()), 9);
    EXPECT_FALSE(std::filesystem::exists(BkpFile()));
    EXPECT_FALSE(std::filesystem::exists(DubleBkpFile()));
    EXPECT_FALSE(engine::Preferences::GetString(AbstractDataSaveManager::PREFSKEY_GAMEDATA).empty());
}

TEST_F(CloudRestoreTest, WhenTheSaveOfTheCloudCopyFailsTheOldGameStaysLoadable) {
    // A folder in the main file's place: the save cannot replace it.
    std::filesystem::remove(MainFile());
    std::filesystem::create_directory(MainFile());

    // The old backups may be deleted only once the save has succeeded. Here it throws, so 2, 3 and
    // 1 must still be readable from the three remaining files.
    EXPECT_ANY_THROW(manager.RestartGameFromCloud(cloud, nullptr));

    EXPECT_EQ(CounterIn(BkpFile()), 2);
    EXPECT_EQ(CounterIn(DubleBkpFile()), 3);
    EXPECT_EQ(CounterIn(NativeFile()), 1);
}

}  // namespace
}  // namespace core::testing
