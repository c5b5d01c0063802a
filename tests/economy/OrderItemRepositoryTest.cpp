// The product table: header rows and their need and quality rows, quotes and invariant numbers, the rows that hide
// a product or end the read, reloads from a download; and the product lists.
#include "economy/OrderItemRepository.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "factory/AllItemsRepository.h"
#include "factory/MachineDescription.h"
#include "personnel/ManDescription.h"
#include "tests/economy/EconomyTest.h"

namespace economy::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Filter = OrderItemRepository::OrderFilter;

// Boards: quoted fields, two machines of one model, staff, and one quality price of its own. Beams: a decimal
// profit. Heavy beams: a special offer that earns gold, with one quality profit of its own.
constexpr std::string_view Fixture =
    "Header;Boards;;;\"1\";\"1\";LBLP0001;\"2\";1000;0;\"3600\";500;5;0;0\n"
    "Line;\"Machine\";\"LP1\";\"2\";\"1\";;\n"
    "Line;Worker;\"0\";2;1;;\n"
    "Line;Engineer;0;1;1;;\n"
    "Line;QualityPrice;3;;1;12000;15\n"
    "Header;Beams;;;2;3;LBLP0002;3;12.5;0;600;900;9;0;0\n"
    "Line;Machine;KO2;1;2;;\n"
    "Line;Machine;SG3;1;2;;\n"
    "Header;Heavy beams;;;0;2;LBLP0000;6;12000;2;3200;40000;400;1;1\n"
    "Line;Machine;RP6;1;0;;\n"
    "Line;Worker;3;1;0;;\n"
    "Line;QualityProfit;2;;0;15600;3\n";

// Keeps the order of the list, so an ElementsAre on the result checks the sequence as well as the
// members. A null entry in the list would crash here, not fail a check.
std::vector<std::string> Numbers(const OrderItemRepository::OrderList& products) {
    std::vector<std::string> numbers;
    for (const auto& product : products) numbers.push_back(product->OrderIdOrig);
    return numbers;
}

// Writes a need as its item id and quantity, so that one string compares both: two machines of
// model LP1 read "LP1 x2".
std::vector<std::string> Ids(const OrderDescription::MachineList& machines) {
    std::vector<std::string> ids;
    for (const auto& [machine, qty] : machines) ids.push_back(machine->ItemId() + " x" + std::to_string(qty));
    return ids;
}

// The item id of staff carries the level, so two workers of level 0 read "Worker0 x2" and a wrong
// level fails the comparison just as a wrong quantity does.
std::vector<std::string> Ids(const OrderDescription::ManList& staff) {
    std::vector<std::string> ids;
    for (const auto& [man, qty] : staff) ids.push_back(man->ItemId() + " x" + std::to_string(qty));
    return ids;
}

using OrderItemRepositoryTest = EconomyTest;

// Load puts one line of its own before the text it is given, so empty text still leaves a table
// with that first line.
TEST_F(OrderItemRepositoryTest, ATableOfOnlyItsFirstLineHasNoProducts) {
    EXPECT_THAT(Load("").itemList, IsEmpty());
    EXPECT_EQ(OrderItemRepository::Instance()->GetReposFileName(), "ZFont/FontMap");
}

