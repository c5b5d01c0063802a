// The single warehouse cell tiles no list makes: a machine cell's sale and its way back to the floor, and what a
// material cell shows with the slider its sale asks through.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "core/lang/LangManager.h"
#include "engine/form/Form.h"
#include "factory/MachineStoreCellState.h"
#include "factory/MaterialDescription.h"
#include "factory/MaterialManager.h"
#include "factory/MaterialStoreCellState.h"
#include "tests/windows/GameWindowsFixture.h"
#include "ui/InfoActionDialogController.h"
#include "ui/WindowBottomDialogController.h"
#include "windows/tiles/WindowTileIniterStoreMachine.h"
#include "windows/tiles/WindowTileIniterStoreMaterial.h"

namespace windows::testing {
namespace {

namespace form = engine::form;
using Type = WindowDefaultController::DefaultWindowType;

// Tiles here are put together by hand from form parts, outside any list, so each test decides
// which parts, cell and window a tile gets.
class StoreCellTilesTest : public GameWindowsFixture {
protected:
    StoreCellTilesTest() { wallet().SetLvl(5); }

    // Builds a machine tile the way a list would: parts first, then the cell and window, then
    // Init, which reads them all. Without a window the tile stands on its own; with one it becomes
    // a child of that window and can close it.
    WindowTileIniterStoreMachine& MachineTile(const std::shared_ptr<MachineStoreCellState>& cell,
                                              WindowController* window = nullptr) {
        const form::Form& parts = TileParts({form::Label("").Id("description"),
                                             form::Picture({}, 1.0f).Id("icon").Size(80, 80),
                                             form::Button("sell", "buttonRed").Id("sell").Size(200, 48),
                                             form::Button("to", "buttonBlue").Id("toWorkshop").Size(200, 48)},
                                            400, window ? &window->GetGameObject() : nullptr);
        // The tile is added to the form's own object, and its parts are then found by the ids
        // given above, so an id and its lookup must change together.
        auto& tile = parts.GetGameObject().AddComponent<WindowTileIniterStoreMachine>();
        tile.productDescriptionText = parts.Get<engine::Text>("description");
        tile.productIcon = parts.Get<engine::UiImage>("icon");
        tile.sellButton = parts.Get<engine::UIButton>("sell");
        tile.toWorkshopButton = parts.Get<engine::UIButton>("toWorkshop");
        // As a list fills a tile.
        tile.itemDescription = cell->GetItemDescription();
        tile.sceneObjectState = cell;
        tile.SetWindowController(window);
        // Has to come last, because the first view is drawn from the parts and the cell assigned
        // before it.
        tile.Init();
        Frames();
        return tile;
    }
    // Puts the new cell on the game's store list as well, so the sale and the move to the floor
    // act on a machine the warehouse knows. The empty cell in the first test is left off that
    // list.
    std::shared_ptr<MachineStoreCellState> Stored() {
        auto cell = MachineStoreCellState::Construct(MachineState::ConstructFromMachineDescription(*model, false));
        gameData->machineStoreList.push_back(cell);
        return cell;
    }
    template <class T>
    static bool Shown(const engine::Handle<T>& part) {
        // An unassigned handle counts as not shown, and so does a part under a hidden parent.
        return part && part->GetGameObject().ActiveInHierarchy();
    }
};

TEST_F(StoreCellTilesTest, AStoredMachineShowsItsModelAndButtonsAnEmptyCellItsTextAlone) {
    const auto& stored = MachineTile(Stored());
    EXPECT_EQ(stored.productDescriptionText->GetText(), model->TileTxt());
    EXPECT_EQ(stored.productIcon->Sprite(), model->IconSprite());
    EXPECT_TRUE(Shown(stored.productIcon) && Shown(stored.sellButton) && Shown(stored.toWorkshopButton));

    const auto& empty = MachineTile(MachineStoreCellState::Construct(MachineState::ConstructNone()));
    // Joined with "or" under EXPECT_FALSE, so a single visible part fails the test; all three have
    // to be hidden.
    EXPECT_FALSE(Shown(empty.productIcon) || Shown(empty.sellButton) || Shown(empty.toWorkshopButton));
}

TEST_F(StoreCellTilesTest, SellAsksWithThePriceAndYesSellsAndRedrawsTheTile) {
    const auto cell = Stored();
    wallet().SetMoneyRUB(1000);
    // Read before the sale, since the cell is blank afterwards and no longer has this machine to
    // price.
    const double price = cell->machineState->CalcSellPrice();
    auto& tile = MachineTile(cell);
    ASSERT_TRUE(probe->Tap(tile.sellButton->GetGameObject()));
    Frames();
    ASSERT_TRUE(dialog->IsActive());
    EXPECT_NE(dialog->messageText->GetText().find(Singleton::Double2StrInt(price, true)), std::string::npos);
    EXPECT_DOUBLE_EQ(wallet().MoneyRUB(), 1000.0) << "nothing before Yes";
    // The left button is Yes. The money and the cell may change only after this tap.
    probe->Tap(dialog->leftButton->GetGameObject());
    Frames();
    EXPECT_DOUBLE_EQ(wallet().MoneyRUB(), 1000.0 + price);
    EXPECT_TRUE(cell->IsBlank());
    // The test never calls Init again, so the sale itself must have redrawn the tile.
    EXPECT_FALSE(Shown(tile.sellButton) || Shown(tile.toWorkshopButton) || Shown(tile.productIcon));
}

TEST_F(StoreCellTilesTest, ToWorkshopClosesTheWindowAndHandsTheMachineToTheFloorToBePlaced) {
    const auto cell = Stored();
    // Keeps hold of the machine's record, because the cell lets go of it on the move. The floor
    // list is later searched for this same pointer, which shows that the machine was moved and not
    // copied.
    const auto record = cell->machineState;
    hub->ShowDefaultWindow(static_cast<int>(Type::Store), 0);
    Frames();
    // The tile is given the open store window, as its button has to close that window to clear the
    // view of the floor.
    auto& tile = MachineTile(cell, hub->windowControllerStore.Get());
    ASSERT_TRUE(probe->Tap(tile.toWorkshopButton->GetGameObject()));
    Frames();
    EXPECT_FALSE(hub->windowControllerStore->IsActive());
    ASSERT_TRUE(bottom->IsActive()) << "the placing strip";
    // The machine is not settled by the first tap; the strip's "ok" confirms the place.
    probe->Tap(bottom->GetComponent<form::Form>()->GetObject("ok"));
    Frames();
    EXPECT_TRUE(cell->IsBlank());
    EXPECT_NE(std::ranges::find(shown->machinesInsideList, record), shown->machinesInsideList.end());
    tile.Init();
    EXPECT_FALSE(Shown(tile.toWorkshopButton));
}

TEST_F(StoreCellTilesTest, AMaterialCellShowsItsQuantityOfEightAndItsSaleAsksForHowMany) {
    const form::Form& parts =
        TileParts({form::Label("").Id("description"), form::Picture({}, 1.0f).Id("icon").Size(80, 80),
                   form::Label("").Id("qty"), form::Button("sell", "buttonRed").Id("sell").Size(200, 48)},
                  400);
    auto& tile = parts.GetGameObject().AddComponent<WindowTileIniterStoreMaterial>();
    tile.productIcon = parts.Get<engine::UiImage>("icon");
    tile.qtyText = parts.Get<engine::Text>("qty");
    tile.sellButton = parts.Get<engine::UIButton>("sell");
    tile.itemDescription = model;
    // InitView takes the cell's state as plain values, blank flag and quantity, so both looks can
    // be checked without a stored material.
    tile.InitView(WindowTileIniterStoreMaterial::Cell{false, 5.0f});
    EXPECT_TRUE(Shown(tile.productIcon) && Shown(tile.qtyText));
    EXPECT_EQ(tile.qtyText->GetText(), "5/8");
    EXPECT_TRUE(Shown(tile.sellButton));
    tile.InitView(WindowTileIniterStoreMaterial::Cell{true, 0.0f});
    EXPECT_FALSE(Shown(tile.productIcon) || Shown(tile.qtyText) || Shown(tile.sellButton));
    // The caption keeps a fraction, unlike the sale's slider, which works in whole units.
    EXPECT_EQ(WindowTileIniterStoreMaterial::QtyText(2.5f), "2.5/8");

    // The limit is rounded down: 5.7 gives a slider from 0 to 5, as rounding up would offer a unit
    // the cell does not hold.
    const InfoActionDialogController::Request sale = WindowTileIniterStoreMaterial::SellRequest(5.7f);
    EXPECT_TRUE(sale.showSlider);
    EXPECT_EQ(sale.sliderMinValue, 0);
    EXPECT_EQ(sale.sliderMaxValue, 5);
    EXPECT_EQ(sale.sliderValue, 5) << "all of it to start with";
    EXPECT_TRUE(sale.message.empty());
    EXPECT_EQ(sale.title, LangManager::Translate("LBLY0633"));
    EXPECT_EQ(sale.leftButtonColor, "#3E99F1FF");
    EXPECT_EQ(sale.rightButtonColor, "#F14444FF");
    // SellRequest is static and is handed only a quantity, so it knows no cell to sell from and
    // its request comes without a slider action.
    EXPECT_FALSE(sale.sliderAction);
    EXPECT_FALSE(sale.showMoneyPanel);
}

// The tile reads its cell and sells from it: all five units at half price, the cell then empty.
TEST_F(StoreCellTilesTest, AMaterialCellSoldFromItsTileIsPaidAndEmptied) {
    const auto steel = ItemDescription::Create<MaterialDescription>(MaterialDescription::MaterialType::SteelRod);
    steel->SetPriceRUB(5000.0f);
    // The cell is made from the material type and not from the description above, so the price set
    // there reaches the sale through the type.
    const auto cell = MaterialStoreCellState::Construct(MaterialDescription::MaterialType::SteelRod);
    cell->qty = 5.0f;
    const form::Form& parts = TileParts(
        {form::Label("").Id("qty"), form::Button("sell", "buttonRed").Id("sell").Size(200, 48)}, 400);
    // Only the caption and the button are wired here, so Init has to cope with a tile that has no
    // icon.
    auto& tile = parts.GetGameObject().AddComponent<WindowTileIniterStoreMaterial>();
    tile.qtyText = parts.Get<engine::Text>("qty");
    tile.sellButton = parts.Get<engine::UIButton>("sell");
    tile.sceneObjectState = cell;
    tile.Init();
    // A second tile of the same cell elsewhere on screen.
    const form::Form& other = TileParts({form::Label("").Id("qty")}, 400);
    auto& twin = other.GetGameObject().AddComponent<WindowTileIniterStoreMaterial>();
    twin.qtyText = other.Get<engine::Text>("qty");
    // Both tiles hold the same cell pointer. The twin has no button and can change only through
    // what happens to the cell.
    twin.sceneObjectState = cell;
    twin.Init();
    Frames();
    ASSERT_TRUE(Shown(tile.sellButton));
    EXPECT_EQ(tile.qtyText->GetText(), "5/8");
    wallet().SetMoneyRUB(1000);
    ASSERT_TRUE(probe->Tap(tile.sellButton->GetGameObject()));
    Frames();
    ASSERT_TRUE(dialog->IsActive());
    // The slider is left where it starts, at the full quantity, so Yes sells all five units.
    probe->Tap(dialog->leftButton->GetGameObject());
    Frames();
    // At half price this is 5 * 5000 * 0.5 = 12500, which takes the wallet from 1000 to 13500.
    EXPECT_DOUBLE_EQ(wallet().MoneyRUB(), 1000.0 + 5 * 5000.0 * MaterialManager::SELL_PRICE_FACTOR);
    EXPECT_TRUE(cell->IsBlank());
    EXPECT_FALSE(Shown(tile.sellButton)) << "the tile redrawn empty";
    EXPECT_FALSE(Shown(twin.qtyText)) << "every tile of the cell on screen is redrawn";
}

}  // namespace
}  // namespace windows::testing
