// The quality-level controls of the orders info window: which level is reached, next, researched or locked, what
// each shows, and buying the next level with gold after a confirmation.
#include <gtest/gtest.h>

#include "tests/windows/GameWindowsFixture.h"
#include "windows/ImproveProductLvlUIController.h"
#include "windows/UIManager.h"
#include "windows/tiles/TileViews.h"

namespace windows::testing {
namespace {

using State = ImproveProductLvlUIController::ViewState;

// Starts each test with an unlocked product whose first two levels are researched, so level 3 is
// the next one. The product's initialiser runs after the base fixture is built and before this
// constructor's body, which is why the body can already use it.
class ImproveProductLvlTest : public GameWindowsFixture {
protected:
    ImproveProductLvlTest() {
        Unlock(*product);
        gameData->researchDataManager->FinishProductResearch(product->ItemId(), 1);
        gameData->researchDataManager->FinishProductResearch(product->ItemId(), 2);
    }
    // Changes to the product or its research are made before this call, so that the window's first
    // frames already show them.
    void Open() {
        orders->ShowOrderInfoWindowAll(product, true);
        Frames();
    }
    std::shared_ptr<OrderDescription> product = NewProduct(1, false);
};

TEST_F(ImproveProductLvlTest, TheStateOfALevelFollowsTheProductsQuality) {
    // With the product unlocked, a level up to the quality is Ok, the one right after it is
    // ReadyToBuy or Research, and a later one is Locked. The research flag matters only for that
    // next level: at quality 2 it changes level 3 but neither 2 nor 5. The first case is Locked
    // only because the product is, since level 1 directly follows quality 0.
    const struct {
        bool unlocked;
        std::int32_t quality, lvl;
        bool research;
        State state;
    } cases[] = {
        {false, 0, 1, false, State::Locked},    {true, 2, 1, false, State::Ok},      {true, 2, 2, true, State::Ok},
        {true, 2, 3, false, State::ReadyToBuy}, {true, 2, 3, true, State::Research}, {true, 2, 4, false, State::Locked},
        {true, 2, 5, true, State::Locked},      {true, 5, 5, false, State::Ok},
    };
    for (const auto& [unlocked, quality, lvl, research, state] : cases)
        EXPECT_EQ(ImproveProductLvlUIController::StateFor(unlocked, quality, lvl, research), state)
            << quality << " " << lvl << " " << research;
}

TEST_F(ImproveProductLvlTest, AtQualityTwoTheThirdLevelIsOfferedAtItsPrices) {
    ASSERT_NE(orders, nullptr);
    Open();
    const State expected[] = {State::Ok, State::Ok, State::ReadyToBuy, State::Locked, State::Locked};
    // Levels count from 1 and the array from 0, so level 3 is compared with expected[2].
    for (std::int32_t lvl = 1; lvl <= 5; ++lvl)
        EXPECT_EQ(orders->GetImproveProductLvlUIController(lvl)->GetViewState(), expected[lvl - 1]) << lvl;
    EXPECT_EQ(orders->GetImproveProductLvlUIController(0), nullptr);
    const ImproveProductLvlUIController& third = *orders->GetImproveProductLvlUIController(3);
    EXPECT_TRUE(third.buyAgButton->GetGameObject().ActiveSelf());
    EXPECT_EQ(TileViews::Caption(*third.buyAuButton),
              Singleton::Float2StrInt(static_cast<float>(product->qualityPriceAu(3)), true));
    EXPECT_TRUE(orders->GetImproveProductLvlUIController(1)->okIconImage->ActiveSelf());
    EXPECT_TRUE(orders->GetImproveProductLvlUIController(4)->lockIconImage->ActiveSelf());
    EXPECT_FALSE(orders->GetImproveProductLvlUIController(4)->buyAuButton->GetGameObject().ActiveSelf());
}

TEST_F(ImproveProductLvlTest, BuyingTheNextLevelWithGoldAsksThenRaisesTheQuality) {
    ASSERT_NE(orders, nullptr);
    Open();
    // The wallet holds exactly the price, so the zero balance at the end shows that the price was
    // taken once and in full.
    wallet().SetMoneyGold(static_cast<std::int32_t>(product->qualityPriceAu(3)));
    ASSERT_TRUE(Tap(FormOf(*orders), "qualityAu_3"));
    Frames();
    EXPECT_EQ(ResearchDataManager::GetProductQualityLvl(product->ItemId()), 2) << "gold asks first";
    ASSERT_TRUE(dialog->IsActive());
    // The left button is the one that confirms; the quality may rise only after it.
    ASSERT_TRUE(probe->Tap(dialog->leftButton->GetGameObject()));
    Frames();
    EXPECT_EQ(ResearchDataManager::GetProductQualityLvl(product->ItemId()), 3);
    EXPECT_EQ(wallet().MoneyGold(), 0);
    EXPECT_EQ(orders->GetImproveProductLvlUIController(3)->GetViewState(), State::Ok);
    // One purchase moves two controls in the window that is still open: level 3 becomes reached
    // and level 4 takes its place as the next to buy.
    EXPECT_EQ(orders->GetImproveProductLvlUIController(4)->GetViewState(), State::ReadyToBuy);
    EXPECT_TRUE(orders->GetImproveProductLvlUIController(3)->okIconImage->ActiveSelf());
}

TEST_F(ImproveProductLvlTest, AResearchShowsTheWholeSecondsLeftTruncated) {
    ASSERT_NE(orders, nullptr);
    // Level 3 is the next one after quality 2, so its research shows as Research and not as
    // Locked.
    gameData->researchDataManager->StartProductResearch(*product, 3);
    const auto research = ResearchDataManager::FindProductResearchState(product->ItemId());
    ASSERT_TRUE(research);
    // 100.75 seconds left: rounding would show 101.
    research->SetProcessedTime(research->TotalTime() - 100.75);
    Open();
    const ImproveProductLvlUIController& third = *orders->GetImproveProductLvlUIController(3);
    ASSERT_EQ(third.GetViewState(), State::Research);
    EXPECT_EQ(third.researchTimeLeftText->GetText(), UIManager::Int2TimeStrWithNoDays(100, true));
}

}  // namespace
}  // namespace windows::testing