// The rows of Fixture are followed field by field. The products keep the order of their header
// rows (1, 2, 0), which is not the order of their ids.
TEST_F(OrderItemRepositoryTest, HeaderRowsMakeProductsInTableOrderWithTheirNeeds) {
    const OrderItemRepository& repository = Load(Fixture);
    EXPECT_THAT(Numbers(repository.GetProductList(Filter::All)), ElementsAre("1", "2", "0"));

    // Quoted fields read as plain ones.
    const auto boards = Product("1");
    ASSERT_NE(boards, nullptr);
    EXPECT_EQ(boards->ItemId(), "OrderId_1");
    // num is the place of the header row in the table, counted from 1, and not the id. Product 0
    // stands third and so gets 3 below.
    EXPECT_EQ(boards->num, 1);
    EXPECT_EQ(boards->playerLvl, 1);
    EXPECT_EQ(boards->descriptionLbl, "LBLP0001");
    EXPECT_EQ(boards->expUp(), 2);
    EXPECT_EQ(boards->productionTime(), 3600);
    EXPECT_EQ(boards->priceAg(), 500);
    EXPECT_EQ(boards->priceAu(), 5);
    EXPECT_FALSE(boards->isSpecOffer);
    EXPECT_EQ(boards->currencyType, OrderDescription::CurrencyType::Rub);
    // The row held "2" in quotes. Comparing the quantity along with the id shows that a need row
    // sheds its quotes just as a header row does.
    EXPECT_THAT(Ids(boards->machineList), ElementsAre("LP1 x2"));
    EXPECT_THAT(Ids(boards->manList), ElementsAre("Worker0 x2", "Engineer0 x1"));
    EXPECT_TRUE(boards->visible);
    // Contains is asked about the object itself, so the shared item register must hold the very
    // product that the repository hands out and not a second one with the same id.
    EXPECT_TRUE(AllItemsRepository::Instance().Contains(boards.get()));

    const auto beams = Product("2");
    EXPECT_EQ(beams->num, 2);
    EXPECT_FLOAT_EQ(beams->profitRUB(), 12.5f);
    EXPECT_THAT(Ids(beams->machineList), ElementsAre("KO2 x1", "SG3 x1"));
    EXPECT_THAT(Ids(beams->manList), IsEmpty());

    const auto offer = Product("0");
    EXPECT_EQ(offer->num, 3);
    EXPECT_TRUE(offer->isSpecOffer);
    EXPECT_EQ(offer->currencyType, OrderDescription::CurrencyType::Gold);
    // The gold profit has two readings. The table's 2 comes back unchanged from profitGold_Orig()
    // and as 10 from profitGold(), so code that swaps the two is wrong by a factor of five.
    EXPECT_FLOAT_EQ(offer->profitGold_Orig(), 2.0f);
    EXPECT_EQ(offer->profitGold(), 10);
    // The special offer has a single machine row, RP6, and that machine is the one the offer is
    // described by.
    EXPECT_EQ(offer->SpecOfferMachineDescription()->ItemId(), "RP6");
    // Heavy beams is the last header of the table, so it is what the repository remembers as read
    // last. FindOrder is tested against this same member further down.
    EXPECT_EQ(repository.orderDescriptionLastLoaded, offer);
}

// Boards has a QualityPrice row for level 3 and no other quality row, so the rest of its prices
// and its rouble profits must come from the header's 1000 RUB per 3600 s. Heavy beams covers a
// level whose profit row includes gold.
TEST_F(OrderItemRepositoryTest, QualityValuesTheTableLeavesOutAreDerived) {
    Load(Fixture);
    // 1000 RUB every 3600 s; level 3 has a price of its own.
    const auto boards = Product("1");
    // Level 3 breaks the rising sequence because its 12000 is taken from the table as it stands.
    // The values around it are derived from the hourly 1000: 2000 at level 2 and 10000 at level 4.
    const std::vector<std::int64_t> priceRub{1000, 2000, 12000, 10000, 20000};
    // The table's gold price of 15 for level 3 is read back as 150 here, ten times the figure in
    // the row.
    const std::vector<std::int64_t> priceGold{10, 20, 150, 100, 200};
    // The profits are the base 1000 RUB raised by a share that grows with the level: 1000 * 1.2 =
    // 1200 at level 1, up to 1000 * 2 = 2000 at level 5.
    const std::vector<std::int64_t> profitRub{1200, 1300, 1500, 1700, 2000};
    const std::vector<std::int32_t> researchTime{3600, 7200, 14400, 36000, 180000};
    // Quality levels count from 1 while the lists above count from 0. Each list must hold
    // QUALITY_MAX values, because operator[] does not check its index and a raised maximum would
    // read past the end.
    for (std::int32_t level = 1; level <= OrderDescription::QUALITY_MAX; ++level) {
        SCOPED_TRACE(level);
        const auto index = static_cast<std::size_t>(level - 1);
        EXPECT_EQ(boards->qualityPriceAg(level), priceRub[index]);
        EXPECT_EQ(boards->qualityPriceAu(level), priceGold[index]);
        EXPECT_EQ(boards->qualityProfitAg(level), profitRub[index]);
        EXPECT_EQ(boards->qualityProfitAu(level), 0);
        EXPECT_EQ(boards->qualityResearchTime(level), researchTime[index]);
    }

    // A level that earns gold is priced in gold only, by a day of its held gold profit.
    const auto offer = Product("0");
    // The QualityProfit row of level 2 supplies both values. 15600 is kept as written, and the
    // gold 3 is read back as 15, the same factor of five as in the header's profit.
    EXPECT_EQ(offer->qualityProfitAg(2), 15600);
    EXPECT_EQ(offer->qualityProfitAu(2), 15);
    EXPECT_EQ(offer->qualityPriceAg(2), 0);
    EXPECT_EQ(offer->qualityPriceAu_Orig(2), 810);  // 3 / 3200 s * 86400 * 10
    // Level 1 of the same product has no row of its own and no gold profit, so it is priced in
    // roubles again: 12000 / 3200 * 3600 = 13500.
    EXPECT_EQ(offer->qualityPriceAg(1), 13500);     // 12000 RUB every 3200 s, one hour of it
    EXPECT_EQ(offer->qualityPriceAu_Orig(1), 13);
}

