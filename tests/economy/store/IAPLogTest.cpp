// The purchase log: what it keeps, how it guards, and that every game has one, new or loaded.
#include "economy/store/IAPLog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Singleton.h"
#include "core/save/AbstractDataSaveManager.h"
#include "core/settings/RemoteConfigManager.h"
#include "engine/object/GameObject.h"
#include "engine/serial/Reader.h"
#include "engine/serial/Writer.h"
#include "tests/core/save/GameDataTest.h"

namespace economy::testing {
namespace {

using ::testing::ElementsAre;

// Checks the list of purchase ids kept in the live game, both through the static calls that find
// the game's log and on a log of its own. Saving is tested in memory: a game is written and read
// back with the same class registry, and the copy's log is compared. The static calls work on the
// game held by the Singleton, so they depend on one being there.
const engine::serial::Registry& SavedClasses() { return AbstractDataSaveManager::ConstructBinaryFormatter(); }

// Returns a separate game, so changes that loading makes to the log show in the copy and not in
// the state passed in.
std::shared_ptr<GameDataManager> Reload(const GameDataManager& state) {
    return engine::serial::Read<GameDataManager>(SavedClasses(), engine::serial::Write(SavedClasses(), state));
}

class IAPLogTest : public core::testing::GameDataTest {};

TEST_F(IAPLogTest, TwelveIdsLeaveTheLastElevenAndAnIdSavedTwiceHoldsTwoEntries) {
    // The log holds eleven ids, so the twelfth pushes out the oldest: T1 goes and T2 becomes the
    // front.
    for (int n = 1; n <= 12; ++n) IAPLog::Save("T" + std::to_string(n));
    ASSERT_EQ(gameData->iapLog->Count(), 11);
    EXPECT_EQ(gameData->iapLog->purchIdList.front(), "T2");
    EXPECT_FALSE(IAPLog::Exists("T1"));
    EXPECT_TRUE(IAPLog::Exists("T12"));

    IAPLog twice;
    twice.Add("T7");
    twice.Add("T7");
    EXPECT_THAT(twice.purchIdList, ElementsAre("T7", "T7"));
    EXPECT_TRUE(twice.CheckExists("T7"));
    // Ids are compared whole; the start of a logged id does not count as a match.
    EXPECT_FALSE(twice.CheckExists("T"));
}

TEST_F(IAPLogTest, TheGuardHoldsWithTheRemoteSwitchOffAndWithoutAGameNothingIsKept) {
    IAPLog::Save("T1");
    auto& config = engine::GameObject::Create("config").AddComponent<RemoteConfigManager>();
    config.SetUseIAPListener(false);
    EXPECT_TRUE(IAPLog::Exists("T1")) << "a redelivered purchase is never granted twice";

    Singleton::Instance().gameDataManager.reset();
    IAPLog::Save("T2");
    // The log belongs to the game, so with the game gone even T1, logged earlier, is no longer
    // found.
    EXPECT_FALSE(IAPLog::Exists("T1"));
    EXPECT_FALSE(IAPLog::Exists("T2"));
}

TEST_F(IAPLogTest, EveryGameHasALogThatTravelsWithTheSaveAndAnOverlongOneKeepsItsNewest) {
    ASSERT_NE(gameData->iapLog, nullptr);
    IAPLog::Save("T1");
    EXPECT_THAT(Reload(*gameData)->iapLog->purchIdList, ElementsAre("T1"));

    // A null log in the written state stands for a save made without one; loading has to supply an
    // empty log.
    gameData->iapLog.reset();
    const std::shared_ptr<GameDataManager> older = Reload(*gameData);
    ASSERT_NE(older->iapLog, nullptr) << "a save from before the log gets one";
    EXPECT_EQ(older->iapLog->Count(), 0);

    gameData->iapLog = std::make_shared<IAPLog>();
    // Pushing straight into the list goes past the limit that Save keeps. Loading then drops the
    // oldest nine of the twenty, so T10 is the front of the eleven left.
    for (int n = 1; n <= 20; ++n) gameData->iapLog->purchIdList.push_back("T" + std::to_string(n));
    const std::shared_ptr<GameDataManager> mended = Reload(*gameData);
    ASSERT_EQ(mended->iapLog->Count(), 11);
    EXPECT_EQ(mended->iapLog->purchIdList.front(), "T10");
    EXPECT_TRUE(log.Contains("GameDataManager.iapLog"));
}

}  // namespace
}  // namespace economy::testing
