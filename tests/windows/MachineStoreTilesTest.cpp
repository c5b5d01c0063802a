// The warehouse tab of the Store window: its rows of four cells, buying cells with the list following at once,
// selling a stored machine (its waiting profit collected first) and putting one back on the floor.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/lang/LangManager.h"
#include "engine/object/ObjectFind.h"
#include "factory/EnlargerDescription.h"
#include "factory/MachineStoreCellState.h"
#include "factory/ProductStoreDataManager.h"
#include "tests/windows/GameWindowsFixture.h"
#include "ui/InfoActionDialogController.h"
#include "ui/WindowBottomDialogController.h"
#include "windows/tiles/WindowTileIniterMachineStoreList.h"

namespace windows::testing {
namespace {

using Type = WindowDefaultController::DefaultWindowType;
using Cell = WindowTileIniterMachineStoreListCell;

// Each test puts its own cells in the game data's store list before opening the warehouse tab,
// then works the shown tiles and compares the list, the wallet and the rows. The buy cell is a
// tile of its own and not an entry of the list, so a list of n cells is drawn as n + 1 tiles in
// rows of four. Buying and selling go through the shared dialog, answered by Confirm; putting a
// machine back goes through the placing strip at the bottom.
class MachineStoreTilesTest : public GameWindowsFixture {
protected:
    MachineStoreTilesTest() { wallet().SetLvl(5); }

