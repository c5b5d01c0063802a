// The machine warehouse: a new game's one empty cell, storing into the first empty cell (which moves to the end),
// refusing when none is empty, taking a machine back out with cancel and confirm, selling from a cell, the rows of
// the warehouse window, the sort, a read cell mended, and the counts over workshops and cells.
#include <gtest/gtest.h>

#include "factory/EnlargerDescription.h"
#include "factory/MachineStoreCellState.h"
#include "factory/MachineStoreLineItemDescription.h"
#include "tests/factory/MachineSceneTest.h"

namespace factory::testing {
namespace {

using Type = MachineDescription::TypeOfMachine;

// Fixture for the list of warehouse cells. A new game already holds one empty cell at the front,
// so every expected size and index below counts it.
class MachineWarehouseTest : public MachineSceneTest {
protected:
    // Returns the saved game's own list by reference, so additions reach the game and later
    // changes are seen.
    std::vector<std::shared_ptr<MachineStoreCellState>>& Cells() { return gameData->machineStoreList; }
    // Puts a filled cell at the end without going through the manager, leaving the empty cell at
    // index 0.
    std::shared_ptr<MachineStoreCellState> StoredCell() {
        auto cell = MachineStoreCellState::Construct(NewMachine());
        Cells().push_back(cell);
        return cell;
    }
};

// An empty cell is not a null one: it still has a record, whose item id is "None". The rfind call
// with position 0 tests that the id starts with the prefix.
TEST_F(MachineWarehouseTest, ANewGameHasOneEmptyCell) {
    ASSERT_EQ(Cells().size(), 1u);
    const auto& cell = *Cells().front();
    EXPECT_TRUE(cell.IsBlank());
    ASSERT_NE(cell.machineState, nullptr);
    EXPECT_EQ(cell.ItemId(), "None");
    EXPECT_EQ(cell.SceneObjectId().rfind(MachineStoreCellState::SCENEOBJECTID_PREFIX, 0), 0u);
}

// Storing hands over the same record, not a copy, and takes the machine off the floor. The refused
// second machine must leave everything as it was: the workshop list, its tiles and the cell.
TEST_F(MachineWarehouseTest, StoringTakesTheOnlyEmptyCellAndASecondMachineIsRefused) {
    MachineController& first = Placed({10.0f, 10.0f});
    MachineController& second = Placed({16.0f, 10.0f});
    const auto firstRecord = first.MachineState();
    EXPECT_TRUE(MachineManager::ToStoreMachine(first));
    ASSERT_EQ(Cells().size(), 1u);
    EXPECT_EQ(Cells().front()->machineState, firstRecord);
    EXPECT_EQ(Cells().front()->typeOfMachine, Type::LP1);
    EXPECT_EQ(shown->machinesInsideList.size(), 1u);
    EXPECT_FALSE(TilesOf(*firstRecord));

    EXPECT_FALSE(MachineManager::ToStoreMachine(second));
    EXPECT_EQ(shown->machinesInsideList.size(), 1u);
    EXPECT_TRUE(TilesOf(*second.MachineState()));
    EXPECT_EQ(Cells().front()->machineState, firstRecord);
}

// The list goes from empty, stored to empty, stored, empty after enlarging. Storing drops the
// first empty cell and appends the filled one, giving stored, empty, new, so the size stays 3
// while indexes shift.
TEST_F(MachineWarehouseTest, TheFirstEmptyCellMakesWayForANewCellAtTheEnd) {
    const auto stored = StoredCell();
    EnlargerDescriptionMachine::Instance().Enlarge();
    ASSERT_EQ(Cells().size(), 3u);
    MachineController& view = Placed({10.0f, 10.0f});
    ASSERT_TRUE(MachineManager::ToStoreMachine(view));
    ASSERT_EQ(Cells().size(), 3u);
    EXPECT_EQ(Cells()[0], stored);
    EXPECT_TRUE(Cells()[1]->IsBlank());
    EXPECT_EQ(Cells()[2]->machineState, view.MachineState());
}

// The cell keeps its record during the whole move, so cancelling has nothing to put back.
// Confirming passes that same record to the workshop and gives the cell a fresh blank one.
TEST_F(MachineWarehouseTest, TakingOutCancelledStaysInTheCellAndConfirmedEmptiesItForNothing) {
    const auto cell = StoredCell();
    const auto record = cell->machineState;
    // A balance other than zero makes any charge on the way out visible.
    wallet.SetMoneyRUB(50);
    MachineManager::SetMachine2WorkshopFromStore(cell);
    ASSERT_NE(Moving(), nullptr);
    PressCancel();
    Step();
    EXPECT_EQ(cell->machineState, record);
    EXPECT_TRUE(shown->machinesInsideList.empty());

    MachineManager::SetMachine2WorkshopFromStore(cell);
    ASSERT_NE(Moving(), nullptr);
    PressOk();
    EXPECT_TRUE(cell->IsBlank());
    EXPECT_NE(cell->machineState, record);
    ASSERT_EQ(shown->machinesInsideList.size(), 1u);
    EXPECT_EQ(shown->machinesInsideList.front(), record);
    EXPECT_EQ(Cells().size(), 2u);
    EXPECT_EQ(wallet.MoneyRUB(), 50);
}

// Unlike storing, selling does not reorder the list: the same cell stays last, now empty.
TEST_F(MachineWarehouseTest, SellingFromACellPaysAndEmptiesItInPlace) {
    const auto cell = StoredCell();
    // The price must be read first, as the sale replaces the record it is worked out from. The
    // payout drops the fraction, so a price of 640.75 would bring 640.
    const float price = cell->machineState->CalcSellPrice();
    wallet.SetMoneyRUB(0);
    MachineManager::SellMachineFromStore(*cell);
    EXPECT_TRUE(cell->IsBlank());
    EXPECT_EQ(Cells().back(), cell);
    EXPECT_EQ(wallet.MoneyRUB(), static_cast<double>(static_cast<std::int64_t>(price)));
    // An empty cell has nothing more to sell.
    MachineManager::SellMachineFromStore(*cell);
    EXPECT_EQ(wallet.MoneyRUB(), static_cast<double>(static_cast<std::int64_t>(price)));
}

// One machine on the floor and one in a cell make 2; the new game's empty cell is in the list too
// but must not be counted.
TEST_F(MachineWarehouseTest, CountsAndLookUpsCoverTheWorkshopsAndTheCells) {
    const auto stored = StoredCell();
    MachineController& view = Placed({10.0f, 10.0f});
    EXPECT_EQ(MachineManager::CountMachines(Type::LP1), 2);
    EXPECT_EQ(MachineManager::CountMachines(), 2);
    EXPECT_EQ(model->CountItemAivailable(), 2);
    EXPECT_TRUE(MachineManager::HasMachine(Type::LP1));
    EXPECT_FALSE(MachineManager::HasMachine(Type::KO2));
    EXPECT_EQ(MachineManager::GetMachineList(false).size(), 1u);
    // With the cells included, workshop machines come first and stored ones after them.
    const auto all = MachineManager::GetMachineList(true);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], view.MachineState());
    EXPECT_EQ(all[1], stored->machineState);
    EXPECT_EQ(MachineManager::FindMachine(stored->machineState->SceneObjectId()), stored->machineState);
    EXPECT_EQ(MachineManager::FindMachine("Machine_none"), nullptr);
}

