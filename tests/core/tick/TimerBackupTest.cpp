// The tick's backup step: when it writes the backup, how long it waits for the save guard, and the counter.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/GameManager.h"
#include "core/settings/RemoteConfigManager.h"
#include "core/tick/Timer.h"
#include "engine/object/Destruction.h"
#include "engine/object/GameObject.h"
#include "tests/core/save/SaveFolderTest.h"

namespace core::testing {
namespace {

class TimerBackupTest : public SaveFolderTest {
protected:
    TimerBackupTest() { config.SetSavedBkpInterval(120); }

    // Runs the backup step `ticks` times; true when the last of them wrote the backup.
    bool Ticks(int ticks) {
        for (int i = 0; i < ticks; ++i) {
            std::filesystem::remove(BkpFile());
            timer.SaveBkp();
        }
        return SaveFile::Exists(BkpFile());
    }

    Timer& timer = engine::GameObject::Create("timer").AddComponent<Timer>(std::vector<TickStep>{});
    RemoteConfigManager& config = engine::GameObject::Create("config").AddComponent<RemoteConfigManager>();
};

TEST_F(TimerBackupTest, TheFirstBackupIsWrittenOnTheTickAfterTheIntervalAndTheCountRestarts) {
    EXPECT_FALSE(Ticks(120));
    EXPECT_TRUE(Ticks(1));
    EXPECT_EQ(timer.saveTimer, 0.0f);
    EXPECT_TRUE(GameManager::canSave);

    EXPECT_FALSE(Ticks(120));
    EXPECT_TRUE(Ticks(1));
}

TEST_F(TimerBackupTest, AHeldGuardDelaysTheBackupUntilTheCountPassesTheLimit) {
    config.SetSavedBkpInterval(10);
    GameManager::canSave = false;

    EXPECT_FALSE(Ticks(50));
    EXPECT_TRUE(Ticks(1));
    EXPECT_EQ(timer.saveTimer, 0.0f);
    // The backup puts back the hold it found: the change that holds it has not ended.
    EXPECT_FALSE(GameManager::canSave);
}

TEST_F(TimerBackupTest, AGuardReleasedInTimeLetsTheWaitingBackupGoAtOnce) {
    config.SetSavedBkpInterval(10);
    GameManager::canSave = false;
    EXPECT_FALSE(Ticks(20));

    GameManager::canSave = true;
    EXPECT_TRUE(Ticks(1));
}

TEST_F(TimerBackupTest, WithoutASavedStateOrARemoteConfigurationTheStepOnlyCounts) {
    Singleton::Instance().gameDataManager.reset();
    EXPECT_FALSE(Ticks(121));
    EXPECT_EQ(timer.saveTimer, 121.0f);

    Singleton::Instance().gameDataManager = gameData;
    engine::DestroyImmediate(&config.GetGameObject());
    EXPECT_FALSE(Ticks(10));
    EXPECT_EQ(timer.saveTimer, 131.0f);
}

}  // namespace
}  // namespace core::testing
