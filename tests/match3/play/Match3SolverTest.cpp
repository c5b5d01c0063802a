// Our player wins levels through the real runner; the quick check of one level of each kind.
#include <gtest/gtest.h>

#include "core/Singleton.h"
#include "core/utils/Random.h"
#include "engine/object/GameObject.h"
#include "engine/routine/World.h"
#include "match3/board/LevelManager.h"
#include "tests/match3/play/Match3Solver.h"
#include "tests/support/GameTest.h"

namespace {

class Match3SolverTest : public joinery::testing::GameTest {
protected:
    joinery::testing::SolverRun Play(int level, std::uint32_t seed) {
        engine::ResetWorld();
        joinery::testing::Match3Solver solver([this](float seconds) { Step(seconds); });
        return solver.Play(level, seed);
    }
};

TEST_F(Match3SolverTest, TheFirstLevelIsWonWithThreeStars) {
    const joinery::testing::SolverRun run = Play(1, 1);
    EXPECT_TRUE(run.Won()) << static_cast<int>(run.end);
    EXPECT_EQ(run.stars, 3);
    std::printf("moves %d score %d spare %d/%d seconds %.1f\n", run.moves, run.score, run.spare, run.limit, run.seconds);
}

}  // namespace

namespace {
TEST_F(Match3SolverTest, DISABLED_Survey) {
    const std::uint32_t seed = std::getenv("SOLVER_SEED") ? static_cast<std::uint32_t>(std::atoi(std::getenv("SOLVER_SEED"))) : 1;
    for (int level = 1; level <= 102; ++level) {
        const joinery::testing::SolverRun run = Play(level, seed);
        std::printf("%3d end %2d stars %d moves %3d score %6d spare %3d/%3d share %.2f sec %.0f left %d %d %d\n", level,
                    static_cast<int>(run.end), run.stars, run.moves, run.score, run.spare, run.limit, run.SpareShare(),
                    run.seconds, run.wanted0, run.wanted1, run.blocks);
    }
}
}  // namespace

namespace {
TEST_F(Match3SolverTest, DISABLED_Probe) {
    const int n = std::getenv("SOLVER_LEVEL") ? std::atoi(std::getenv("SOLVER_LEVEL")) : 13;
    const std::uint32_t seed = std::getenv("SOLVER_SEED") ? static_cast<std::uint32_t>(std::atoi(std::getenv("SOLVER_SEED"))) : 1;
    const joinery::testing::SolverRun run = Play(n, seed);
    LevelManager* level = LevelManager::Instance();
    int specials = 0, destroying = 0;
    for (Item* item : level->GetItems()) {
        specials += item && item->currentType != ItemsTypes::NONE;
        destroying += item && item->destroying;
    }
    std::printf("drag %d specials %d destroying %d runs %zu\n", level->dragBlocked, specials, destroying,
                level->GetMatches(FindSeparating::NONE, 3).size());
    std::printf("end %d stars %d left %d %d %d\n", (int)run.end, run.stars, run.wanted0, run.wanted1, run.blocks);
}
}  // namespace