// The list starts as empty, LP1, KO2, the reverse of the wanted order, so a sort that did nothing
// would fail.
TEST_F(MachineWarehouseTest, TheSortPutsTheHigherModelFirstAndEmptyCellsLast) {
    auto ko2 = ItemDescription::Create<MachineDescription>(MachineDescription::KindOfMachine::TrimmingMachine,
                                                           Type::KO2);
    StoredCell();
    Cells().push_back(MachineStoreCellState::Construct(MachineState::ConstructFromMachineDescription(*ko2, false)));
    gameData->ResortMachineStoreList();
    ASSERT_EQ(Cells().size(), 3u);
    EXPECT_EQ(Cells()[0]->typeOfMachine, Type::KO2);
    EXPECT_EQ(Cells()[1]->typeOfMachine, Type::LP1);
    EXPECT_TRUE(Cells()[2]->IsBlank());
}

// Callers get a description even for an empty cell, so they test its type and not for null; the
// tile prefab, however, is null. A filled cell gives the shared model itself.
TEST_F(MachineWarehouseTest, AnEmptyCellShowsAPlaceholderOutsideTheCatalogue) {
    const auto placeholder = Cells().front()->MachineDescription();
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->typeOfMachine, Type::None);
    EXPECT_EQ(Cells().front()->GetTilePrefab(ItemPrefabType::Default), nullptr);
    EXPECT_EQ(StoredCell()->MachineDescription(), model);
}

// Valid slots are 0 to 3. Writes to 4 and -1 are ignored without an error, and reading slot 4
// gives null just as the unfilled slot 3 does. An empty warehouse cell placed in a slot still
// counts, hence 2.
TEST_F(MachineWarehouseTest, ARowHoldsFourSlotsFilledFromTheFront) {
    MachineStoreLineItemDescription line(2);
    EXPECT_EQ(line.ItemId(), "MachineStoreLine_2");
    EXPECT_EQ(line.LineNum(), 2);
    EXPECT_EQ(line.CountCell(), 0);
    line.SetMachineStoreCell(0, Cells().front());
    line.SetMachineStoreCell(1, StoredCell());
    line.SetMachineStoreCell(4, StoredCell());
    line.SetMachineStoreCell(-1, StoredCell());
    EXPECT_EQ(line.CountCell(), 2);
    EXPECT_EQ(line.GetMachineStoreCellState(0), Cells().front());
    EXPECT_EQ(line.GetMachineStoreCellState(3), nullptr);
    EXPECT_EQ(line.GetMachineStoreCellState(4), nullptr);
    for (const int slot : {2, 3}) line.SetMachineStoreCell(slot, StoredCell());
    EXPECT_EQ(line.CountCell(), 4);
}

// When the type and the record disagree after reading, the record wins. A type without a record
// becomes an empty cell with a blank record, and a record under type None gives the cell its own
// type, LP1.
TEST_F(MachineWarehouseTest, AReadCellIsMendedToItsRecord) {
    MachineStoreCellState withoutRecord;
    withoutRecord.typeOfMachine = Type::LP1;
    withoutRecord.OnDeserialized();
    EXPECT_TRUE(withoutRecord.IsBlank());
    ASSERT_NE(withoutRecord.machineState, nullptr);

    MachineStoreCellState disagreeing;
    disagreeing.machineState = NewMachine();
    disagreeing.typeOfMachine = Type::None;
    disagreeing.OnDeserialized();
    EXPECT_EQ(disagreeing.typeOfMachine, Type::LP1);
}

}  // namespace
}  // namespace factory::testing
