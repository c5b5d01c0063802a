// The game's random numbers: a seed replays a run; whole numbers exclude the upper bound, fractions include it.
#include "core/utils/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace core::testing {
namespace {

std::vector<std::int32_t> Draws(std::uint32_t seed) {
    Random::InitState(seed);
    std::vector<std::int32_t> draws;
    for (int draw = 0; draw < 20; ++draw) draws.push_back(Random::Range(0, 1000));
    return draws;
}

TEST(RandomTest, TheSameSeedReplaysTheSameDraws) {
    EXPECT_EQ(Draws(7), Draws(7));
    EXPECT_NE(Draws(7), Draws(8));
}

TEST(RandomTest, WholeNumbersComeFromTheLowerBoundUpToButNotIncludingTheUpper) {
    Random::InitState(1);
    std::set<std::int32_t> seen;
    for (int draw = 0; draw < 2000; ++draw) seen.insert(Random::Range(-2, 3));
    EXPECT_EQ(seen, (std::set<std::int32_t>{-2, -1, 0, 1, 2}));
}

TEST(RandomTest, WholeNumbersGiveTheLowerBoundWhenTheRangeIsEmpty) {
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 3), 5);
}

TEST(RandomTest, FractionsStayWithinBothBounds) {
    Random::InitState(2);
    for (int draw = 0; draw < 2000; ++draw) {
        const float value = Random::Range(0.5f, 0.75f);
        ASSERT_GE(value, 0.5f);
        ASSERT_LE(value, 0.75f);
    }
    EXPECT_EQ(Random::Range(3.0f, 3.0f), 3.0f);
}

}  // namespace
}  // namespace core::testing
