// Unlocking a product and buying its quality levels: the prices, the money check with its message, what each
// currency charges and when, and what a refused purchase leaves untouched.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/lang/DurationExtensions.h"
#include "core/lang/LangManager.h"
#include "core/settings/RemoteConfigManager.h"
#include "core/utils/TextFormat.h"
#include "factory/ResearchDataManager.h"
#include "story/StoryStateEduTrigger_HeadEmpl.h"
#include "tests/economy/OrderTest.h"

namespace economy::testing {
namespace {

// Follows a product from its unlocking to its quality levels and checks the wallet, the level and
// the research after each purchase. UnlockProduct charges the product's own price and opens it at
// level 0. BuyQualityLvl charges the price its caller passes in: gold gives the level at once,
// while RUB only starts a research that gold can then finish. Levels and researches are kept by
// ResearchDataManager, so tests that are only about levels unlock the product there and leave the
// product's price out of the sums.
class ProductPurchaseTest : public OrderTest {
protected:
    // The balances cover the unlock in either currency but not 1500 RUB for a level, so tests that
    // start a research raise the RUB first.
    ProductPurchaseTest() {
        gameData->isEducationActive = false;
        product->SetPriceAg(300);
        product->SetPriceAu(4);
        // Level 2: 1500 RUB or 20 gold charged (2 held).
        product->SetQualityPrice(2, 1500, 2);
        product->InitQualityValues();
        wallet.SetMoneyRUB(1000);
        wallet.SetMoneyGold(50);
    }

    // Builds the expected text from the same label and currency name as the product, so the tests
    // do not depend on the wording.
    static std::string NotEnough(Currency currency) {
        return TextFormat::Format(LangManager::Translate(OrderDescription::NOT_ENOUGH_MONEY_LABEL),
                                  DurationExtensions::ToDescription(currency));
    }
    ResearchDataManager& Research() { return *gameData->researchDataManager; }
    std::int32_t Level() const { return ResearchDataManager::GetProductQualityLvl(product->itemId); }

