// The catalogue entry: prices kept as the plain bytes of the number, research prices and the price of finishing a
// research early, registration with the all-items catalogue, texts.
#include "factory/ItemDescription.h"

#include <gtest/gtest.h>

#include "core/lang/LangManager.h"
#include "factory/AllItemsRepository.h"
#include "factory/ProduceDescription.h"
#include "tests/factory/FactoryTest.h"

namespace factory::testing {
namespace {

using ItemDescriptionTest = FactoryTest;

// PriceValue picks the price by currency, and the research price is that price times the remote
// factor, cut to a whole number: 333 * 1.5 = 499.5 becomes 499. Gold is entered as a base and sold
// at ten times that, so 5 costs 50. A currency without a price gives 0 for both.
TEST_F(ItemDescriptionTest, PricesAndResearchPricesFollowTheCurrencyAndTheRemoteFactor) {
    struct Case {
        float rub;
        float goldBase;
        float rb;
        float researchFactor;
        Currency currency;
        double price;
        std::int32_t researchPrice;
    };
    const Case cases[] = {
        {30000, 0, 0, 2.0f, Currency::RUB, 30000, 60000},
        {0, 5, 0, 2.0f, Currency::Gold, 50, 100},
        {0, 0, 300, 2.0f, Currency::Rb, 300, 600},
        {333, 0, 0, 1.5f, Currency::RUB, 333, 499},  // truncated
        {5000, 5, 0, 2.0f, Currency::Rb, 0, 0},
        {5000, 5, 7, 2.0f, static_cast<Currency>(9), 0, 0},
    };
    for (const Case& c : cases) {
        TestEntry entry("E");
        entry.SetPriceRUB(c.rub);
        entry.SetPriceGoldOrig(c.goldBase);
        entry.SetPriceRb(c.rb);
        config.SetItemResearchPriceFactor(c.researchFactor);
        EXPECT_DOUBLE_EQ(entry.PriceValue(c.currency), c.price) << c.rub << " " << c.goldBase << " " << c.rb;
        EXPECT_EQ(entry.ItemResearchPrice(c.currency), c.researchPrice) << c.rub << " " << c.goldBase;
    }
    EXPECT_TRUE(log.Contains("Неизвестная валюта 9"));
}

TEST_F(ItemDescriptionTest, TheStoredBytesAreThePlainNumberAndAnAbsentArrayReadsAsZero) {
    TestEntry entry("E");
    EXPECT_EQ(entry.priceRUB(), 0.0f);
    EXPECT_EQ(entry.expUp(), 0);
    entry.SetPriceGoldOrig(5);
    entry.SetExpUp(7);
    // The bytes hold the base 5, not the price 50; the factor of ten is applied on reading, so
    // whoever writes this array must write the base.
    EXPECT_EQ(entry.pAuB, Singleton::Float2Byte(5.0f));
    EXPECT_EQ(entry.eB, Singleton::Int2Byte(7));
    EXPECT_EQ(entry.priceGold(), 50.0f);
    EXPECT_EQ(entry.PriceGold(), 50);
    EXPECT_EQ(entry.ExpValue(), 7);
    EXPECT_EQ(entry.ExpUpStr(), "+7");
}

TEST_F(ItemDescriptionTest, FinishingAResearchEarlyCostsHalfItsPriceLessWhatIsDoneAndAtLeastOne) {
    struct Case {
        bool useResearch;
        Currency currency;
        ItemResearchState::Status status;
        double processed;
        double total;
        double price;
    };
    // Gold price 50, so the research price is 100 with the default factor.
    const Case cases[] = {
        {true, Currency::Gold, ItemResearchState::Status::Started, 400, 1000, 30},
        {true, Currency::Gold, ItemResearchState::Status::Started, 0, 1000, 50},
        {true, Currency::Gold, ItemResearchState::Status::Started, 1000, 1000, 1},
        {true, Currency::Gold, ItemResearchState::Status::Started, 5, 0, 1},
        {true, Currency::Gold, ItemResearchState::Status::Finished, 400, 1000, 50},
        {true, Currency::RUB, ItemResearchState::Status::Started, 400, 1000, 5000},
        {false, Currency::Gold, ItemResearchState::Status::Started, 400, 1000, 50},
    };
    for (const Case& c : cases) {
        TestEntry entry("E", c.useResearch);
        entry.SetPriceRUB(5000);
        entry.SetPriceGoldOrig(5);
        TestResearch research;
        research.currentStatus = c.status;
        research.SetProcessedTime(c.processed);
        research.totalTime = c.total;
        EXPECT_DOUBLE_EQ(entry.PriceValueByResearchStatus(c.currency, &research), c.price)
            << c.processed << "/" << c.total;
    }
    TestEntry entry("E", true);
    entry.SetPriceGoldOrig(5);
    // Without a research record the ordinary price applies.
    EXPECT_DOUBLE_EQ(entry.PriceValueByResearchStatus(Currency::Gold, nullptr), 50);
}

TEST_F(ItemDescriptionTest, EntriesJoinTheAllItemsCatalogueExceptTransientOnes) {
    const auto entry = ItemDescription::Create<TestEntry>("LP1");
    const auto row = ItemDescription::Create<TransientEntry>("ProductListLine_1");
    // Create() registers through the virtual Add2AllItemRepository, so the empty override in
    // TransientEntry is enough to keep a row out.
    EXPECT_TRUE(AllItemsRepository::Instance().Contains(entry.get()));
    EXPECT_FALSE(AllItemsRepository::Instance().Contains(row.get()));
    EXPECT_EQ(entry->GetItemDescription(), entry);
    EXPECT_EQ(entry->GetSceneObjectState(), nullptr);
    // The icon path is ResourcesPath() followed by the id.
    EXPECT_EQ(entry->FullIconFileName(), "Test/LP1");
}

TEST_F(ItemDescriptionTest, TextsComeFromTheirLabelsAndLevelZeroShowsAsOne) {
    TestEntry entry("E");
    // The tile text has no label here, so Translate() must leave the text already set alone.
    entry.tileTxt = "kept";
    entry.descriptionLbl = "LBLY0409";
    entry.Translate();
    EXPECT_EQ(entry.TileTxt(), "kept");
    EXPECT_EQ(entry.ExtendedDescription(), LangManager::Translate("LBLY0409"));
    // This guards the line above, which would also pass if the label had no translation and came
    // back unchanged.
    EXPECT_NE(entry.ExtendedDescription(), "LBLY0409");
    // A level that was never set is 0 and is shown as 1; the stored value is not what the player
    // reads.
    EXPECT_EQ(entry.PlayerLvlStrNotZero(), "1");
    entry.playerLvl = 7;
    EXPECT_EQ(entry.PlayerLvlStrNotZero(), "7");
}

TEST_F(ItemDescriptionTest, AnEntryOpensAtItsLevel) {
    TestEntry entry("E");
    entry.playerLvl = 3;
    wallet.SetLvl(2);
    EXPECT_FALSE(entry.IsAvailable());
    // Reaching the level is enough, it need not be passed. The level is read from the wallet of
    // the game that the fixture put into Singleton.
    wallet.SetLvl(3);
    EXPECT_TRUE(entry.IsAvailable());
}

TEST_F(ItemDescriptionTest, ProducedGoodsComeFasterAtTheEarlyLevelsAndBuyNothing) {
    ProduceDescription produce("Shavings");
    produce.timeOnCreate = 60.0f;
    produce.weight = 30.0f;
    produce.trashWeight = 6.0f;
    const struct {
        std::int32_t lvl;
        // With 60 seconds as the base, level 1 takes half, level 2 a tenth, level 5 a third and
        // level 6 the full time. Both rates divide by this shortened time: at level 2 it is 6
        // seconds, so 30 / 6 = 5 of product and 6 / 6 = 1 of trash per second.
        float time, product, trash;
    } cases[] = {{1, 30.0f, 1.0f, 0.2f}, {2, 6.0f, 5.0f, 1.0f}, {5, 20.0f, 1.5f, 0.3f}, {6, 60.0f, 0.5f, 0.1f}};
    for (const auto& c : cases) {
        // The times are worked out from the wallet's level at each call, so one description serves
        // all the cases.
        wallet.SetLvl(c.lvl);
        EXPECT_FLOAT_EQ(produce.TimeOnCreate(), c.time) << c.lvl;
        EXPECT_FLOAT_EQ(produce.ProductPerSec(), c.product) << c.lvl;
        EXPECT_FLOAT_EQ(produce.TrashPerSec(), c.trash) << c.lvl;
    }
    produce.timeOnCreate = 0.0f;
    EXPECT_EQ(produce.ProductPerSec(), 0.0f) << "no time, no division";
    EXPECT_EQ(produce.FullIconFileName(), "Produce/Shavings");
    EXPECT_FALSE(produce.ShowInLvlInfoWindow());
    EXPECT_TRUE(produce.BuyMethod(Currency::RUB));
}

}  // namespace
}  // namespace factory::testing
