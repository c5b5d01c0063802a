// The saved leaderboard positions: the history shifts only on a change, and the record travels with the save,
// made for a save without it and mended when its histories were edited.
#include "online/rating/RatingStatsManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/save/GameDataFromStr.h"
#include "core/save/GameDataManager.h"
#include "tests/support/GameTest.h"

namespace online::testing {
namespace {

using Positions = std::vector<std::int32_t>;

// Keeps four leaderboard histories in step and carries them through a save. A history has ten
// places, newest first, with -1 for a place not yet used. UpdateRatingPos compares the four new
// positions with the current ones and, if even one differs, pushes all four, so the same index in
// each history belongs to the same update. The save tests further down write a whole game state to
// text, restore it and look at the record that comes back.
TEST(RatingStatsManagerTest, UnchangedPositionsLeaveTheHistoriesAndOneChangeShiftsAllFour) {
    const auto stats = RatingStatsManager::Create();
    stats->UpdateRatingPos(7, 5, 3, 9);
    // The repeat must leave no trace. Were it recorded, the first history would begin 7, 7.
    stats->UpdateRatingPos(7, 5, 3, 9);
    EXPECT_EQ(stats->RatingPosProfitAgArray(), (Positions{7, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(stats->RatingPosCommonArray(), (Positions{9, -1, -1, -1, -1, -1, -1, -1, -1, -1}));

    // Only the second position moves, from 5 to 4, yet the other three repeat their value and so
    // gain a second entry as well.
    stats->UpdateRatingPos(7, 4, 3, 9);
    EXPECT_EQ(stats->RatingPosProfitAgArray(), (Positions{7, 7, -1, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(stats->RatingPosProfitAuArray(), (Positions{4, 5, -1, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(stats->RatingPosEffectiveArray(), (Positions{3, 3, -1, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(stats->RatingPosCommonArray(), (Positions{9, 9, -1, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(stats->RatingPosProfitAuCur(), 4);
    EXPECT_TRUE(stats->IsProfitAuPosPositive()) << "4 is better than 5";

    // Pushes 10 to 21 on top of the two entries already held. Of these fourteen the ten newest
    // stay, 21 down to 12, and both 7s, 10 and 11 fall off the end.
    for (std::int32_t day = 0; day < 12; ++day) stats->UpdateRatingPos(day + 10, 4, 3, 9);
    EXPECT_EQ(stats->RatingPosProfitAgArray().size(), 10u) << "the oldest entry drops";
    EXPECT_EQ(stats->RatingPosProfitAgArray().front(), 21);
    EXPECT_FALSE(stats->IsProfitAgPosPositive()) << "21 is worse than 20";
}

// A smaller position is better, so 8 after 3 is worse and an equal one passes. The -1 in {5, -1}
// means there is no earlier position and is not compared as a number, or 5 would look worse. The
// index held is that of the oldest used place: 2 for three entries, 9 for a full history, and 0,
// not -1, for an empty one.
TEST(RatingStatsManagerTest, TheNewestIsNoWorseAndTheLastIndexHeld) {
    EXPECT_TRUE(RatingStatsManager::IsLastValueOfArrayMoreOrEqual({5, -1}));
    EXPECT_TRUE(RatingStatsManager::IsLastValueOfArrayMoreOrEqual({5, 5}));
    EXPECT_FALSE(RatingStatsManager::IsLastValueOfArrayMoreOrEqual({8, 3}));
    EXPECT_EQ(RatingStatsManager::CurrentArrayNum(RatingStatsManager::PosArrayDefault()), 0);
    EXPECT_EQ(RatingStatsManager::CurrentArrayNum({1, 2, 3, -1, -1, -1, -1, -1, -1, -1}), 2);
    EXPECT_EQ(RatingStatsManager::CurrentArrayNum({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), 9);
}

class RatingStatsSaveTest : public joinery::testing::GameTest {
protected:
    // Puts the save text between the prefix and the delimiter that the restore is given here, then
    // returns the restored state. The result may be null, so callers assert it before use.
    static std::shared_ptr<GameDataManager> RoundTrip(const std::shared_ptr<GameDataManager>& state) {
        const std::string text = std::string(GameDataManager::SAVED_INCLUDE_MATCH3_PREFIX) +
                                 state->GetSaveString(true) +
                                 std::string(GameDataManager::SAVED_INCLUDE_MATCH3_DELIMITER);
        return GameDataManager::ResotreFromStr(text, true).gameDataManager;
    }
};

TEST_F(RatingStatsSaveTest, ThePositionsTravelWithTheSaveAndASaveWithoutThemGetsANewRecord) {
    const auto state = GameDataManager::Create();
    ASSERT_TRUE(state->ratingStatsManager) << "a new game has the record";
    state->ratingStatsManager->UpdateRatingPos(7, 5, 3, 9);
    const auto restored = RoundTrip(state);
    ASSERT_TRUE(restored && restored->ratingStatsManager);
    EXPECT_EQ(restored->ratingStatsManager->RatingPosProfitAuCur(), 5);
    EXPECT_EQ(restored->ratingStatsManager->RatingPosCommonArray(), state->ratingStatsManager->RatingPosCommonArray());

    // A null record stands for a save made without one. The restore has to supply a default
    // record, because the older state must not come back with a null pointer.
    state->ratingStatsManager = nullptr;
    const auto older = RoundTrip(state);
    ASSERT_TRUE(older && older->ratingStatsManager);
    EXPECT_EQ(older->ratingStatsManager->RatingPosEffectiveArray(), RatingStatsManager::PosArrayDefault());
}

TEST_F(RatingStatsSaveTest, AHistoryOfAnotherLengthStartsAgainWithALogLine) {
    const auto state = GameDataManager::Create();
    state->ratingStatsManager->UpdateRatingPos(7, 5, 3, 9);
    // Written straight into the field, since UpdateRatingPos keeps the length at ten and could not
    // produce this. Only this history is reset on restore; its neighbours keep their entries.
    state->ratingStatsManager->ratingPosProfitAgArray = Positions(100000, 4);
    const auto restored = RoundTrip(state);
    ASSERT_TRUE(restored && restored->ratingStatsManager);
    EXPECT_EQ(restored->ratingStatsManager->RatingPosProfitAgArray(), RatingStatsManager::PosArrayDefault());
    EXPECT_EQ(restored->ratingStatsManager->RatingPosProfitAuArray().front(), 5) << "the sound histories stay";
    EXPECT_TRUE(log.Contains("a position history of 100000 entries starts again"));
}

}  // namespace
}  // namespace online::testing
