// The order tiles no list makes: a running order's bar, its colours and time, and its buttons; a product offer's
// profit, its three availability marks (each tile's, and every tile's at once) and its button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/lang/DurationExtensions.h"
#include "economy/OrderActiveState.h"
#include "economy/OrderManager.h"
#include "engine/form/Form.h"
#include "tests/windows/GameWindowsFixture.h"
#include "ui/InfoActionDialogController.h"
#include "windows/tiles/WindowTileIniterOrderListActive.h"
#include "windows/tiles/WindowTileIniterOrderListAll.h"

namespace windows::testing {
namespace {

namespace form = engine::form;
using Status = OrderActiveState::Status;

// The tiles are put together by hand from form parts, since no window's list creates them. The
// running order's tile is built inside its own test, while the offer's tile comes from OfferTile
// because one test needs two of them.
class OrderListTilesTest : public GameWindowsFixture {
protected:
    OrderListTilesTest() { wallet().SetLvl(5); }

    // Builds the parts, hands them to the tile by their ids, and gives it the product. Init comes
    // last because the tile's fields must be filled before it runs, and the frames then let the
    // tile settle before a test reads it.
    WindowTileIniterOrderListAll& OfferTile(const std::shared_ptr<OrderDescription>& product) {
        const form::Form& parts = TileParts(
            {form::Label("").Id("description"), form::Label("").Id("profit"),
             form::Picture({}, 1.0f).Id("machines").Size(32, 32), form::Picture({}, 1.0f).Id("staff").Size(32, 32),
             form::Picture({}, 1.0f).Id("materials").Size(32, 32),
             form::Button("get", "buttonGreen").Id("get").Size(200, 48),
             form::Button("stop", "buttonRed").Id("stop").Size(200, 48),
             form::Button("white", "buttonBlue").Id("white").Size(200, 48)},
            600);
        auto& tile = parts.GetGameObject().AddComponent<WindowTileIniterOrderListAll>();
        tile.orderDescriptionText = parts.Get<engine::Text>("description");
        tile.profitText = parts.Get<engine::Text>("profit");
        tile.validMachineIcon = parts.Get<engine::UiImage>("machines");
        tile.validEmplIcon = parts.Get<engine::UiImage>("staff");
        tile.validMaterialIcon = parts.Get<engine::UiImage>("materials");
        tile.getOrderButton = parts.Get<engine::UIButton>("get");
        tile.orderToStopListButton = parts.Get<engine::UIButton>("stop");
        tile.orderToWhiteListButton = parts.Get<engine::UIButton>("white");
        // Plain words stand in for sprite names, so a mark can be checked by comparing Sprite()
        // with "valid" or "invalid".
        tile.validIcon = "valid";
        tile.invalidIcon = "invalid";
        tile.itemDescription = product;
        tile.Init();
        Frames();
        return tile;
    }
    // A handle that points to nothing counts as not shown, and so does a button whose parent is
    // hidden.
    static bool Shown(const engine::Handle<engine::UIButton>& part) {
        return part && part->GetGameObject().ActiveInHierarchy();
    }
};

TEST_F(OrderListTilesTest, ARunningOrderShowsItsProgressTurnsRedWhileItStandsAndItsButtonsOpenAndCancel) {
    const auto product = NewProduct(1, false);
    Unlock(*product);
    const auto machine = Machine();
    // The order takes the one machine placed above and belongs to the workshop on show.
    const auto order = SceneObjectState::Create<OrderActiveState>(product->ItemId(), shown->workshopId,
                                                                  std::vector<std::shared_ptr<MachineState>>{machine});
    // The order has to be in the save's list, because the end of the test judges the cancel by
    // that list being empty.
    gameData->orderActiveList.push_back(order);
    const form::Form& parts =
        TileParts({form::Label("").Id("description"), form::Label("").Id("left"),
                   form::Progress(0.0f).Id("bar").Size(300, 20),
               form::Button("info", "buttonBlue").Id("info").Size(200, 48),
               form::Button("cancel", "buttonRed").Id("cancel").Size(200, 48),
               form::Button("fast", "buttonGreen").Id("speedUp").Size(200, 48)},
                  600);
    auto& tile = parts.GetGameObject().AddComponent<WindowTileIniterOrderListActive>();
    tile.orderDescriptionText = parts.Get<engine::Text>("description");
    tile.leftTimeText = parts.Get<engine::Text>("left");
    tile.progressbarImageBlank = parts.Get<engine::UiImage>("bar");
    // The coloured part of the bar is the progress widget's child named "Fill". It is set to the
    // Filled type so that its fill amount stands for the progress.
    tile.progressbarImageFull = parts.GetObject("bar").FindChild("Fill")->GetComponent<engine::UiImage>();
    tile.progressbarImageFull->SetType(engine::UiImage::Type::Filled);
    tile.infoOrderButton = parts.Get<engine::UIButton>("info");
    tile.cancelOrderButton = parts.Get<engine::UIButton>("cancel");
    tile.speedUpOrderButton = parts.Get<engine::UIButton>("speedUp");
    // Four different names let the checks tell the full part from the blank one as well as red
    // from green.
    tile.progressFullGreenSprite = "fullGreen";
    tile.progressFullRedSprite = "fullRed";
    tile.progressBlankGreenSprite = "blankGreen";
    tile.progressBlankRedSprite = "blankRed";
    tile.itemDescription = product;
    tile.sceneObjectState = order;
    tile.Init();
    Frames(2);
    EXPECT_EQ(tile.orderDescriptionText->GetText(), product->description);
    // Progress and time left are compared with what the order itself reports, as both move on with
    // time and fixed numbers would not hold.
    EXPECT_FLOAT_EQ(tile.progressbarImageFull->FillAmount(), order->ProgressPartOfOne());
    EXPECT_EQ(tile.leftTimeText->GetText(), order->TimeLeftStrWithNoDays());
    EXPECT_FALSE(Shown(tile.speedUpOrderButton)) << "a speed-up that does nothing shows no button";

    // Red is tested first and green after it, so the green check proves that the tile changes back
    // and does not merely keep its first look. The tile is not told of the change: it has to
    // notice the new status within the two frames.
    order->SetStatus(Status::WaitEmplSalary, false, false);
    Frames(2);
    EXPECT_EQ(tile.progressbarImageFull->Sprite(), "fullRed");
    EXPECT_EQ(tile.progressbarImageBlank->Sprite(), "blankRed");
    order->SetStatus(Status::Process, false, false);
    Frames(2);
    EXPECT_EQ(tile.progressbarImageFull->Sprite(), "fullGreen");
    EXPECT_EQ(tile.progressbarImageBlank->Sprite(), "blankGreen");

    ASSERT_TRUE(probe->Tap(tile.infoOrderButton->GetGameObject()));
    Frames();
    EXPECT_TRUE(orders->IsActive()) << "the running order's window";
    // The order's window is closed again so that the next tap can reach the tile's cancel button.
    orders->CloseWindow();
    Frames();
    ASSERT_TRUE(probe->Tap(tile.cancelOrderButton->GetGameObject()));
    Frames();
    ASSERT_TRUE(dialog->IsActive()) << "a cancel is asked first";
    // The left button confirms. The order leaves the list only after this tap.
    probe->Tap(dialog->leftButton->GetGameObject());
    Frames();
    EXPECT_TRUE(gameData->orderActiveList.empty());
}

TEST_F(OrderListTilesTest, AProductOfferShowsItsProfitAndMarksWhatIsAtHand) {
    const auto product = NewProduct(1, false);
    // The gold profit is set before the tile is built, so it is already there when Init runs.
    product->SetProfitGold_Orig(3.0f);
    auto& tile = OfferTile(product);
    EXPECT_EQ(tile.orderDescriptionText->GetText(), product->description);
    // The expected text comes from the same builder the tile is measured against; the exact layout
    // of that text is checked in the last test.
    EXPECT_EQ(tile.profitText->GetText(), UIManager::BuildProfitOrderTextMultiColor(*product, "/", false));
    // The product needs one machine and none has been placed yet.
    EXPECT_EQ(tile.validMachineIcon->Sprite(), "invalid") << "no machine stands free";
    EXPECT_EQ(tile.validEmplIcon->Sprite(), "valid") << "it needs no staff";
    EXPECT_EQ(tile.validMaterialIcon->Sprite(), "valid");
    EXPECT_FALSE(Shown(tile.orderToStopListButton) || Shown(tile.orderToWhiteListButton)) << "there is no stop list";

    // A machine comes: every offer tile, shown or not, marks it at once.
    auto& hidden = OfferTile(product);
    // The tile is hidden only after its Init and first frames, so it stands for an offer that was
    // once on show.
    hidden.GetGameObject().SetActive(false);
    Machine();
    // No frame runs between this call and the checks, so the marks must change within the call and
    // not in a later update. That is also what lets the inactive tile be checked.
    WindowTileIniterOrderListAll::UpdateStateAvailableAllActive();
    EXPECT_EQ(tile.validMachineIcon->Sprite(), "valid");
    EXPECT_EQ(hidden.validMachineIcon->Sprite(), "valid");

    // The product is unlocked before its button is tapped, and the tap then opens the orders
    // window.
    Unlock(*product);
    ASSERT_TRUE(probe->Tap(tile.getOrderButton->GetGameObject()));
    Frames();
    EXPECT_TRUE(orders->IsActive());
}

TEST_F(OrderListTilesTest, TheProfitTextShowsGoldOnlyWhenTheProductEarnsIt) {
    const auto product = NewProduct(1, false);
    product->SetProfitRUB(1500.0f);
    // The amount is taken from Profit instead of being written as 1500, so the test holds to the
    // text's layout and not to how the profit is worked out.
    const std::string rub = Singleton::Int2Str(product->Profit(Currency::RUB, nullptr, true), true);
    // Without gold the separator is left out too, so no stray "/" trails the amount.
    EXPECT_EQ(UIManager::BuildProfitOrderTextMultiColor(*product, "/", false), "<color=#98E261FF>" + rub + "</color>");
    product->SetProfitGold_Orig(2.0f);
    const std::string gold = Singleton::Int2Str(product->Profit(Currency::Gold, nullptr, true), true);
    // With the last argument true, each currency's name follows its amount inside the same colour
    // tag, while the separator stands between the two tags uncoloured.
    EXPECT_EQ(UIManager::BuildProfitOrderTextMultiColor(*product, " | ", true),
              "<color=#98E261FF>" + rub + " " + DurationExtensions::ToDescription(Currency::RUB) + "</color> | " +
                  "<color=#FFBA13FF>" + gold + " " + DurationExtensions::ToDescription(Currency::Gold) + "</color>");
}

}  // namespace
}  // namespace windows::testing
