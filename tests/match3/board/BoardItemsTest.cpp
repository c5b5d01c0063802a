// The pieces on small fixture boards with the seeded Random and the headless clock: colours that avoid the
// neighbours', runs, falling through holes, slides under solid cells, the refill and ingredients.
#include <gtest/gtest.h>

#include <string>

#include "core/utils/Random.h"
#include "engine/object/Destruction.h"
#include "engine/object/GameObject.h"
#include "match3/board/LevelManager.h"
#include "tests/support/GameTest.h"

namespace {

class BoardItemsTest : public joinery::testing::GameTest {
protected:
    void Build(int cols, int rows, const std::string& grid, const std::string& extra = "", int colours = 4) {
        manager.ProcessGameDataFromString("SIZE " + std::to_string(cols) + "/" + std::to_string(rows) +
                                          "\nLIMIT 0/20\nCOLOR LIMIT " + std::to_string(colours) +
                                          "\nSTARS 100/300/500\n" + extra + grid);
        ASSERT_TRUE(manager.levelLoaded);
        manager.GenerateLevel();
    }
    Square& At(int col, int row) { return *manager.GetSquare(col, row); }
    // A piece of a colour standing on its cell, as a settled board has it.
    Item& Put(int col, int row, int colour) {
        Item& item = *At(col, row).GenItem(false);
        Step();  // its first frame chooses a colour and lands
        item.SetColor(colour);
        return item;
    }
    // New pieces start on the next frame; then every fall runs to its end.
    void Settle() {
        Step(0.05f);
        for (int frame = 0; frame < 40 && !manager.IsAllItemsFallDown(); ++frame) Step(0.05f);
        EXPECT_TRUE(manager.IsAllItemsFallDown());
    }

    LevelManager& manager = engine::GameObject::Create("LevelManager").AddComponent<LevelManager>();
};

TEST_F(BoardItemsTest, ANewPieceAvoidsTheColoursOfItsLeftRightAndLowerNeighbours) {
    Build(4, 2, "10 10 10 10\n10 10 10 10\n");
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        Random::InitState(seed);
        Put(0, 0, 0);
        Put(1, 0, 0);
        Put(3, 0, 1);
        Put(2, 1, 2);
        Item& fresh = *At(2, 0).GenItem(false);
        Step();
        EXPECT_EQ(fresh.COLOR, 3) << seed;
        EXPECT_EQ(manager.lastRandColor, 3);
        for (Item* item : manager.GetItems())
            if (item) {
                item->square->item.Reset();
                engine::Destroy(&item->GetGameObject());
            }
        Step();
    }
}

TEST_F(BoardItemsTest, TheLeftNeighbourCountsFromTheThirdColumnAndAWiredNeighbourNot) {
    Build(3, 2, "10 10 10\n13 10 10\n", "", 3);
    Put(0, 0, 0);  // left of column 1: not looked at
    Put(2, 0, 1);
    Put(1, 1, 2);
    Put(0, 1, 0);  // below column 0, but wired
    int zeros = 0;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        Random::InitState(seed);
        Item& fresh = *At(1, 0).GenItem(false);
        Step();
        EXPECT_NE(fresh.COLOR, 1);
        EXPECT_NE(fresh.COLOR, 2);
        zeros += fresh.COLOR == 0;
        At(1, 0).item.Reset();
        engine::Destroy(&fresh.GetGameObject());
        Step();
    }
    EXPECT_EQ(zeros, 20);
}

