// Buying materials into the cells of a store list, eight units a cell, and selling them back at half price.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "factory/MaterialDescription.h"
#include "factory/MaterialManager.h"
#include "factory/MaterialStoreCellState.h"
#include "tests/factory/MachineTest.h"

namespace factory::testing {
namespace {

using Material = MaterialDescription::MaterialType;

// Gives the tests one priced material, a full purse and helpers that build cells and sum up a
// store list. The lists are local to each test, while the manager and the wallet come from the
// shared game state.
class MaterialManagerTest : public MachineTest {
protected:
    MaterialManagerTest() {
        steel->SetPriceRUB(5000.0f);
        // A unit costs 5000 RUB and brings 2 points of experience, so the million below pays for
        // 200 units and money runs short only where a test lowers it.
        steel->SetExpUp(2);
        wallet.SetMoneyRUB(1.0e6);
    }
    static std::shared_ptr<MaterialStoreCellState> Cell(Material type, float qty) {
        auto cell = MaterialStoreCellState::Construct(type);
        // The quantity is written past any limit, which lets a test build a cell holding more than
        // the eight units allowed.
        cell->qty = qty;
        return cell;
    }
    static float Held(const MaterialManager::MaterialStoreList& store, Material type) {
        float sum = 0.0f;
        for (const auto& cell : store)
            if (cell->materialType == type) sum += cell->qty;
        return sum;
    }
    static long EmptyCells(const MaterialManager::MaterialStoreList& store) {
        return std::ranges::count_if(store, [](const auto& cell) { return cell->IsBlank(); });
    }

