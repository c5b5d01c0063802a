// The match-3 progress across a new factory game and a cloud restore, over the real preference store.
#include <gtest/gtest.h>

#include <string>

#include "core/save/GameDataFromStr.h"
#include "engine/platform/Base64.h"
#include "engine/prefs/Preferences.h"
#include "match3/meta/Match3DataManager.h"
#include "tests/core/GameManagerTest.h"

namespace {

// Takes match-3 progress through the text a cloud save carries and back into the device's
// preference. The fixture gives level 1 two stars and keeps the encoded record in deviceRecord,
// which later checks compare with the stored preference. Cloud() joins the game's save text and a
// match-3 part, ResotreFromStr decodes both without applying them, and RestartGameFromCloud puts
// them in force. The progress lives in statics shared by both "devices", so OtherDevice() has to
// put the first record back.
class Match3CloudTest : public core::testing::GameManagerTest {
protected:
    Match3CloudTest() {
        Match3DataManager::SetLvlStarts(1, 2);
        deviceRecord = Match3DataManager::ToBase64String();
    }
    // The delimiter is written even for an empty `match3`; that text restores the device's own
    // record, while a save without the delimiter restores none.
    std::string Cloud(std::string_view match3) const {
        return std::string(GameDataManager::SAVED_INCLUDE_MATCH3_PREFIX) + save +
               std::string(GameDataManager::SAVED_INCLUDE_MATCH3_DELIMITER) + std::string(match3);
    }
    static std::string Stored() { return engine::Preferences::GetString(Match3DataManager::PPREFS_NAME_KEY); }
    // A record made elsewhere, as another device uploads it.
    static std::string OtherDevice() {
        // The record in memory is about to be cleared and rebuilt, so it is set aside as text and
        // loaded back before returning.
        const std::string mine = Match3DataManager::ToBase64String();
        Match3DataManager::ClearSavedData();
        Match3DataManager::SetLvlStarts(1, 3);
        Match3DataManager::SetLvlStarts(2, 3);
        Match3DataManager::Instance().loopCounter = 1;
        const std::string theirs = Match3DataManager::ToBase64String();
        Match3DataManager::InitFromCloud(Match3DataManager::Load(mine));
        return theirs;
    }

    // Initialised before the constructor body runs, from the gameData the base fixture has already
    // made.
    std::string save = gameData->GetSaveString(true);
    std::string deviceRecord;
};

TEST_F(Match3CloudTest, ACloudRestoreBringsTheUploadedProgressAndKeepsItAcrossARestart) {
    const GameDataFromStr restored = GameDataManager::ResotreFromStr(Cloud(OtherDevice()), true);
    ASSERT_NE(restored.match3DataManager, nullptr);
    EXPECT_EQ(Match3DataManager::GetLvlStars(2, 0), 0);  // nothing changes before the restart

    manager.RestartGameFromCloud(restored.gameDataManager, restored.match3DataManager);

    // Drops the record in memory, so the reads below have to come from the preference.
    Match3DataManager::ResetStatics();
    EXPECT_EQ(Match3DataManager::GetLvlStars(1, 0), 3);
    EXPECT_EQ(Match3DataManager::GetLvlStars(2, 0), 3);
    EXPECT_EQ(Match3DataManager::Instance().loopCounter, 1);
}

TEST_F(Match3CloudTest, AnEmptyOrHostileMatch3PartKeepsTheDevicesProgress) {
    Match3DataManager tooMany;
    for (int type = 0; type < 12; ++type) tooMany.boostDict.Add(type, "q");
    // Each text fails one stage later than the one before: not Base64, Base64 of no record, a
    // whole record of another type, and the right type with too many boosters.
    const std::string hostile[] = {
        "%%%%",
        engine::Base64::Encode(engine::ToBytes("torn")),
        engine::Base64::Encode(engine::serial::Write(AbstractDataSaveManager::ConstructBinaryFormatter(), *gameData)),
        engine::Base64::Encode(engine::serial::Write(AbstractDataSaveManager::ConstructBinaryFormatter(), tooMany)),
    };
    for (const std::string& part : hostile) {
        const GameDataFromStr restored = GameDataManager::ResotreFromStr(Cloud(part), true);
        EXPECT_EQ(restored.match3DataManager, nullptr) << part;
        manager.RestartGameFromCloud(restored.gameDataManager, restored.match3DataManager);
        EXPECT_EQ(Match3DataManager::GetLvlStars(1, 0), 2);
        EXPECT_EQ(Stored(), deviceRecord);
    }
    EXPECT_TRUE(log.Contains("Match3DataManager.Load() | the cloud copy is refused"));

    const GameDataFromStr empty = GameDataManager::ResotreFromStr(Cloud(""), true);
    ASSERT_NE(empty.match3DataManager, nullptr);
    EXPECT_EQ(empty.match3DataManager->lvlStarsDict.At(1), 2);
    manager.RestartGameFromCloud(empty.gameDataManager, empty.match3DataManager);
    EXPECT_EQ(Stored(), deviceRecord);

    // A bare save text carries no match-3 part at all.
    EXPECT_EQ(GameDataManager::ResotreFromStr(save, true).match3DataManager, nullptr);
}

TEST_F(Match3CloudTest, ANewGameClearsTheProgress) {
    manager.StartNewGame();

    // The clear writes an empty text and leaves the key in place.
    EXPECT_TRUE(engine::Preferences::HasKey(Match3DataManager::PPREFS_NAME_KEY));
    EXPECT_EQ(Stored(), "");
    Match3DataManager::ResetStatics();
    EXPECT_EQ(Match3DataManager::GetLvlStars(1, 0), 0);
}

}  // namespace
