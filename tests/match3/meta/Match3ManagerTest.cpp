// The match-3 manager: the level summaries read in slices over frames, on demand, and the experience point a win
// earns on leaving the minigame.
#include <gtest/gtest.h>

#include <memory>

#include "core/Singleton.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "engine/object/GameObject.h"
#include "engine/time/Clock.h"
#include "engine/time/TestClock.h"
#include "match3/meta/Match3Manager.h"
#include "match3/meta/Match3RewardManager.h"
#include "tests/support/GameTest.h"

namespace {

// A stopwatch that moves on by a fixed step each time it is read: each summary read "costs" that long.
class SlowReadClock final : public engine::Clock {
public:
    explicit SlowReadClock(std::shared_ptr<engine::TestClock> base, double step) : base_(std::move(base)), step_(step) {}
    engine::DateTime Now() const override { return base_->Now(); }
    engine::DateTime UtcNow() const override { return base_->UtcNow(); }
    engine::TimeSpan LocalOffset() const override { return base_->LocalOffset(); }
    double MonotonicSeconds() const override { return reads_++ * step_; }

private:
    std::shared_ptr<engine::TestClock> base_;
    double step_;
    mutable int reads_ = 0;
};

class Match3ManagerTest : public joinery::testing::GameTest {
protected:
    Match3Manager& Manager() {
        return engine::GameObject::Create("Match3Manager").AddComponent<Match3Manager>();
    }
};

TEST_F(Match3ManagerTest, TheSummariesAreReadInSlicesOfAFrameAndAllLevelsEndUpRead) {
    // 30 ms a read: three summaries fit in a slice of 100 ms.
    engine::Clock::Install(std::make_shared<SlowReadClock>(clock, 0.030));
    Match3Manager& manager = Manager();
    Step();
    const std::size_t first = manager.lvlInfoDict.size();
    EXPECT_GE(first, 1u);
    EXPECT_LE(first, 4u);
    EXPECT_TRUE(manager.loadingLvlInfoInProcess);
    EXPECT_FALSE(manager.lvlInfoIsLoaded);
    Step();
    EXPECT_GT(manager.lvlInfoDict.size(), first);
    for (int frame = 0; frame < 60 && !manager.lvlInfoIsLoaded; ++frame) Step();
    EXPECT_TRUE(manager.lvlInfoIsLoaded);
    EXPECT_FALSE(manager.loadingLvlInfoInProcess);
    EXPECT_EQ(manager.lvlInfoDict.size(), 102u);
    EXPECT_EQ(manager.lvlInfoDict.at(102).LvlNum(), 102);
    engine::Clock::Install(clock);
}

TEST_F(Match3ManagerTest, ASummaryIsReadOnDemandAndALevelWithoutAFileHasNone) {
    Match3Manager& manager = Manager();
    const Match3LvlInfo* info = manager.GetLvlInfo(7);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->LvlNum(), 7);
    EXPECT_EQ(manager.GetLvlInfo(7), info);
    EXPECT_EQ(manager.GetLvlInfo(0), nullptr);
    EXPECT_EQ(manager.GetLvlInfo(103), nullptr);
}

TEST_F(Match3ManagerTest, LeavingTheMinigameGivesOneExperiencePointOnlyAfterAWin) {
    Singleton::Instance().gameDataManager = std::make_shared<GameDataManager>();
    Singleton::Instance().gameDataManager->playerState = PlayerState::Create();
    const PlayerState& wallet = *Singleton::Instance().gameDataManager->playerState;
    Match3Manager& manager = Manager();
    const int start = wallet.Experience();

    manager.StopMainGame();
    EXPECT_TRUE(Match3Manager::match3IsRunned);
    manager.StopMatch3Game();  // a level left without a win
    EXPECT_FALSE(Match3Manager::match3IsRunned);
    EXPECT_EQ(wallet.Experience(), start);

    Match3RewardManager::Instance().RewardPlayer(10, 1);
    manager.StopMatch3Game();
    EXPECT_EQ(wallet.Experience(), start + 1);
    manager.StopMatch3Game();  // the point is taken once
    EXPECT_EQ(wallet.Experience(), start + 1);
}

}  // namespace
