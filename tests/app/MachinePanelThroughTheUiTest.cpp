// A machine model's card on the real scenes, played through the UI probe from the main screen: a tap on the LP1's
// picture in the shop shows it with its prices, and its silver button places and buys the machine as the shop
// tile's does; a product's machine need shows the same card with its buy buttons while the orders window offers
// the order. No control showing on the way does nothing.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/utils/Random.h"
#include "economy/OrderItemRepository.h"
#include "engine/object/ObjectFind.h"
#include "engine/text/Text.h"
#include "tests/app/PlayedFactoryFixture.h"
#include "ui/EntityInfoWindowController.h"
#include "windows/ProductUnlockWindowController.h"
#include "windows/WindowOrdersInfoController.h"
#include "windows/tiles/TileViews.h"
#include "windows/tiles/WindowTileIniterOrderInfoItem.h"
#include "windows/tiles/WindowTileIniterProductListCell.h"

namespace joinery::testing {
namespace {

class MachinePanelThroughTheUiTest : public PlayedFactoryFixture {
protected:
    static EntityInfoWindowController& Info() { return *EntityInfoWindowController::Instance(); }
    static std::string Caption(std::string_view id) {
        return Part(Info(), id).GetComponentInChildren<engine::Text>(true)->GetText();
    }
    static bool Showing(std::string_view id) { return Part(Info(), id).ActiveInHierarchy(); }
    static WindowTileIniterProductListCell* CellOf(const OrderDescription& product) {
        for (auto* cell : engine::FindObjectsOfType<WindowTileIniterProductListCell>())
            if (cell->GetOrderDescription().get() == &product && cell->GetGameObject().ActiveInHierarchy()) return cell;
        return nullptr;
    }
};

TEST_F(MachinePanelThroughTheUiTest, TheShopsPictureAndAProductsNeedShowTheModelsCardThatBuysIt) {
    Random::InitState(11);
    ASSERT_NO_FATAL_FAILURE(Start(true));
    EndTutorial();
    const auto lp1 = MachineItemRepository::FindMachine(MachineDescription::TypeOfMachine::LP1);
    ASSERT_TRUE(lp1);

    // The picture of the LP1's shop tile: its card with the tile's silver and gold prices.
    ASSERT_NO_FATAL_FAILURE(OpenMachineShop());
    WindowTileIniterBuyItem* tile = ShopTileOf(*lp1);
    ASSERT_NE(tile, nullptr);
    ASSERT_TRUE(TapChecked(tile->productButton->GetGameObject()));
    ASSERT_TRUE(Info().IsActive());
    ASSERT_TRUE(Showing("machinePanel"));
    EXPECT_EQ(Caption("machineBuyRub"), TileViews::Caption(*tile->buyRUBButton));
    EXPECT_EQ(Caption("machineBuyGold"), TileViews::Caption(*tile->buyGoldButton));
    EXPECT_FALSE(Showing("machineBuyGoldBig"));
    EXPECT_FALSE(Showing("machineLock"));

    // Silver: the windows close for the placing strip; OK places the machine and pays for it.
    const double rub = Wallet().MoneyRUB();
    ASSERT_TRUE(TapChecked(Part(Info(), "machineBuyRub")));
    EXPECT_FALSE(Info().IsActive());
    EXPECT_FALSE(Hub().windowControllerMachineShop->IsActive());
    WindowBottomDialogController& strip = *WindowBottomDialogController::Instance();
    ASSERT_TRUE(strip.IsActive());
    EXPECT_EQ(Wallet().MoneyRUB(), rub) << "nothing is paid before the machine stands";
    ASSERT_TRUE(TapChecked(strip.okButton->GetGameObject()));
    ASSERT_NO_FATAL_FAILURE(CloseLevelWindow());
    EXPECT_EQ(Singleton::Instance().workshopState->machinesInsideList.size(), 1u);
    EXPECT_EQ(Wallet().MoneyRUB(), rub - lp1->priceRUB());

    // The first product, unlocked from its card: its orders window offers it, and its machine need shows the card
    // with buy buttons.
    const auto product = OrderItemRepository::Instance()->FindOrder(OrderItemRepository::Id2OrderId("1"), true);
    ASSERT_TRUE(product);
    ASSERT_TRUE(TapChecked(Hub().productListButton->GetGameObject()));
    WindowTileIniterProductListCell* cell = CellOf(*product);
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(TapChecked(cell->unlockButton->GetGameObject()));
    ProductUnlockWindowController& unlock = *ProductUnlockWindowController::Instance();
    ASSERT_TRUE(unlock.IsActive());
    ASSERT_TRUE(TapChecked(unlock.buyAgButton->GetGameObject()));
    WindowOrdersInfoController& orders = *WindowOrdersInfoController::Instance();
    ASSERT_TRUE(orders.IsActive());
    ASSERT_TRUE(orders.AcceptButtonsIsVisible());
    const WindowTileIniterOrderInfoItem* need = nullptr;
    for (const auto& item : orders.orderInfoItem)
        if (item && item->itemDescription == lp1) need = item.Get();
    ASSERT_NE(need, nullptr) << "the first product needs an LP1";
    ASSERT_TRUE(TapChecked(need->productButton->GetGameObject()));
    ASSERT_TRUE(Info().IsActive());
    EXPECT_TRUE(Showing("machinePanel"));
    EXPECT_TRUE(Showing("machineBuyRub"));
    EXPECT_TRUE(Showing("machineBuyGold"));
    ASSERT_TRUE(TapChecked(Part(Info(), "close")));
    EXPECT_FALSE(Info().IsActive());

    AuditButtons();
    EXPECT_TRUE(UnboundButtons().empty()) << ::testing::PrintToString(UnboundButtons());
}

}  // namespace
}  // namespace joinery::testing
