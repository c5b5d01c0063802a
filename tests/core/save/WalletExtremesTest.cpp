// The wallet's experience arithmetic at the ends of its range: the top level, the largest and smallest 32-bit
// amounts and experience far outside a level's threshold. UBSan stops the suite at any overflow on the way.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "core/save/PlayerState.h"
#include "tests/core/save/GameDataTest.h"

namespace core::testing {
namespace {

constexpr std::int32_t MOST = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t LEAST = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t TOP = PlayerState::MAX_LVL;

class WalletExtremesTest : public GameDataTest {
protected:
    WalletExtremesTest() {
        PlayerState::OnAddExp.Subscribe([this](PlayerState&, const EventArgsCommon&) { ++expEvents; });
    }

    int expEvents = 0;
};

struct ExtremeCase {
    const char* name;
    std::int32_t lvl;
    std::int32_t experience;
    std::int32_t add;
    std::int32_t lvlAfter;
    // -1: the level's threshold less one, a full top level.
    std::int32_t experienceAfter;
};

TEST_F(WalletExtremesTest, AddExpStaysWithinTheLevelsAndThirtyTwoBits) {
    const std::vector<ExtremeCase> cases = {
        {"the top level fills up and stays", TOP, 0, MOST, TOP, -1},
        {"the top level takes what fits below its threshold", TOP, 10, 5, TOP, 15},
        {"the level below the top reaches it", TOP - 1, 0, MOST, TOP, -1},
        {"the most experience on the most experience", 3, MOST, MOST, 4, -1},
        {"a loss stops at zero", 3, 5, LEAST, 3, 0},
        {"a loss from the least experience stops at zero", 3, LEAST, LEAST, 3, 0},
    };
    for (const ExtremeCase& c : cases) {
        SCOPED_TRACE(c.name);
        wallet.SetLvl(c.lvl);
        wallet.SetExperience(c.experience);
        wallet.AddExp(c.add);
        EXPECT_EQ(wallet.Lvl(), c.lvlAfter);
        EXPECT_EQ(wallet.Experience(), c.experienceAfter == -1 ? wallet.GetExp4LvlUp() - 1 : c.experienceAfter);
    }
}

TEST_F(WalletExtremesTest, AddExpMultiLvlAtTheTopAddsOnceInsteadOfAPointAtATime) {
    wallet.SetLvl(TOP);
    wallet.SetExperience(0);
    wallet.AddExpMultiLvl(MOST);
    EXPECT_EQ(wallet.Lvl(), TOP);
    EXPECT_EQ(wallet.Experience(), wallet.GetExp4LvlUp() - 1);
    EXPECT_LE(expEvents, 2);
}

TEST_F(WalletExtremesTest, AddExpMultiLvlSpendsTheMostExperienceALevelAtATime) {
    wallet.SetLvl(1);
    wallet.SetExperience(0);
    wallet.AddExpMultiLvl(MOST);
    // Past the table each level costs 55 million: some 39 levels past 49 for the rest of 2^31.
    EXPECT_GT(wallet.Lvl(), 49);
    EXPECT_LT(wallet.Lvl(), 100);
    EXPECT_EQ(expEvents, wallet.Lvl());
}

TEST_F(WalletExtremesTest, TheExperienceToTheNextLevelIsCappedAtThirtyTwoBits) {
    wallet.SetLvl(TOP);
    wallet.SetExperience(LEAST);
    EXPECT_EQ(wallet.GetExp4NextLvl(), MOST);
    wallet.SetExperience(MOST);
    EXPECT_LT(wallet.GetExp4NextLvl(), 0);
}

}  // namespace
}  // namespace core::testing