// The first two cases name an item that does not exist, and the other three give a quantity that
// is refused: 0, -1 and 100. In each case the product stays in the catalogue but is not shown.
TEST_F(OrderItemRepositoryTest, ABadNeedRowHidesItsProductAndTheReadGoesOn) {
    struct Case {
        std::string_view row;
        std::string_view logged;
    };
    const std::vector<Case> cases{
        {"Line;Machine;XX9;1;1;;", "Item XX9 was not found"},
        {"Line;Worker;7;1;1;;", "Worker7"},
        {"Line;Machine;LP1;0;1;;", "needs 0 x LP1"},
        {"Line;Engineer;0;-1;1;;", "needs -1 x Engineer0"},
        {"Line;Machine;LP1;100;1;;", "needs 100 x LP1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // The log outlives a single pass of the loop. Without clearing it, a message from an
        // earlier case could satisfy the check of a later one.
        log.entries.clear();
        // The bad row stands between its header and a good need row, with another product after
        // them. This shows that neither the rest of the product nor the rest of the table is lost.
        Load("Header;Boards;;;1;1;LBLP0001;2;1000;0;3600;500;5;0;0\n" + std::string(c.row) +
             "\nLine;Machine;KO2;1;1;;\nHeader;Beams;;;2;1;LBLP0002;3;12.5;0;600;900;9;0;0\n");
        const auto boards = Product("1");
        ASSERT_NE(boards, nullptr);
        EXPECT_FALSE(boards->visible);
        // Level 10 is far above the product's own level 1, so the level cannot be the reason why
        // it is hidden.
        EXPECT_FALSE(boards->IsVisible({.playerLvl = 10}));
        // The refused need is dropped, not stored with its bad quantity, and the KO2 row after it
        // is still added to the same product.
        EXPECT_THAT(Ids(boards->machineList), ElementsAre("KO2 x1"));
        EXPECT_NE(Product("2"), nullptr);
        EXPECT_TRUE(log.Contains(c.logged));
    }
}

// These faults are graver than a bad need: the read stops at the row. A valid product follows each
// fault, and its absence shows that reading did not go on.
TEST_F(OrderItemRepositoryTest, ARowThatCannotBeReadEndsTheTableAndTheRowsBeforeItStay) {
    constexpr std::string_view Before = "Header;Boards;;;1;1;LBLP0001;2;1000;0;3600;500;5;0;0\nLine;Machine;LP1;1;1;;\n";
    constexpr std::string_view After = "\nHeader;Beams;;;2;1;LBLP0002;3;12;0;600;900;9;0;0\n";
    // Each entry is a single row without a line break at its end, because the text after it begins
    // with one. The break keeps the fault on a line of its own.
    const std::vector<std::string_view> faults{
        "Header;Lost;;;3;1;LBLP0003;1;1,5;0;60;1;1;0;0",       // a comma decimal
        "Header;Lost;;;3;1;LBLP0003;1;15;0;60;1;1;0",           // 14 fields
        "Header;Lost;;;3;1;LBLP0003;1;15;0;0;1;1;0;0",          // no production time
        "Header;Lost;;;3;1;LBLP0003;1;15;0;-60;1;1;0;0",
        "Header;Lost;;;3;1;LBLP0003;1;15;0;60;1;1;0;3",         // no such currency
        "Header;Lost;;;3;1;LBLP0003;1;-15;0;60;1;1;0;0",        // a loss
        "Header;Lost;;;1;1;LBLP0003;1;15;0;60;1;1;0;0",         // product 1 again
        "Line;Machine;LP1;1",                                   // a need row without its product
        "Line;QualityPrice;1;;1;100",                           // a quality row without its gold value
        "Line;QualityPrice;1;;1;100;-2",
        "Line;Machine;LP1;2;1;;",                               // LP1 a second time
        "Line;Worker;x;1;1;;",
    };
    for (const std::string_view fault : faults) {
        SCOPED_TRACE(fault);
        log.entries.clear();
        // The item register is shared between loads. Emptying it makes the search for OrderId_3
        // below speak of this fault alone.
        AllItemsRepository::ResetStatics();
        const OrderItemRepository& repository = Load(std::string(Before) + std::string(fault) + std::string(After));
        EXPECT_THAT(Numbers(repository.GetProductList(Filter::All)), ElementsAre("1"));
        EXPECT_TRUE(log.Contains("line 4:"));
        // Nothing of a refused header stays behind, and the products read still get their quality values.
        EXPECT_EQ(AllItemsRepository::Instance().Find("OrderId_3", false), nullptr);
        // Product 1 earns 1000 RUB per 3600 s, so its level 1 price is 1000. Finding it here means
        // the derivation runs even when the read was cut short.
        EXPECT_EQ(Product("1")->qualityPriceAg(1), 1000);
    }
}

// The mildest kind of fault: the row is logged and passed over, the read goes on and the product
// is still shown. Levels 6 and 0 are the nearest values outside 1..5 on either side.
TEST_F(OrderItemRepositoryTest, RowsOfUnknownKindOrProductAreSkipped) {
    const OrderItemRepository& repository = Load(
        "Header;Boards;;;1;1;LBLP0001;2;1000;0;3600;500;5;0;0\n"
        "Footer;1\n"
        "Line;Shelf;LP1;1;1;;\n"
        "Line;Machine;LP1;1;9;;\n"
        "Line;QualityPrice;6;;1;1;1\n"
        "Line;QualityProfit;0;;1;1;1\n"
        "Line;Machine;LP1;1;1;;\n");
    EXPECT_TRUE(log.Contains("Unknown fileLineType OrderItemRepository Footer"));
    EXPECT_TRUE(log.Contains("Unknown orderLineType OrderItemRepository Shelf"));
    EXPECT_TRUE(log.Contains("Item OrderId_9 was not found"));
    EXPECT_TRUE(log.Contains("quality level 6 is not 1..5"));
    EXPECT_TRUE(log.Contains("quality level 0 is not 1..5"));
    const auto boards = Product("1");
    // A need row for the unknown product 9 must not be charged to product 1, although its header
    // is the last one read. A bad need of its own would have hidden it.
    EXPECT_TRUE(boards->visible);
    EXPECT_THAT(Ids(boards->machineList), ElementsAre("LP1 x1"));
    // The prices of 1 in the refused quality rows reached no level: level 1 still has its derived
    // price of 1000.
    EXPECT_EQ(boards->qualityPriceAg(1), 1000);
    EXPECT_EQ(repository.itemList.size(), 1u);
}

// A download replaces the whole catalogue instead of merging into it. Products that it does not
// name disappear, and an id that it does name gets a new object.
TEST_F(OrderItemRepositoryTest, AWholeDownloadReplacesTheProductsUnderTheirIds) {
    OrderItemRepository& repository = Load(Fixture);
    // Holding the old product keeps its memory in use, so the new one cannot be given the same
    // address and the comparison of the two pointers means something.
    const auto oldBoards = Product("1");
    // The counter is static and may already have moved, so the test compares with its value at
    // this point and not with a fixed number.
    const std::int32_t changes = ItemRepository::ReposChangeCounter();
    Download("Header;Boards;;;1;1;LBLP0001;2;2000;0;3600;500;5;0;0\nLine;Machine;KO2;1;1;;\n");

    repository.ReloadFromDownloadedFile();
    const auto boards = Product("1");
    ASSERT_NE(boards, nullptr);
    EXPECT_NE(boards, oldBoards);
    EXPECT_FLOAT_EQ(boards->profitRUB(), 2000.0f);
    // The quality values are worked out again for the new products: 2000 RUB per 3600 s gives 2000
    // at level 1, where the old product had 1000.
    EXPECT_EQ(boards->qualityPriceAg(1), 2000);
    EXPECT_THAT(Numbers(repository.GetProductList(Filter::All)), ElementsAre("1"));
    AllItemsRepository& all = AllItemsRepository::Instance();
    EXPECT_EQ(all.Find("OrderId_1", false), boards);
    EXPECT_EQ(all.Find("OrderId_0", false), nullptr);
    // The id is still registered, but to the new object. The register must drop the old one, or a
    // search could return a product that the catalogue no longer holds.
    EXPECT_FALSE(all.Contains(oldBoards.get()));
    // The counter moves once for the whole reload, not once for each product removed or added.
    EXPECT_EQ(ItemRepository::ReposChangeCounter(), changes + 1);
    EXPECT_EQ(Message(), OrderItemRepository::RELOADED_MESSAGE);
}

// A reload is stricter than a first load. There the rows before a fault are kept, but here a fault
// in the second row also discards the good first one, and the old catalogue stays whole.
TEST_F(OrderItemRepositoryTest, ABrokenOrMissingDownloadLeavesTheProductsAsTheyWere) {
    OrderItemRepository& repository = Load(Fixture);
    // The copy holds the same pointers, so the comparison below asks for the very same objects in
    // the same order and not just for equal contents.
    const std::vector<std::shared_ptr<ItemDescription>> before = repository.itemList;
    const std::int32_t changes = ItemRepository::ReposChangeCounter();

    repository.ReloadFromDownloadedFile();  // nothing downloaded yet
    Download("Header;Boards;;;1;1;LBLP0001;2;2000;0;3600;500;5;0;0\nHeader;Lost;;;3;1;LBLP0003;1;1,5;0;60;1;1;0;0\n");
    repository.ReloadFromDownloadedFile();

    EXPECT_EQ(repository.itemList, before);
    AllItemsRepository& all = AllItemsRepository::Instance();
    for (const auto& product : before) EXPECT_EQ(all.Find(product->ItemId(), false), product);
    // The size of the register is checked as well, since the search by old ids would not notice an
    // extra entry left behind by the refused download.
    EXPECT_EQ(all.itemList.size(), MachineItemRepository::MODEL_COUNT + 12 + before.size());
    // A refused reload must look as if nothing happened: no change is counted and no message is
    // shown.
    EXPECT_EQ(ItemRepository::ReposChangeCounter(), changes);
    EXPECT_FALSE(dialog->IsActive());
}

TEST_F(OrderItemRepositoryTest, AFinishedDownloadReloadsTheCatalogue) {
    Load(Fixture);
    Download("Header;Crates;;;7;1;LBLP0007;1;40;0;120;100;1;0;0\nLine;Machine;LP1;1;7;;\n");
    auto& downloads = engine::GameObject::Create("downloads").AddComponent<InternetDownloadManager>();
    // The test does not call the repository's reload itself. The download manager's signal must
    // lead to it, after which product 7 has replaced the three of the fixture.
    downloads.onOrderFileDownloaded();
    EXPECT_THAT(Numbers(OrderItemRepository::Instance()->GetProductList(Filter::All)), ElementsAre("7"));
}

TEST_F(OrderItemRepositoryTest, FiltersKeepTableOrderAndMakeNewLists) {
    const OrderItemRepository& repository = Load(Fixture);
    EXPECT_THAT(Numbers(repository.GetProductList(Filter::Normal)), ElementsAre("1", "2"));
    EXPECT_THAT(Numbers(repository.GetProductList(Filter::SpecOffer)), ElementsAre("0"));
    OrderItemRepository::OrderList all = repository.GetProductList(Filter::All);
    // Shortening the returned list must not shorten the catalogue, so callers may change the list
    // they are given.
    all.pop_back();
    EXPECT_EQ(repository.itemList.size(), 3u);

    // Products open at the player's level; the special offer neither offered nor owned stays out of the first.
    const std::vector<std::pair<std::int32_t, std::vector<std::string>>> byLevel{
        {1, {"1"}}, {2, {"1"}}, {3, {"1", "2"}}};
    // The special offer opens at level 2, yet it is missing from the lists for levels 2 and 3. Its
    // level alone does not let it in.
    for (const auto& [lvl, numbers] : byLevel) {
        SCOPED_TRACE(lvl);
        wallet.SetLvl(lvl);
        EXPECT_EQ(Numbers(repository.GetOrders4Lvl()), numbers);
    }
    // The player is still at level 3 from the last pass of the loop, so the three products are
    // open. At level 2 Beams, which needs level 3, drops out and the offer stays.
    EXPECT_THAT(Numbers(repository.GetOrders4LvlAll()), ElementsAre("1", "2", "0"));
    wallet.SetLvl(2);
    EXPECT_THAT(Numbers(repository.GetOrders4LvlAll()), ElementsAre("1", "0"));
}

// The special offer is open from level 1 and the normal product from level 3. At level 2 the offer
// is thus the one open product, and it must not count.
TEST_F(OrderItemRepositoryTest, SomeNormalProductAtThePlayersLevelMakesProductsAvailable) {
    EXPECT_FALSE(OrderItemRepository::CheckAvailableProducts());  // no catalogue
    Load("Header;Offer;;;0;1;LBLP0000;6;12000;2;3200;40000;400;1;1\n"
         "Header;Beams;;;2;3;LBLP0002;3;12.5;0;600;900;9;0;0\n");
    wallet.SetLvl(2);
    EXPECT_FALSE(OrderItemRepository::CheckAvailableProducts());
    wallet.SetLvl(3);
    EXPECT_TRUE(OrderItemRepository::CheckAvailableProducts());
}

TEST_F(OrderItemRepositoryTest, TheQualityLevelsLeftCountNormalProductsUpToTheLimit) {
    const OrderItemRepository& repository = Load(Fixture);
    // Nothing is researched yet: five levels per normal product, the special offer left out.
    EXPECT_EQ(repository.CountQualityLvlLeftTotal(0), 10);
    // The limit is tested between products, so a product is counted whole. Limits 1 and 5 are met
    // by the first product's five levels; limit 6 is not, so the second is added and the result is
    // 10. Zero sets no limit.
    EXPECT_EQ(repository.CountQualityLvlLeftTotal(1), 5);
    EXPECT_EQ(repository.CountQualityLvlLeftTotal(5), 5);
    EXPECT_EQ(repository.CountQualityLvlLeftTotal(6), 10);
}

TEST_F(OrderItemRepositoryTest, FindOrderTriesTheLastProductReadFirst) {
    const OrderItemRepository& repository = Load(Fixture);
    EXPECT_EQ(repository.FindOrder("OrderId_0", true), repository.orderDescriptionLastLoaded);
    EXPECT_EQ(repository.FindOrder("OrderId_2", true)->OrderIdOrig, "2");
    EXPECT_EQ(repository.FindOrder("OrderId_5", false), nullptr);
    // The second argument decides whether a miss is logged. The silent search has to come first,
    // because the next one writes the very message that must be absent here.
    EXPECT_FALSE(log.Contains("OrderId_5"));
    EXPECT_EQ(repository.FindOrder("OrderId_5", true), nullptr);
    EXPECT_TRUE(log.Contains("Item OrderId_5 was not found"));
}

}  // namespace
}  // namespace economy::testing
