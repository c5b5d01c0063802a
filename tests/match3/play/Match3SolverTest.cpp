// Our player wins every shipped level with three stars through the real runner under each of a few seeds, and the
// levels rise in difficulty: the share of the limit left when the target is reached, averaged per row over the
// seeds (one seed's luck swings a row too far to judge the files by), falls from the first rows to the last.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <vector>

#include "engine/routine/World.h"
#include "tests/match3/play/Match3Solver.h"
#include "tests/support/GameTest.h"

namespace {

constexpr int LEVELS = 102;
constexpr int PER_ROW = 6;
constexpr int ROWS = LEVELS / PER_ROW;
// A row may leave a little more than the one before it; the first rows leave far more than the last.
constexpr double ROW_TOLERANCE = 0.12;
constexpr double FIRST_OVER_LAST = 0.25;
constexpr std::array<std::uint32_t, 5> SEEDS{1, 2, 3, 4, 5};

class Match3SolverTest : public joinery::testing::GameTest {
protected:
    joinery::testing::SolverRun Play(int level, std::uint32_t seed) {
        ResetAll();
        joinery::testing::Match3Solver solver([this](float seconds) { Step(seconds); });
        return solver.Play(level, seed);
    }
};

TEST_F(Match3SolverTest, EveryLevelIsWonWithThreeStarsAndTheSpareShareFallsRowByRow) {
    std::vector<double> rowShare(ROWS, 0.0);
    for (const std::uint32_t seed : SEEDS)
        for (int level = 1; level <= LEVELS; ++level) {
            const joinery::testing::SolverRun run = Play(level, seed);
            EXPECT_TRUE(run.Won() && run.stars == 3)
                << "level " << level << " seed " << seed << ": state " << static_cast<int>(run.end) << ", "
                << run.stars << " stars, " << run.moves << " moves, still wanted " << run.wanted0 << "/"
                << run.wanted1 << ", blocks " << run.blocks;
            rowShare[static_cast<std::size_t>((level - 1) / PER_ROW)] += run.SpareShare() / (PER_ROW * SEEDS.size());
        }
    for (int row = 1; row < ROWS; ++row)
        EXPECT_LE(rowShare[static_cast<std::size_t>(row)], rowShare[static_cast<std::size_t>(row - 1)] + ROW_TOLERANCE)
            << "row " << row + 1;
    EXPECT_GE(rowShare.front() - rowShare.back(), FIRST_OVER_LAST);
    for (int row = 0; row < ROWS; ++row) std::printf("row %d spare %.2f\n", row + 1, rowShare[row]);
}

}  // namespace