    // Each call makes a new machine record of the same model in a cell of its own, so two stored
    // cells do not share state.
    std::shared_ptr<MachineStoreCellState> Stored() {
        auto machine = MachineState::ConstructFromMachineDescription(*model, false);
        return MachineStoreCellState::Construct(machine);
    }
    void OpenWarehouse() {
        hub->ShowDefaultWindow(static_cast<int>(Type::Store), 1);
        Frames();
    }
    // The shown rows, top to bottom.
    static std::vector<WindowTileIniterMachineStoreList*> Rows() {
        std::vector<WindowTileIniterMachineStoreList*> rows;
        // A row without a line is left out here, which also keeps the sort below from reading a
        // missing line. Sorting by line number makes the result independent of the order in which
        // objects are found.
        for (auto* row : engine::FindObjectsOfType<WindowTileIniterMachineStoreList>())
            if (row->GetGameObject().ActiveInHierarchy() && row->Line()) rows.push_back(row);
        std::ranges::sort(rows, {}, [](const auto* row) { return row->Line()->LineNum(); });
        return rows;
    }
    // Cells are counted from 1 here and from 0 in the row, so n must be 1 to 4. In the first row
    // cell 1 is the buy cell, and the list's own cells start at 2.
    static Cell& CellOf(WindowTileIniterMachineStoreList& row, int n) { return *row.cell[n - 1].Get(); }
    static bool Shown(const engine::GameObject* object) { return object && object->ActiveInHierarchy(); }
    template <class T>
    static bool Shown(const engine::Handle<T>& part) {
        return part && part->GetGameObject().ActiveInHierarchy();
    }
    // The left button is the one that agrees. Without a dialog the helper ends before the tap, and
    // the caller's own checks then show that nothing was done.
    void Confirm() {
        ASSERT_TRUE(dialog->IsActive());
        probe->Tap(dialog->leftButton->GetGameObject());
        Frames();
    }
};

TEST_F(MachineStoreTilesTest, TheFirstRowStartsWithTheBuyCellThenStoredAndEmptyCells) {
    // The empty cell is put first in the list on purpose, so that the order of the tiles shows the
    // sorting.
    gameData->machineStoreList = {EnlargerDescriptionMachine::EmptyStoreCellState(), Stored()};
    OpenWarehouse();
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    WindowTileIniterMachineStoreList& row = *rows[0];
    EXPECT_EQ(WindowTileIniterMachineStoreList::LastLine(), &row);

    Cell& buy = CellOf(row, 1);
    EXPECT_TRUE(buy.isEnlarger);
    EXPECT_TRUE(Shown(buy.enlargerViewPanel.Get()));
    EXPECT_FALSE(Shown(buy.storeViewPanel.Get()));
    // The list puts the stored model first.
    Cell& stored = CellOf(row, 2);
    EXPECT_TRUE(Shown(stored.storeViewPanel.Get()));
    EXPECT_TRUE(Shown(stored.machineIconImage) && Shown(stored.toWorkshopButton) && Shown(stored.sellMachineButton));
    EXPECT_FALSE(model->IconSprite().empty());
    EXPECT_EQ(stored.machineIconImage->Sprite(), model->IconSprite());
    Cell& empty = CellOf(row, 3);
    // An empty cell uses the same panel as a stored machine, with the picture and both buttons
    // hidden, so the panel alone does not tell the two apart.
    EXPECT_TRUE(Shown(empty.storeViewPanel.Get()));
    EXPECT_FALSE(Shown(empty.machineIconImage) || Shown(empty.toWorkshopButton) || Shown(empty.sellMachineButton));
    EXPECT_FALSE(CellOf(row, 4).GetGameObject().ActiveSelf()) << "a slot without a cell is hidden";
}

TEST_F(MachineStoreTilesTest, BuyingCellsFillsTheBottomRowThenOpensANewOneAndChargesOnce) {
    // Two cells and the buy cell take three places of the first row. Three more make six tiles:
    // one fills the row and two open the next.
    gameData->machineStoreList = {Stored(), EnlargerDescriptionMachine::EmptyStoreCellState()};
    wallet().SetMoneyRUB(30000);
    const std::int32_t experience = wallet().Experience();
    OpenWarehouse();
    probe->Tap(CellOf(*Rows()[0], 1).enlargerViewPanel->GetComponentInChildren<engine::UIButton>()->GetGameObject());
    Frames();
    ASSERT_TRUE(dialog->IsActive());
    // The amount is chosen on the dialog's slider, and the price text must follow it before the
    // answer is given.
    dialog->slider->SetValue(3);
    Frames(2);
    EXPECT_EQ(dialog->sliderInfoText->GetText(), EnlargerDescriptionMachine::BuildCellPriceInfoStr(3));
    Confirm();

    EXPECT_EQ(gameData->machineStoreList.size(), 5u);
    // The balance was set to just what three cells cost, so zero means one charge for all three
    // and not one for each redraw or row.
    EXPECT_DOUBLE_EQ(wallet().MoneyRUB(), 0.0);
    EXPECT_EQ(wallet().Experience(), experience + 3);
    // The rows are collected again, because the purchase adds one that did not exist when the tab
    // was opened.
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 2u) << "the bought cells show while the tab is open";
    EXPECT_EQ(rows[0]->Line()->CountCell(), 4);
    EXPECT_TRUE(CellOf(*rows[0], 4).GetGameObject().ActiveSelf());
    EXPECT_EQ(rows[1]->Line()->CountCell(), 2);
    EXPECT_TRUE(CellOf(*rows[1], 2).GetGameObject().ActiveSelf());
    EXPECT_FALSE(CellOf(*rows[1], 3).GetGameObject().ActiveSelf());
    EXPECT_EQ(WindowTileIniterMachineStoreList::LastLine(), rows[1]);
}

TEST_F(MachineStoreTilesTest, TooLittleMoneyOffersMoneyAndBuysNothing) {
    gameData->machineStoreList = {EnlargerDescriptionMachine::EmptyStoreCellState()};
    // This is one short of the 30000 that three cells cost.
    wallet().SetMoneyRUB(29999);
    OpenWarehouse();
    // The purchase is called directly, past the slider dialog, so the dialog found open below can
    // be nothing but the offer of money.
    CellOf(*Rows()[0], 1).DoBuyCell(3);
    Frames();
    EXPECT_EQ(gameData->machineStoreList.size(), 1u);
    EXPECT_DOUBLE_EQ(wallet().MoneyRUB(), 29999.0);
    EXPECT_TRUE(dialog->IsActive());
    EXPECT_EQ(dialog->messageText->GetText(), LangManager::Translate(ProductStoreDataManager::NOT_ENOUGH_MONEY_LABEL));
    EXPECT_EQ(Rows()[0]->Line()->CountCell(), 2);
}

TEST_F(MachineStoreTilesTest, SellingAStoredMachineCollectsItsWaitingProfitFirstAndEmptiesItsCellInPlace) {
    auto store = ProductStoreDataManager::Create();
    gameData->productStoreDataManager = store;
    const auto cell = Stored();
    MachineState& machine = *cell->machineState;
    machine.AddProfitMoney(500.0f, Currency::RUB);
    // The goods are entered both on the machine and in the store, as the sale has to take the
    // machine's share out of the store. Equal amounts bring the store to exactly zero.
    machine.AddProductStoreValue(20.0f);
    store->AddProduct(20.0f);
    gameData->machineStoreList = {cell, EnlargerDescriptionMachine::EmptyStoreCellState()};
    wallet().SetMoneyRUB(1000);
    // The price is worked out before the sale, while the cell still holds the machine.
    const double price = machine.CalcSellPrice();
    OpenWarehouse();
    // The same tile is looked at before and after the sale, so the last check shows that it was
    // refreshed in place.
    Cell& view = CellOf(*Rows()[0], 2);
    probe->Tap(view.sellMachineButton->GetGameObject());
    Frames();
    Confirm();

    EXPECT_DOUBLE_EQ(wallet().MoneyRUB(), 1000.0 + 500.0 + price);
    EXPECT_FLOAT_EQ(store->ProductQty(), 0.0f) << "its goods no longer hold the store";
    EXPECT_EQ(gameData->machineStoreList.front(), cell) << "the cell stays where it was";
    EXPECT_TRUE(cell->IsBlank());
    EXPECT_FALSE(Shown(view.sellMachineButton) || Shown(view.machineIconImage));
}

TEST_F(MachineStoreTilesTest, ToWorkshopClosesTheWindowAndOkPlacesTheMachineAndEmptiesItsCell) {
    const auto cell = Stored();
    // The machine is kept apart from its cell here, since placing empties the cell and the test
    // still has to find it on the floor.
    const auto record = cell->machineState;
    gameData->machineStoreList = {cell};
    OpenWarehouse();
    probe->Tap(CellOf(*Rows()[0], 2).toWorkshopButton->GetGameObject());
    Frames();
    EXPECT_FALSE(hub->windowControllerStore->IsActive());
    ASSERT_TRUE(bottom->IsActive()) << "the placing strip";
    EXPECT_FALSE(cell->IsBlank()) << "stored until placed";
    probe->Tap(bottom->GetComponent<engine::form::Form>()->GetObject("ok"));
    Frames();
    EXPECT_TRUE(cell->IsBlank());
    // The search compares pointers, so the floor must hold the very machine that was stored, with
    // its state, and not a new one of the same model.
    EXPECT_NE(std::ranges::find(shown->machinesInsideList, record), shown->machinesInsideList.end());
}

}  // namespace
}  // namespace windows::testing
