// The board queries of the cascade and the reshuffle: the bottom row over holes, collected ingredients, pieces
// snapped to their cells and the plain pieces cleared for a reshuffle while the special ones stay.
#include <gtest/gtest.h>

#include <string>

#include "engine/object/GameObject.h"
#include "engine/view/Animator.h"
#include "match3/board/LevelManager.h"
#include "tests/support/GameTest.h"

namespace {

// Puts questions to a filled 3 x 3 board of mode 2 whose bottom middle cell is a hole. The
// constructor loads the level, builds the squares, fills them and runs a frame; the tests then
// change types, flags and positions of single pieces directly and call one manager method at a
// time.
class BoardQueriesTest : public joinery::testing::GameTest {
protected:
    BoardQueriesTest() {
        manager.ProcessGameDataFromString("MODE 2\nSIZE 3/3\nLIMIT 0/9\nCOLOR LIMIT 4\nSTARS 1/2/3\n"
                                          "10 10 10\n10 10 10\n10 00 10\n");
        manager.GenerateLevel();
        manager.GenerateNewItems(false);
        Step();
    }
    // Null when the square holds no piece, as after DestroyItems.
    Item* Piece(int col, int row) { return manager.GetSquare(col, row)->item.Get(); }

    LevelManager& manager = engine::GameObject::Create("LevelManager").AddComponent<LevelManager>();
};

TEST_F(BoardQueriesTest, TheBottomRowSkipsHolesAndCollectsTheIngredientsOnIt) {
    const std::vector<Square*> bottom = manager.GetBottomRow();
    // One square per column. Column 1 ends on row 1, because its row 2 is the hole.
    ASSERT_EQ(bottom.size(), 3u);
    EXPECT_EQ(bottom[0], manager.GetSquare(0, 2));
    EXPECT_EQ(bottom[1], manager.GetSquare(1, 1));
    EXPECT_EQ(bottom[2], manager.GetSquare(2, 2));

    Piece(1, 1)->currentType = ItemsTypes::INGREDIENT;
    Piece(0, 1)->currentType = ItemsTypes::INGREDIENT;  // not on the bottom
    manager.CheckIngredient();
    ASSERT_EQ(manager.destroyAnyway.size(), 1u);
    EXPECT_EQ(manager.destroyAnyway[0].Get(), Piece(1, 1));

    EXPECT_FALSE(manager.IsIngredientFalling());
    Piece(1, 1)->falling = true;
    EXPECT_TRUE(manager.IsIngredientFalling());
}

TEST_F(BoardQueriesTest, AReshuffleFadesThePlainPiecesAndKeepsTheSpecialOnes) {
    Item* special = Piece(0, 0);
    special->currentType = ItemsTypes::PACKAGE;
    Item* ingredient = Piece(1, 0);
    ingredient->currentType = ItemsTypes::INGREDIENT;
    // The handle turns false once the piece is destroyed, which a raw pointer could not show.
    engine::Handle<Item> plain(Piece(2, 0));

    manager.DestroyItems(true);
    // The square lets go of its piece at once, but the piece lives on while it fades: still there
    // after 0.5 s, gone after 1.1 s.
    EXPECT_EQ(Piece(2, 0), nullptr);
    EXPECT_EQ(Piece(0, 0), special);
    EXPECT_EQ(Piece(1, 0), ingredient);
    EXPECT_EQ(LevelManager::Score(), 0);
    Step(0.5f);
    EXPECT_TRUE(plain);
    Step(0.6f);
    EXPECT_FALSE(plain);
}

TEST_F(BoardQueriesTest, PiecesAreSnappedToTheirCellsAndAnIngredientWigglesEveryTenSeconds) {
    Item* item = Piece(2, 2);
    item->GetTransform().SetPosition({40.0f, 40.0f, 0.0f});
    manager.CheckItemsPositions();
    EXPECT_EQ(item->GetTransform().Position(), item->PlaceOnSquare());

    item->currentType = ItemsTypes::INGREDIENT;
    int tips = 0;
    item->GetGameObject().GetComponent<engine::Animator>()->MotionFinished().Subscribe(
        [&tips](const std::string& motion) { tips += motion == "tip"; });
    // Nine seconds bring no wiggle, the tenth starts it. It is counted when the motion ends, hence
    // the extra Step.
    Step(9.0f);
    EXPECT_EQ(tips, 0);
    Step(1.0f);
    Step();
    EXPECT_EQ(tips, 1);
}

}  // namespace
