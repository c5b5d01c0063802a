// The scores the leaderboards rank, over a small factory: one empty workshop and nothing else, then the product
// store's cells, the wallet and the balances.
#include "online/rating/RatingScore.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/Singleton.h"
#include "core/save/GameDataManager.h"
#include "factory/WorkshopDescription.h"
#include "factory/WorkshopItemRepository.h"
#include "factory/WorkshopState.h"
#include "tests/support/GameTest.h"

namespace online::testing {
namespace {

// Builds a factory whose score is known beforehand and checks RatingScore's static calculations
// against it. Those calculations take no game state as an argument, so the constructor installs
// the fixture's own state in the Singleton and strips it to one empty workshop. Each test then
// changes one source of score, such as the wallet, the cells or the level, and compares the result
// with the workshop's gold price plus that source.
class RatingScoreTest : public joinery::testing::GameTest {
protected:
    RatingScoreTest() {
        Singleton::Instance().gameDataManager = gameData;
        Singleton::Instance().workshopItemRepository = std::make_shared<WorkshopItemRepository>();
        // Nothing but the workshop: no head employee hired, no warehouse cell beyond the first.
        for (const auto& head : gameData->headEmplDataManager->headEmplStateList) head->isActive = false;
        gameData->machineStoreList.resize(1);
        gameData->workshopList.push_back(
            WorkshopState::Construct(gameData->GetNextWorkshopNum(), WorkshopDescription::Type::DefaultWorkshop));
        WorkshopItemRepository::RecalcPrice(false);
    }
    static std::int32_t WorkshopGold() {
        return static_cast<std::int32_t>(
            WorkshopDescription::Find(WorkshopDescription::Type::DefaultWorkshop)->PriceValue(Currency::Gold));
    }
    void Cells(std::int32_t qty) { gameData->productStoreDataManager->cellQty = qty; }

    // Initialised before the constructor body runs, which already installs and edits it. It must
    // stay declared above the wallet, whose initialiser dereferences it.
    std::shared_ptr<GameDataManager> gameData = GameDataManager::Create();
    // A reference into gameData's player, so a test must not replace gameData->playerState while
    // it uses the wallet.
    PlayerState& wallet = *gameData->playerState;
};

TEST_F(RatingScoreTest, AnEmptyWorkshopIsWorthItsGoldPriceAndTheWalletsEfficiency) {
    // With a price of nought the sum below could not show that the workshop counts.
    ASSERT_GT(WorkshopGold(), 0);
    // The fraction is dropped, not rounded: 123.75 adds 123, where rounding would add 124.
    wallet.AddEfficiency(Currency::Gold, 123.75);
    EXPECT_EQ(RatingScore::CalcEfficiency(), WorkshopGold() + 123);
}

TEST_F(RatingScoreTest, OnlyProductStoreCellsAbove35Count) {
    const struct {
        std::int32_t cells;
        // 100 for each cell past the 35th: 36 cells give 1 x 100 and 40 give 5 x 100, while 10
        // cells take nothing away.
        std::int32_t added;
    } cases[] = {{10, 0}, {35, 0}, {36, 100}, {40, 500}};
    for (const auto& c : cases) {
        Cells(c.cells);
        EXPECT_EQ(RatingScore::CalcEfficiency(), WorkshopGold() + c.added) << c.cells;
    }
}

TEST_F(RatingScoreTest, ANegativeSumScoresNothing) {
    wallet.AddEfficiency(Currency::Gold, -1.0e9);
    EXPECT_EQ(RatingScore::CalcEfficiency(), 0);
    EXPECT_EQ(RatingScore::CalcMaxEfficiency(), 0.0f);
}

TEST_F(RatingScoreTest, AStoreBelow35CellsDoesNotLowerTheMaximumAndExtraCellsRaiseIt) {
    // At level 40 the workshop weight has reached its top, half the level, 20.
    wallet.SetLvl(40);
    Cells(35);
    const float base = RatingScore::CalcMaxEfficiency();
    EXPECT_GT(base, 0.0f);
    Cells(10);
    EXPECT_EQ(RatingScore::CalcMaxEfficiency(), base);
    Cells(36);
    EXPECT_EQ(RatingScore::CalcMaxEfficiency(), base + 200.0f * 100.0f) << "200 x one cell's 100 at full share";
}

TEST_F(RatingScoreTest, TheOverallScoreAddsTheWholeGoldAndTheRubInGold) {
    wallet.SetMoneyGold(12.9);
    wallet.SetMoneyRUB(1299.0);
    // Both balances count in whole gold: 12.9 gold adds 12 and 1299 RUB adds another 12, so the
    // result is 1024.
    EXPECT_EQ(RatingScore::CalcRatingValueOverall(1000), 1000 + 12 + 12);
}

TEST_F(RatingScoreTest, TheWorkshopWeightGrowsWithTheLevelUpTo40) {
    wallet.SetLvl(20);
    // Half the level, 20 / 2 = 10. The true variant is a quarter of that, 2.5, and level 80 gives
    // 20 instead of 40 because of the cap.
    EXPECT_FLOAT_EQ(RatingScore::GetWorkshopQty4Lvl(false), 10.0f);
    EXPECT_FLOAT_EQ(RatingScore::GetWorkshopQty4Lvl(true), 2.5f);
    wallet.SetLvl(80);
    EXPECT_FLOAT_EQ(RatingScore::GetWorkshopQty4Lvl(false), 20.0f);
}

TEST_F(RatingScoreTest, TheLevelTimeIsTheSavedSecondsTruncated) {
    gameData->ratingLevelTime = 93784.9;
    EXPECT_EQ(RatingScore::LvlTime(), 93784);
}

}  // namespace
}  // namespace online::testing
