// Special offers on the real scenes, played through the UI probe from the main screen: from level 3 the offer
// tile comes ten seconds on, its window sells the model for Rb under the placing strip, the allowed purchases end
// the offer and the next model follows; a restart brings back the tile of the offer running, and the level on the
// top bar opens the status titles. No control showing on the way does nothing.
#include <gtest/gtest.h>

#include <string>

#include "economy/offers/SpecOfferManager.h"
#include "tests/app/PlayedFactoryFixture.h"
#include "windows/hud/InfoPanelController.h"
#include "windows/hud/SpecOfferScreenTileController.h"
#include "windows/status/PlayerStatusWindowController.h"
#include "windows/store/SpecOfferWindowController.h"

namespace joinery::testing {
namespace {

class SpecOfferThroughTheUiTest : public PlayedFactoryFixture {
protected:
    static SpecOfferScreenTileController& Tile() { return *SpecOfferScreenTileController::Instance(); }
    static SpecOfferWindowController& Window() { return *SpecOfferWindowController::Instance(); }
    static SpecOfferManager& Offers() { return *SpecOfferManager::Instance(); }
    static bool TileShows() { return Tile().GetGameObject().ActiveInHierarchy(); }

    // The offer's window from its tile, its model bought for Rb and stood where the strip placed it.
    void BuyFromTheTile() {
        ASSERT_TRUE(TapChecked(Tile().button->GetGameObject()));
        ASSERT_TRUE(Window().IsActive());
        ASSERT_TRUE(TapChecked(Part(Window(), "buy")));
        EXPECT_FALSE(Window().IsActive());
        WindowBottomDialogController& strip = *WindowBottomDialogController::Instance();
        ASSERT_TRUE(strip.IsActive());
        ASSERT_TRUE(TapChecked(strip.okButton->GetGameObject()));
        ASSERT_NO_FATAL_FAILURE(CloseLevelWindow());
    }
};

TEST_F(SpecOfferThroughTheUiTest, TheTileSellsTheModelForRbTwiceAndTheNextModelFollows) {
    ASSERT_NO_FATAL_FAILURE(Start(true));
    Wait(30.0);
    EXPECT_FALSE(TileShows()) << "no offer below level 3";
    Wallet().SetLvl(SpecOfferManager::START_LEVEL);
    Wait(5.0);
    EXPECT_FALSE(TileShows());
    Wait(6.0);
    ASSERT_TRUE(TileShows());
    const std::string first = Offers().SpecOfferItemId();
    const auto model = Singleton::Instance().machineItemRepository->FindMachine(first, true);
    ASSERT_TRUE(model);
    EXPECT_EQ(model->specOfferMaxCount, 2);

    Wallet().SetMoneyRb(model->priceRb() * 2.0);
    const double rb = Wallet().MoneyRb();
    ASSERT_NO_FATAL_FAILURE(BuyFromTheTile());
    EXPECT_EQ(Singleton::Instance().workshopState->machinesInsideList.size(), 1u);
    EXPECT_EQ(Wallet().MoneyRb(), rb - model->priceRb());
    ASSERT_TRUE(TapChecked(Tile().button->GetGameObject()));
    EXPECT_NE(Part(Window(), "countPurchases").GetComponent<engine::Text>()->GetText().find("1/2"), std::string::npos);
    ASSERT_TRUE(TapChecked(Part(Window(), "close")));

    ASSERT_NO_FATAL_FAILURE(BuyFromTheTile());
    EXPECT_EQ(Singleton::Instance().workshopState->machinesInsideList.size(), 2u);
    EXPECT_FALSE(TileShows()) << "the second purchase ends the offer";
    Wait(11.0);
    ASSERT_TRUE(TileShows());
    const std::string next = Offers().SpecOfferItemId();
    EXPECT_NE(next, first);

    Restart();
    ASSERT_TRUE(TileShows());
    EXPECT_EQ(Offers().SpecOfferItemId(), next);

    // The level on the top bar opens the status titles.
    PlayerStatusWindowController& titles = *PlayerStatusWindowController::Instance();
    ASSERT_TRUE(TapChecked(Part(*InfoPanelController::Instance(), "lvl")));
    EXPECT_TRUE(titles.IsActive());
    ASSERT_TRUE(TapChecked(Part(titles, "close")));
    EXPECT_FALSE(titles.IsActive());

    AuditButtons();
    EXPECT_TRUE(UnboundButtons().empty()) << ::testing::PrintToString(UnboundButtons());
}

}  // namespace
}  // namespace joinery::testing