    // The pointer is dereferenced while the fixture is being constructed, so the manager must
    // exist once the MachineTest base is built.
    MaterialManager& manager = *Singleton::Instance().materialManager;
    // Creating the description also makes it findable by type: a SteelRod cell later returns this
    // very object.
    std::shared_ptr<MaterialDescription> steel = ItemDescription::Create<MaterialDescription>(Material::SteelRod);
};

TEST_F(MaterialManagerTest, AMaterialIsNamedByItsTypeAndOpensAtLevelTwo) {
    EXPECT_EQ(steel->ItemId(), "SteelRod");
    EXPECT_EQ(steel->tileTxtLbl, "LBLY0193");
    EXPECT_EQ(steel->playerLvl, 2);
    EXPECT_FALSE(steel->ShowInLvlInfoWindow());
    EXPECT_EQ(Cell(Material::SteelRod, 3.0f)->MaterialDescription(), steel);
    const auto empty = MaterialStoreCellState::EmptyStoreCellState();
    EXPECT_TRUE(empty->IsBlank());
    // rfind with position 0 can match only at the start of the text, so this is a prefix test.
    EXPECT_EQ(empty->SceneObjectId().rfind("MaterialStoreCell_", 0), 0u);
    // A blank cell still answers with a description, one of type None, so callers get an object
    // and not null.
    EXPECT_EQ(std::dynamic_pointer_cast<MaterialDescription>(empty->GetItemDescription())->materialType, Material::None);
    const auto copy = Cell(Material::SteelRod, 3.0f)->Copy();
    EXPECT_EQ(copy->qty, 3.0f);
    EXPECT_EQ(copy->materialType, Material::SteelRod);
}

TEST_F(MaterialManagerTest, APurchaseFillsTheCellOfItsMaterialFirstThenEmptyCells) {
    MaterialManager::MaterialStoreList store{Cell(Material::SteelRod, 5.0f), Cell(Material::None, 0.0f),
                                             Cell(Material::None, 0.0f)};
    const std::int32_t exp = wallet.Experience();
    // Of the 10 units, 3 bring the first cell from 5 to 8 and 7 go into the second, leaving the
    // third blank. The bill is 10 x 5000, the experience 10 x 2.
    ASSERT_TRUE(manager.BuyMaterial(steel, Currency::RUB, false, 10, store, false));
    EXPECT_EQ(store.front()->qty, 8.0f) << "3 into the cell that had room";
    EXPECT_EQ(Held(store, Material::SteelRod), 15.0f) << "7 into one new cell";
    EXPECT_EQ(EmptyCells(store), 1);
    EXPECT_EQ(wallet.MoneyRUB(), 1.0e6 - 50000.0);
    EXPECT_EQ(wallet.Experience(), exp + 20);

    // Room enough in the cell of the material: nothing new.
    MaterialManager::MaterialStoreList small{Cell(Material::SteelRod, 2.0f), Cell(Material::None, 0.0f)};
    ASSERT_TRUE(manager.BuyMaterial(steel, Currency::RUB, false, 4, small, false));
    EXPECT_EQ(small.front()->qty, 6.0f);
    EXPECT_EQ(EmptyCells(small), 1);
}

TEST_F(MaterialManagerTest, APurchaseThatDoesNotFitOrIsNotAffordableChangesNothing) {
    MaterialManager::MaterialStoreList store{Cell(Material::None, 0.0f), Cell(Material::None, 0.0f)};
    // The purchase is all or nothing: two cells take 16 units, and those are not delivered in part
    // when 20 are asked for.
    EXPECT_FALSE(manager.BuyMaterial(steel, Currency::RUB, false, 20, store, false)) << "room for 16";
    EXPECT_EQ(EmptyCells(store), 2);
    EXPECT_EQ(wallet.MoneyRUB(), 1.0e6);
    EXPECT_EQ(Message(), LangManager::Translate("LBLY0451"));

    // One RUB short of a single unit, with room in both cells, so money is the reason for this
    // refusal.
    wallet.SetMoneyRUB(4999.0);
    EXPECT_FALSE(manager.BuyMaterial(steel, Currency::RUB, false, 1, store, false));
    EXPECT_EQ(EmptyCells(store), 2);
    EXPECT_EQ(wallet.MoneyRUB(), 4999.0);

    // A check of the store fills the list it is given, unpaid and without asking.
    MaterialManager::MaterialStoreList copy{Cell(Material::None, 0.0f)};
    // With this flag set the list is filled but nothing is charged: six units would cost 30000
    // against the 4999 at hand. Callers should pass a copy if the real store must not change.
    EXPECT_TRUE(manager.BuyMaterial(steel, Currency::RUB, true, 6, copy, false));
    EXPECT_EQ(Held(copy, Material::SteelRod), 6.0f);
    EXPECT_EQ(wallet.MoneyRUB(), 4999.0);
    // The cell already holds 6 from the call before, so only 2 more would fit.
    EXPECT_FALSE(manager.BuyMaterial(steel, Currency::RUB, true, 9, copy, false));
}

TEST_F(MaterialManagerTest, ASalePaysHalfThePriceOfWhatTheCellHolds) {
    const auto cell = Cell(Material::SteelRod, 8.0f);
    manager.SellMaterial(*cell, 3.0f);
    EXPECT_EQ(wallet.MoneyRUB(), 1.0e6 + 7500.0);
    EXPECT_EQ(cell->qty, 5.0f);

    // More than it holds sells what it holds, and empties it.
    manager.SellMaterial(*cell, 9.0f);
    // Nine are asked for but five are held, so 5 x 2500 is paid.
    EXPECT_EQ(wallet.MoneyRUB(), 1.0e6 + 7500.0 + 12500.0);
    EXPECT_TRUE(cell->IsBlank());
    EXPECT_EQ(cell->qty, 0.0f);

    manager.SellMaterial(*cell, 0.0f);
    EXPECT_EQ(wallet.MoneyRUB(), 1.0e6 + 20000.0);

    // A material the catalogue lacks is logged and goes unpaid.
    const auto unknown = Cell(Material::CopperPipe, 4.0f);
    manager.SellMaterial(*unknown, 4.0f);
    EXPECT_EQ(wallet.MoneyRUB(), 1.0e6 + 20000.0);
    EXPECT_TRUE(unknown->IsBlank());
    EXPECT_TRUE(log.Contains("SellMaterial Не найден материал 20"));
}

TEST_F(MaterialManagerTest, TheStoreHelpersAnswerNothingAndAMaterialBuysNothingWithoutAStore) {
    const auto cell = Cell(Material::SteelRod, 1.0f);
    EXPECT_TRUE(manager.GetDuplicateList(*cell).empty());
    EXPECT_EQ(manager.CountMaxStoreMaterialValue(), 0);
    EXPECT_FALSE(steel->BuyMethod(Currency::RUB)) << "the game keeps no material store to fill";
    EXPECT_EQ(Singleton::Instance().materialItemRepository, nullptr);
}

TEST_F(MaterialManagerTest, AReadCellIsMendedToOneTheGameCouldHold) {
    // Thirty is over the limit of a cell and is cut to 8, with the material kept. An unknown
    // material blanks the cell instead, and its quantity goes with it.
    auto cell = Cell(Material::SteelRod, 30.0f);
    cell->OnDeserialized();
    EXPECT_EQ(cell->qty, 8.0f);
    cell->materialType = static_cast<Material>(77);
    cell->OnDeserialized();
    EXPECT_TRUE(cell->IsBlank());
    EXPECT_EQ(cell->qty, 0.0f);
}

}  // namespace
}  // namespace factory::testing
