// A product's need as the orders info window shows it: needed and available counts, engineers counted by service
// slots and by heads, the count's colour, and an empty slot that shows only its lock.
#include <gtest/gtest.h>

#include "core/Singleton.h"
#include "tests/windows/GameWindowsFixture.h"
#include "windows/tiles/WindowTileIniterOrderInfoItem.h"

namespace windows::testing {
namespace {

using Qty = WindowTileIniterOrderInfoItem::QtyStruct;

class OrderInfoItemTest : public GameWindowsFixture {
protected:
    static std::shared_ptr<ManDescription> Entry(ManType type) { return ManDescription::Find(type, 0, true); }
};

TEST_F(OrderInfoItemTest, NeedsAreCountedAgainstWhatIsAtHandAndCappedAtTheNeed) {
    const auto product = NewProduct(7, true);
    for (int i = 0; i < 5; ++i) Machine();
    Staff(ManType::Engineer);
    Staff(ManType::Engineer);
    for (int i = 0; i < 9; ++i) Staff(ManType::Worker);
    const struct {
        std::shared_ptr<ItemDescription> item;
        Qty qty;
        std::string text;
    } cases[] = {
        // Five of the seven machines are free.
        {model, {7, 5, 0, 0}, "5/7"},
        // Nine workers free, seven needed: no more than the need shows.
        {Entry(ManType::Worker), {7, 7, 0, 0}, "7/7"},
        // Two engineers of three slots each: six of seven slots; three heads needed, two at hand; one slot short
        // costs one head.
        {Entry(ManType::Engineer), {7, 6, 3, 2}, "2/3"},
    };
    for (const auto& [item, qty, text] : cases) {
        EXPECT_EQ(WindowTileIniterOrderInfoItem::CalcQty(item.get(), product.get()), qty) << item->ItemId();
        EXPECT_EQ(WindowTileIniterOrderInfoItem::CountText(
                      qty, WindowTileIniterOrderInfoItem::ItemDescriptionIsEngineer(item.get())),
                  text)
            << item->ItemId();
    }
    EXPECT_EQ(WindowTileIniterOrderInfoItem::CalcQty(nullptr, product.get()), Qty{});
    EXPECT_FALSE(WindowTileIniterOrderInfoItem::ItemDescriptionIsEngineer(Entry(ManType::Worker).get()));
    EXPECT_FALSE(WindowTileIniterOrderInfoItem::ItemDescriptionIsEngineer(model.get()));
}

TEST_F(OrderInfoItemTest, EngineerHeadsFollowTheMissingSlotsInThrees) {
    const struct {
        Qty qty;
        const char* text;
    } cases[] = {
        {{9, 9, 3, 3}, "3/3"}, {{9, 8, 3, 3}, "2/3"}, {{9, 6, 3, 2}, "2/3"},
        {{9, 5, 3, 2}, "1/3"}, {{9, 0, 3, 0}, "0/3"},
    };
    for (const auto& [qty, text] : cases)
        EXPECT_EQ(WindowTileIniterOrderInfoItem::CountText(qty, true), text) << qty.availableQty;
}

TEST_F(OrderInfoItemTest, TheWindowsTilesShowCountsInTheirColourAndEmptySlotsOnlyTheirLock) {
    ASSERT_NE(orders, nullptr);
    const auto product = NewProduct(2, false);
    for (int i = 0; i < 5; ++i) Machine();
    Unlock(*product);
    orders->ShowOrderInfoWindowAll(product, true);
    Frames();

    const WindowTileIniterOrderInfoItem& first = *orders->orderInfoItem[0];
    EXPECT_EQ(first.itemDescription, model);
    EXPECT_EQ(first.itemCountText->GetText(), "2/2");
    EXPECT_EQ(first.itemCountText->Color(),
              Singleton::ParseHexStringColor(WindowTileIniterOrderInfoItem::TEXT_VALID_COLOR));
    EXPECT_FALSE(first.lockIcon->ActiveSelf());
    EXPECT_FALSE(first.researchIcon->GetGameObject().ActiveSelf()) << "every machine model counts as researched";
    EXPECT_TRUE(first.productButton->GetGameObject().ActiveSelf()) << "a tap shows the model's card";

    const WindowTileIniterOrderInfoItem& empty = *orders->orderInfoItem[1];
    EXPECT_FALSE(empty.itemDescription);
    EXPECT_TRUE(empty.lockIcon->ActiveSelf());
    EXPECT_FALSE(empty.productButton->GetGameObject().ActiveSelf()) << "an empty slot has nothing to show";
    EXPECT_FALSE(empty.itemCountText->GetGameObject().ActiveSelf());
    EXPECT_FALSE(empty.productIcon->GetGameObject().ActiveSelf());
    EXPECT_FALSE(log.Contains("itemDescription")) << "an empty slot is expected, not reported";
}

}  // namespace
}  // namespace windows::testing
