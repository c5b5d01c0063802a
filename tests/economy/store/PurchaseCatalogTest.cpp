// Our purchase catalogue: what ships, and what a damaged file loses.
#include "economy/store/PurchaseCatalog.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/GameTest.h"
#include "windows/store/StoreWindows.h"

namespace economy::testing {
namespace {

// Loads the shipped catalogue and checks its make-up, then parses small catalogues built as text
// to see what is dropped. A bad entry costs only itself, a document of the wrong shape gives an
// empty catalogue, and a list that is too long is cut to the limit.
class PurchaseCatalogTest : public joinery::testing::GameTest {};

// Gives the list's contents without brackets, which the caller adds. Each payout is well formed,
// so only their number can get the entry refused.
std::string NinePayouts() {
    std::string payouts;
    for (int n = 0; n < 9; ++n) payouts += std::string(n ? "," : "") + R"({"type": "Currency", "quantity": 1})";
    return payouts;
}

TEST_F(PurchaseCatalogTest, TheShippedCatalogueSellsAFewPacksOfEachCurrencyAndOnePromotion) {
    const PurchaseCatalog catalog = PurchaseCatalog::LoadDefault();
    int promotions = 0;
    for (const CatalogProduct& product : catalog.Products())
        if (product.definition.id.find("promotion") != std::string::npos) ++promotions;
    EXPECT_EQ(promotions, 1);
    // Each row holds the packs of one currency, and a currency needs at least two packs.
    const auto rows = StoreWindows::PackRows();
    ASSERT_EQ(rows.size(), 3u) << "silver, gold and rubies";
    for (const auto& row : rows) EXPECT_GE(row.size(), 2u);
    EXPECT_FALSE(log.Contains("left out"));
}

TEST_F(PurchaseCatalogTest, AnEntryThatBreaksABoundIsLeftOutAndTheRestStay) {
    // Placed after the bad entry in every case, so finding it proves that parsing went on past the
    // failure.
    const std::string good = R"({"id": "good", "type": "Consumable", "payouts": [{"type": "Currency", "subtype": "Au",
                                  "quantity": 5}]})";
    const struct {
        const char* what;
        std::string entry;
    } cases[] = {
        {"no id", R"({"type": "Consumable"})"},
        {"an empty id", R"({"id": "", "type": "Consumable"})"},
        {"an id too long", R"({"id": ")" + std::string(257, 'x') + R"(", "type": "Consumable"})"},
        {"an unknown type", R"({"id": "x", "type": "Gift"})"},
        {"payouts not a list", R"({"id": "x", "type": "Consumable", "payouts": 3})"},
        {"too many payouts", R"({"id": "x", "type": "Consumable", "payouts": [)" + NinePayouts() + "]}"},
        {"a quantity of text", R"({"id": "x", "type": "Consumable", "payouts": [{"type": "Currency",
                                   "quantity": "5"}]})"},
        {"not an object", R"("x")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const PurchaseCatalog catalog = PurchaseCatalog::Parse(R"({"products": [)" + c.entry + "," + good + "]}", "test");
        // The count catches entries that have no usable id, which the lookup of "x" further down
        // could not notice.
        ASSERT_EQ(catalog.Products().size(), 1u);
        ASSERT_NE(catalog.Find("good"), nullptr);
        EXPECT_EQ(catalog.Find("good")->payouts.front().quantity, 5.0);
        EXPECT_EQ(catalog.Find("x"), nullptr);
    }
    // Text that is not JSON, a list at the top, products that are not a list and no products at
    // all each end in an empty catalogue.
    for (const std::string text : {"not json", "[]", R"({"products": {}})", "{}"})
        EXPECT_TRUE(PurchaseCatalog::Parse(text, "test").Products().empty()) << text;

    std::string many = R"({"products": [)";
    // The std::string around the second piece lets + join it to the comma, since two plain
    // character pointers cannot be added. All seventy entries are valid, so only the cap shortens
    // the list.
    for (int n = 0; n < 70; ++n) many += (n ? "," : "") + std::string(R"({"id": "p)") + std::to_string(n) +
                                         R"(", "type": "Consumable"})";
    EXPECT_EQ(PurchaseCatalog::Parse(many + "]}", "test").Products().size(), PurchaseCatalog::MAX_PRODUCTS);
}

}  // namespace
}  // namespace economy::testing