TEST_F(BoardItemsTest, RunsAreFoundDownFirstThenAcrossAndNeverThroughBombsOrIngredients) {
    Build(4, 4, "10 10 10 10\n10 10 10 10\n10 10 10 10\n10 10 10 10\n");
    const int colours[4][4] = {{0, 1, 1, 1}, {0, 2, 3, 2}, {0, 3, 2, 3}, {2, 0, 0, 0}};
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) Put(col, row, colours[row][col]);

    std::unordered_set<const Item*> counted;
    EXPECT_EQ(At(0, 0).FindMatchesAround(FindSeparating::NONE, 3, counted).size(), 3u);
    EXPECT_EQ(At(1, 0).FindMatchesAround(FindSeparating::NONE, 3, counted).size(), 3u);
    EXPECT_EQ(At(1, 0).FindMatchesAround(FindSeparating::VERTICAL, 3, counted).size(), 0u);
    EXPECT_EQ(At(0, 0).FindMatchesAround(FindSeparating::HORIZONTAL, 3, counted).size(), 0u);
    EXPECT_EQ(manager.GetMatches(FindSeparating::NONE, 3).size(), 3u);

    At(1, 3).item->currentType = ItemsTypes::BOMB;
    At(2, 0).item->currentType = ItemsTypes::INGREDIENT;
    EXPECT_EQ(manager.GetMatches(FindSeparating::NONE, 3).size(), 1u);
    // While only new pieces count, the settled ones make no run.
    manager.onlyFalling = true;
    EXPECT_EQ(manager.GetMatches(FindSeparating::NONE, 3).size(), 0u);
}

TEST_F(BoardItemsTest, APieceFallsThroughHolesToTheNextCellThatIsNone) {
    Build(1, 4, "10\n00\n00\n10\n");
    Item& item = Put(0, 0, 1);

    At(0, 0).FallOut();
    EXPECT_EQ(At(0, 3).item.Get(), &item);
    EXPECT_EQ(item.square.Get(), &At(0, 3));
    EXPECT_FALSE(At(0, 0).item);

    item.StartFalling();
    EXPECT_TRUE(item.falling);
    Settle();
    EXPECT_FALSE(item.falling);
    EXPECT_EQ(item.GetTransform().Position(), item.PlaceOnSquare());
    // Nothing below the last cell: it stays.
    At(0, 3).FallOut();
    EXPECT_EQ(At(0, 3).item.Get(), &item);
}

TEST_F(BoardItemsTest, CellsUnderASolidOneFillOnlyBySlidesAndRefillsComeFromAboveWhereNothingIsSolid) {
    Build(2, 3, "10 10\n14 10\n10 10\n");
    manager.GenerateNewItems(true);
    EXPECT_TRUE(At(0, 0).item);
    EXPECT_FALSE(At(0, 1).item);  // the solid cell
    EXPECT_FALSE(At(0, 2).item);  // under it
    EXPECT_TRUE(At(1, 2).item);
    EXPECT_TRUE(At(1, 2).item->justCreatedItem);
    Settle();
    EXPECT_FALSE(At(1, 2).item->justCreatedItem);

    // The piece above the free column slides down-left under the solid cell, since its own column is full.
    Item& slider = *At(1, 1).item;
    EXPECT_TRUE(slider.GetNearEmptySquares());
    EXPECT_EQ(At(0, 2).item.Get(), &slider);
    EXPECT_FALSE(At(1, 1).item);
    Settle();
    EXPECT_EQ(slider.GetTransform().Position(), slider.PlaceOnSquare());

    // Without falling every empty cell that takes a piece gets one in place.
    manager.GenerateNewItems(false);
    EXPECT_TRUE(At(1, 1).item);
    EXPECT_FALSE(At(1, 1).item->justCreatedItem);
}

TEST_F(BoardItemsTest, AnIngredientComesOnlyWhereItsSlotIsShortAndNeverOnTheBottomRow) {
    Build(2, 3, "10 10\n10 10\n10 10\n", "MODE 2\nCOLLECT COUNT 1\nCOLLECT ITEMS 1\n");
    manager.SetLimit(1);  // under two moves left, the draw always comes out
    manager.GenerateNewItems(false);
    Step();

    EXPECT_EQ(manager.GetIngredients(0).size(), 1u);
    for (const Item* item : manager.GetRow(2)) EXPECT_NE(item->currentType, ItemsTypes::INGREDIENT);
    const Item& ingredient = *manager.GetIngredients(0).front();
    EXPECT_EQ(ingredient.COLOR, Item::INGREDIENT_COLOR + 1);
    EXPECT_EQ(ingredient.GetGameObject().Name(), "ingredient_1001");
}

}  // namespace
