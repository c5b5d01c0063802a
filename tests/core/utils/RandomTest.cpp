// The game's random numbers: a seed replays a run; whole numbers exclude the upper bound, fractions include it.
#include "core/utils/Random.h"

#include "core/utils/Guid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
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

// A seeded run must save the same bytes twice, so record ids follow the seed; making them must not shift the
// game's own draws, or a run would change with the number of records it happens to create.
TEST(RandomTest, RecordIdsFollowTheSeedWithoutMovingTheGameDraws) {
    Random::InitState(7);
    const std::string first = Guid::NewRecordGuid();
    const std::vector<std::int32_t> drawsAfterAnId = [] {
        std::vector<std::int32_t> draws;
        for (int draw = 0; draw < 20; ++draw) draws.push_back(Random::Range(0, 1000));
        return draws;
    }();
    Random::InitState(7);
    EXPECT_EQ(Guid::NewRecordGuid(), first);
    EXPECT_EQ(drawsAfterAnId, Draws(7));
    Random::InitState(8);
    EXPECT_NE(Guid::NewRecordGuid(), first);
    EXPECT_EQ(first.size(), 36u);
    EXPECT_EQ(first[14], '4');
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

// A breakdown falls within its slot where the draw puts it: ten equal buckets of a seeded run each hold a tenth,
// and the draws reach both ends of the range.
TEST(RandomTest, FractionsSpreadEvenlyOverTheWholeRange) {
    Random::InitState(3);
    constexpr int Draws = 100000;
    std::array<int, 10> buckets{};
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int draw = 0; draw < Draws; ++draw) {
        const float value = Random::Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
        ++buckets[std::min(9, static_cast<int>(value * 10.0f))];
    }
    // Four standard deviations of a bucket's count (about 95) either way.
    for (const int count : buckets) EXPECT_NEAR(count, Draws / 10, 400);
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
}

}  // namespace
}  // namespace core::testing