    RemoteConfigManager& config = engine::GameObject::Create("config").AddComponent<RemoteConfigManager>();
    std::shared_ptr<OrderDescription> product = NewProduct(60, 100.0f, 1);
};

TEST_F(ProductPurchaseTest, UnlockPriceByCurrency) {
    EXPECT_EQ(product->GetUnlockPrice(Currency::RUB), 300);
    EXPECT_EQ(product->GetUnlockPrice(Currency::Gold), 4);
    EXPECT_EQ(product->GetUnlockPrice(Currency::Rb), 0);
}

TEST_F(ProductPurchaseTest, UnlockingChargesTheChosenCurrencyAndOpensAtLevelZero) {
    ASSERT_TRUE(product->UnlockProduct(Currency::RUB));
    EXPECT_TRUE(ResearchDataManager::IsProductUnlocked(product->itemId));
    EXPECT_EQ(Level(), 0);
    EXPECT_EQ(wallet.MoneyRUB(), 700);
    EXPECT_EQ(wallet.MoneyGold(), 50);
}

// A balance equal to the price is enough, even when both are zero.
TEST_F(ProductPurchaseTest, AFreeGoldUnlockCostsNothing) {
    product->SetPriceAu(0);
    wallet.SetMoneyGold(0);
    ASSERT_TRUE(product->UnlockProduct(Currency::Gold));
    EXPECT_TRUE(ResearchDataManager::IsProductUnlocked(product->itemId));
    EXPECT_EQ(wallet.MoneyGold(), 0);
}

// One RUB below the price of 300 is already refused.
TEST_F(ProductPurchaseTest, AShortBalanceOffersMoneyAndUnlocksNothing) {
    wallet.SetMoneyRUB(299);
    EXPECT_FALSE(product->UnlockProduct(Currency::RUB));
    EXPECT_FALSE(ResearchDataManager::IsProductUnlocked(product->itemId));
    EXPECT_EQ(Message(), NotEnough(Currency::RUB));
    EXPECT_EQ(wallet.MoneyRUB(), 299);
}

TEST_F(ProductPurchaseTest, AnUnlockedProductIsNotSoldAgain) {
    ASSERT_TRUE(product->UnlockProduct(Currency::RUB));
    EXPECT_FALSE(product->UnlockProduct(Currency::RUB));
    EXPECT_EQ(wallet.MoneyRUB(), 700);
}

TEST_F(ProductPurchaseTest, QualityPrices) {
    struct Case {
        std::int32_t level;
        Currency currency;
        bool started;
        float done;
        std::int64_t price;
    };
    // Level 2 costs 20 gold, so finishing its research starts from 10: at 0.3 done it is 10 * 0.7
    // = 7, at 0.7 it is 3. At 0.99 and 1.0 the rest is 0.1 and 0, and both are raised to 1. A
    // level outside the range, such as 0 or 6, and a currency without a price give 0.
    const Case cases[] = {
        {2, Currency::RUB, false, 0.0f, 1500}, {2, Currency::Gold, false, 0.0f, 20},
        // Finishing a running research: half the gold, less the done share, never below 1.
        {2, Currency::Gold, true, 0.0f, 10},   {2, Currency::Gold, true, 0.3f, 7},
        {2, Currency::Gold, true, 0.7f, 3},    {2, Currency::Gold, true, 0.99f, 1},
        {2, Currency::Gold, true, 1.0f, 1},    {2, Currency::Rb, false, 0.0f, 0},
        {0, Currency::RUB, false, 0.0f, 0},    {6, Currency::Gold, false, 0.0f, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(product->GetQualityPrice(c.level, c.currency, c.started, c.done), c.price)
            << "level " << c.level << " currency " << static_cast<int>(c.currency) << " done " << c.done;
}

TEST_F(ProductPurchaseTest, GoldFinishesALevelAtOnce) {
    ResearchDataManager::UnlockProduct(product->itemId);
    product->BuyQualityLvl(Currency::Gold, 20, 1);
    EXPECT_EQ(Level(), 1);
    EXPECT_EQ(wallet.MoneyGold(), 30);
    EXPECT_TRUE(Research().ProductResearchList().empty());
    // Nothing was being researched: no efficiency for finishing.
    EXPECT_DOUBLE_EQ(wallet.auEfficiency, 0.0);
}

// The RUB payment leaves 2000 - 1500 = 500 and the level at 0, because the research has only
// begun. The 7 gold then take the balance from 50 to 43, bring the level and are added to
// auEfficiency, unlike a gold purchase with no research running.
TEST_F(ProductPurchaseTest, RubStartsTheResearchAndGoldThenFinishesIt) {
    ResearchDataManager::UnlockProduct(product->itemId);
    wallet.SetMoneyRUB(2000);
    product->BuyQualityLvl(Currency::RUB, 1500, 1);
    EXPECT_EQ(wallet.MoneyRUB(), 500);
    // Kept here because the manager no longer finds the research once it is finished, while its
    // final status is still to be read.
    const auto research = ResearchDataManager::FindProductResearchState(product->itemId);
    ASSERT_TRUE(research);
    EXPECT_EQ(research->CurrentStatus(), ItemResearchState::Status::Started);
    EXPECT_EQ(Level(), 0);

    product->BuyQualityLvl(Currency::Gold, 7, 1);
    EXPECT_EQ(Level(), 1);
    EXPECT_EQ(wallet.MoneyGold(), 43);
    EXPECT_EQ(research->CurrentStatus(), ItemResearchState::Status::Finished);
    EXPECT_FALSE(ResearchDataManager::FindProductResearchState(product->itemId));
    EXPECT_DOUBLE_EQ(wallet.auEfficiency, 7.0);
}

TEST_F(ProductPurchaseTest, ARubResearchThatCannotStartChargesNothing) {
    // The player met the head-of-laboratory lesson already: the refusal speaks for itself.
    StoryState::SetStoryDone(StoryStateType::Of<StoryStateEduTrigger_HeadEmpl>());
    ResearchDataManager::UnlockProduct(product->itemId);
    wallet.SetMoneyRUB(5000);
    // The laboratory's limit is reached by another product's research.
    const auto other = NewProduct(60, 100.0f, 1);
    Research().StartProductResearch(*other, 1);
    product->BuyQualityLvl(Currency::RUB, 1500, 1);
    EXPECT_EQ(wallet.MoneyRUB(), 5000);
    EXPECT_FALSE(ResearchDataManager::FindProductResearchState(product->itemId));
    EXPECT_TRUE(dialog->IsActive());

    // Under a wider limit, a level of a product already being researched is not bought a second time.
    config.SetHeadEmplHeadOfLaboratoryResearchQtyMax(5);
    product->BuyQualityLvl(Currency::RUB, 1500, 1);
    EXPECT_EQ(wallet.MoneyRUB(), 3500);
    // The limit has room and 3500 covers the price, so the refusal can only come from the research
    // already running for this product, although another level is asked for.
    product->BuyQualityLvl(Currency::RUB, 1500, 2);
    EXPECT_EQ(wallet.MoneyRUB(), 3500);
}

// The two purchases leave 500 - 20 - 30 = 450 gold. Both balances would cover the repeated
// purchases, so it is the level that refuses them, and the RUB attempt must not leave a research
// behind either.
TEST_F(ProductPurchaseTest, ALevelThatIsNoLongerTheNextOneIsRefusedAndChargesNothing) {
    ResearchDataManager::UnlockProduct(product->itemId);
    wallet.SetMoneyGold(500);
    product->BuyQualityLvl(Currency::Gold, 20, 1);
    product->BuyQualityLvl(Currency::Gold, 30, 2);
    ASSERT_EQ(Level(), 2);
    ASSERT_EQ(wallet.MoneyGold(), 450);
    // Confirmed twice, or after a later level was reached: neither charges nor lowers the quality.
    product->BuyQualityLvl(Currency::Gold, 30, 2);
    product->BuyQualityLvl(Currency::Gold, 20, 1);
    wallet.SetMoneyRUB(5000);
    product->BuyQualityLvl(Currency::RUB, 1500, 1);
    EXPECT_EQ(Level(), 2);
    EXPECT_EQ(wallet.MoneyGold(), 450);
    EXPECT_EQ(wallet.MoneyRUB(), 5000);
    EXPECT_FALSE(ResearchDataManager::FindProductResearchState(product->itemId));
}

// The price passed in is one above the 50 gold held. The refusal shows the same message as a
// failed unlock, with gold as the currency.
TEST_F(ProductPurchaseTest, AShortBalanceBuysNoLevel) {
    ResearchDataManager::UnlockProduct(product->itemId);
    product->BuyQualityLvl(Currency::Gold, 51, 1);
    EXPECT_EQ(Level(), 0);
    EXPECT_EQ(wallet.MoneyGold(), 50);
    EXPECT_EQ(Message(), NotEnough(Currency::Gold));
}

}  // namespace
}  // namespace economy::testing
