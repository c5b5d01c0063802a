// The product unlock window: what it offers, unlocking as a player would (RUB at once, gold after a confirmation)
// and opening the product's orders info window afterwards; a product already unlocked never opens it.
#include <gtest/gtest.h>

#include "tests/windows/GameWindowsFixture.h"
#include "windows/ProductUnlockWindowController.h"
#include "windows/tiles/TileViews.h"

namespace windows::testing {
namespace {

// Each test gets a fresh, still locked product and drives the window through Show and taps on its
// buttons. The results are read from the window's texts, the wallet, ResearchDataManager and the
// orders window that follows a purchase. RUB unlocks on the tap itself, while gold passes through
// the confirmation dialog first.
class ProductUnlockWindowTest : public GameWindowsFixture {
protected:
    std::shared_ptr<OrderDescription> product = NewProduct(1, false);
};

TEST_F(ProductUnlockWindowTest, ItOffersTheProductsPricesAndProfits) {
    ASSERT_NE(unlock, nullptr);
    unlock->Show(product, true);
    Frames();
    ASSERT_TRUE(unlock->IsActive());
    EXPECT_EQ(unlock->productNameText->GetText(), product->description);
    EXPECT_EQ(unlock->agPriceText->GetText(), "300");
    EXPECT_EQ(unlock->auPriceText->GetText(), "4");
    EXPECT_EQ(unlock->profitAg[0]->GetText(), "100");
    // The index into profitAg is the quality level, so entry 0 is the profit at level 0 and entry
    // 5 the profit at level 5.
    EXPECT_EQ(unlock->profitAg[5]->GetText(),
              Singleton::Float2StrInt(static_cast<float>(product->GetQualityProfit(5, Currency::RUB)), true));
    EXPECT_TRUE(unlock->buyAgButton->GetGameObject().ActiveSelf());

    unlock->CloseWindow();
    // With false the window still shows the product but offers no purchase, so both buy buttons
    // are hidden.
    unlock->Show(product, false);
    EXPECT_FALSE(unlock->buyAgButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(unlock->buyAuButton->GetGameObject().ActiveSelf());
}

TEST_F(ProductUnlockWindowTest, UnlockingWithRubPaysUnlocksAndOpensTheOrdersInfo) {
    ASSERT_NE(unlock, nullptr);
    wallet().SetMoneyRUB(1000);
    unlock->Show(product, true);
    Frames();
    ASSERT_TRUE(Tap(FormOf(*unlock), "buyAg"));
    EXPECT_TRUE(ResearchDataManager::IsProductUnlocked(product->ItemId()));
    EXPECT_EQ(ResearchDataManager::GetProductQualityLvl(product->ItemId()), 0);
    // The price of 300 is taken once: 1000 - 300 = 700.
    EXPECT_EQ(wallet().MoneyRUB(), 700);
    EXPECT_FALSE(unlock->IsActive());
    ASSERT_TRUE(orders->IsActive());
    EXPECT_EQ(orders->GetOrderDescription(), product);
    EXPECT_TRUE(orders->AcceptButtonsIsVisible());

    orders->CloseWindow();
    // Show itself turns an unlocked product away, so the caller does not have to check first.
    unlock->Show(product, true);
    EXPECT_FALSE(unlock->IsActive()) << "an unlocked product is not offered again";
}

TEST_F(ProductUnlockWindowTest, GoldAsksFirstAndTooLittleMoneyUnlocksNothing) {
    ASSERT_NE(unlock, nullptr);
    // Exactly the price of 4, so the purchase must succeed with nothing to spare and leave 0.
    wallet().SetMoneyGold(4);
    unlock->Show(product, true);
    Frames();
    ASSERT_TRUE(Tap(FormOf(*unlock), "buyAu"));
    // The tap has only opened the dialog. The product stays locked until the dialog's left button
    // is tapped.
    EXPECT_FALSE(ResearchDataManager::IsProductUnlocked(product->ItemId()));
    ASSERT_TRUE(dialog->IsActive());
    ASSERT_TRUE(probe->Tap(dialog->leftButton->GetGameObject()));
    Frames();
    EXPECT_TRUE(ResearchDataManager::IsProductUnlocked(product->ItemId()));
    EXPECT_EQ(wallet().MoneyGold(), 0);

    // A second product is needed because the first is now unlocked and would not open the window.
    // With 299 against a price of 300 the purchase is refused and the money is left as it was.
    const auto dear = NewProduct(1, false);
    wallet().SetMoneyRUB(299);
    unlock->Show(dear, true);
    Frames();
    ASSERT_TRUE(Tap(FormOf(*unlock), "buyAg"));
    EXPECT_FALSE(ResearchDataManager::IsProductUnlocked(dear->ItemId()));
    EXPECT_EQ(wallet().MoneyRUB(), 299);
}

}  // namespace
}  // namespace windows::testing
