// Swaps on settled 5 x 5 boards: rejected and undone, counted and committed, the special pieces their runs ask
// for and the special pairs they fire. A grid row names each piece: a colour digit, or h, v (striped), p
// (package), b (colour bomb) or i (ingredient), all of colour 0 but the bomb and the ingredient.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/routine/World.h"
#include "match3/board/LevelManager.h"
#include "tests/support/GameTest.h"

namespace {

// Plays single swaps on 5 x 5 boards whose pieces are all set by hand, then looks at which pieces
// stand where and whether the move was counted. Setup must come first in each test: it starts a
// new world, creates the manager and paints the grid onto the pieces. Swap drags a piece through
// SwitchDirection and steps a fixed number of frames, so the checks see the board after the swap
// and its effects but before the refill changes it.
constexpr int SIZE = 5;
using Grid = std::array<const char*, SIZE>;

// A finger moving one way: the press point minus the touch.
constexpr engine::Vector3 DOWN{0.0f, 0.5f, 0.0f};
// A finger going right ends at a larger x than it pressed, so press minus touch is negative. DOWN
// is positive because y grows upwards.
constexpr engine::Vector3 RIGHT{-0.5f, 0.0f, 0.0f};

class BoardSwapTest : public joinery::testing::GameTest {
protected:
    // A fresh board of the grid.
    void Setup(const Grid& grid) {
        // Some tests call Setup more than once. Pointers to pieces of the earlier board must be
        // fetched again afterwards.
        engine::ResetWorld();
        manager = &engine::GameObject::Create("LevelManager").AddComponent<LevelManager>();
        std::string cells;
        for (int row = 0; row < SIZE; ++row) cells += "10 10 10 10 10\n";
        manager->ProcessGameDataFromString("MODE 0\nSIZE 5/5\nLIMIT 0/20\nCOLOR LIMIT 4\nSTARS 100/300/500\n" + cells);
        manager->GenerateLevel();
        // The pieces come with generated colours and types, which the loop below overwrites, so
        // the outcome does not hang on the generator.
        manager->GenerateNewItems(false);
        Step();
        for (int row = 0; row < SIZE; ++row)
            for (int col = 0; col < SIZE; ++col) {
                Item& item = *Piece(col, row);
                // The characters of a row are parted by blanks, so column 3 is character 6.
                const char c = grid[static_cast<std::size_t>(row)][col * 2];
                // A letter gets colour 0 here. The branches for b and i below replace it with a
                // colour of their own.
                item.SetColor(c >= '0' && c <= '9' ? c - '0' : 0);
                if (c == 'h') item.currentType = ItemsTypes::HORIZONTAL_STRIPPED;
                if (c == 'v') item.currentType = ItemsTypes::VERTICAL_STRIPPED;
                if (c == 'p') item.currentType = ItemsTypes::PACKAGE;
                if (c == 'b') {
                    item.currentType = ItemsTypes::BOMB;
                    item.SetColor(Item::COLOR_BOMB);
                }
                if (c == 'i') {
                    item.currentType = ItemsTypes::INGREDIENT;
                    item.SetColor(Item::INGREDIENT_COLOR + 1);
                }
            }
    }
    Item* Piece(int col, int row) { return manager->GetSquare(col, row)->item.Get(); }
    // Drags the piece and lets the swap and what it fires play out, but not the refill of the turn's cascade.
    // An undone swap moves back as long again.
    void Swap(int col, int row, engine::Vector3 finger, int frames = 5) {
        // Five frames of 0.05 s give 0.25 s of play.
        Piece(col, row)->SwitchDirection(finger);
        for (int frame = 0; frame < frames; ++frame) Step(0.05f);
    }
    int Left() {
        int n = 0;
        // Entries without a piece are null and do not count.
        for (Item* item : manager->GetItems()) n += item != nullptr;
        return n;
    }

    LevelManager* manager = nullptr;
};

TEST_F(BoardSwapTest, ASwapWithoutARunIsUndoneAndNotCounted) {
    // The top row turns from 0 1 into 1 0. Column 0 then reads 1 1 2 3 0, two alike at most, so
    // nothing matches.
    Setup({"0 1 2 3 0", "1 2 3 0 1", "2 3 0 1 2", "3 0 1 2 3", "0 1 2 3 0"});
    Item* dragged = Piece(0, 0);
    Item* partner = Piece(1, 0);
    // Twelve frames, 0.6 s, cover the way there and the way back.
    Swap(0, 0, RIGHT, 12);

    EXPECT_EQ(Piece(0, 0), dragged);
    EXPECT_EQ(Piece(1, 0), partner);
    EXPECT_EQ(dragged->square.Get(), manager->GetSquare(0, 0));
    EXPECT_EQ(dragged->GetTransform().Position(), dragged->PlaceOnSquare());
    EXPECT_EQ(manager->Limit(), 20);
    EXPECT_EQ(manager->moveID, 0);
    // The block on dragging must be lifted again after an undone swap, or no further piece could
    // be moved.
    EXPECT_FALSE(manager->dragBlocked);
}

TEST_F(BoardSwapTest, ARunOfThreeIsAcceptedCountedAndCommitted) {
    // The 0 at (2, 0) drops to row 1, which then reads 0 0 0 3 2: a run of exactly three. The 1
    // going up makes no run.
    Setup({"1 2 0 3 1", "0 0 1 3 2", "2 3 2 1 0", "3 1 3 2 1", "1 2 1 0 3"});
    Item* dragged = Piece(2, 0);
    Item* partner = Piece(2, 1);
    Swap(2, 0, DOWN);

    EXPECT_EQ(Piece(2, 1), dragged);
    EXPECT_EQ(Piece(2, 0), partner);
    EXPECT_EQ(dragged->square.Get(), manager->GetSquare(2, 1));
    EXPECT_EQ(partner->square.Get(), manager->GetSquare(2, 0));
    EXPECT_EQ(manager->Limit(), 19);
    EXPECT_EQ(manager->moveID, 1);
    EXPECT_EQ(manager->lastDraggedItem.Get(), dragged);
    // A run of three only clears and asks for no special piece.
    EXPECT_EQ(dragged->nextType, ItemsTypes::NONE);
}

TEST_F(BoardSwapTest, LongRunsAskForSpecialPiecesAlongTheSwap) {
    struct Case {
        const char* name;
        Grid grid;
        int col, row;
        engine::Vector3 finger;
        ItemsTypes wanted;
    };
    // In the first case the 0 of row 2 moves into column 2 and joins rows 0 to 3; in the second it
    // drops into row 1 and joins columns 0 to 3. The stripe follows the direction of the swap:
    // sideways gives horizontal, down gives vertical. The third case fills all of row 1, five in a
    // run, and asks for a colour bomb.
    for (const Case& c : {
             Case{"four, swapped sideways", {"1 2 0 3 1", "2 3 0 1 2", "3 0 1 2 3", "1 2 0 3 1", "2 3 1 0 2"}, 1, 2,
                  RIGHT, ItemsTypes::HORIZONTAL_STRIPPED},
             Case{"four, swapped down", {"1 2 0 3 1", "0 0 1 0 2", "2 3 2 1 0", "3 1 3 2 1", "1 2 1 0 3"}, 2, 0, DOWN,
                  ItemsTypes::VERTICAL_STRIPPED},
             Case{"five", {"1 2 0 3 1", "0 0 1 0 0", "2 3 2 1 2", "3 1 3 2 1", "1 2 1 0 3"}, 2, 0, DOWN,
                  ItemsTypes::BOMB},
         }) {
        Setup(c.grid);
        // Taken before the swap, since the wanted type is read from the piece that was dragged,
        // wherever it stands afterwards.
        Item* dragged = Piece(c.col, c.row);
        dragged->SwitchDirection(c.finger);
        for (int frame = 0; frame < 5; ++frame) Step(0.05f);
        EXPECT_EQ(dragged->nextType, c.wanted) << c.name;
        EXPECT_EQ(manager->moveID, 1) << c.name;
    }
}

TEST_F(BoardSwapTest, AColourBombSwappedWithAPlainPieceClearsItsColour) {
    Setup({"1 2 b 3 1", "0 3 2 0 2", "2 3 2 1 0", "3 1 3 2 1", "1 2 1 0 2"});
    // The bomb's partner is the 2 at (2, 1), so colour 2 is the one to go.
    Swap(2, 0, DOWN);
    for (int row = 0; row < SIZE; ++row)
        for (int col = 0; col < SIZE; ++col) {
            const Item* item = Piece(col, row);
            if (item) {
                EXPECT_NE(item->COLOR, 2) << col << "," << row;
            }
        }
    EXPECT_EQ(Left(), SIZE * SIZE - 9);  // the eight of colour 2 and the bomb
}

TEST_F(BoardSwapTest, TwoColourBombsClearTheBoard) {
    // Both bombs stand in column 2, one above the other, and swap with each other.
    Setup({"1 2 b 3 1", "0 3 b 0 2", "2 3 2 1 0", "3 1 3 2 1", "1 2 1 0 2"});
    // The sweeps take a column each 0.3 s.
    Swap(2, 0, DOWN, 24);
    EXPECT_EQ(Left(), 0);
}

TEST_F(BoardSwapTest, TwoStripedPiecesClearARowAndAColumnThroughTheDraggedPiece) {
    Setup({"1 2 h 3 1", "0 3 v 0 2", "2 3 2 1 0", "3 1 3 2 1", "1 2 1 0 2"});
    Swap(2, 0, DOWN);
    // The dragged piece ends on (2, 1), so row 1 and column 2 are the lines that go.
    for (int col = 0; col < SIZE; ++col) EXPECT_EQ(Piece(col, 1), nullptr) << col;
    for (int row = 1; row < SIZE; ++row) EXPECT_EQ(Piece(2, row), nullptr) << row;
    // Both lie in column 0, above and below the cleared row, and show that nothing beyond the two
    // lines is hit.
    EXPECT_NE(Piece(0, 0), nullptr);
    EXPECT_NE(Piece(0, 2), nullptr);
}

TEST_F(BoardSwapTest, AStripedPieceSwappedWithAPackageFiresStripesAroundThePackage) {
    Setup({"1 2 h 3 1", "0 3 p 0 2", "2 3 2 1 0", "3 1 3 2 1", "1 2 1 0 2"});
    Swap(2, 0, DOWN);
    // The package stands on row 0 after the swap: stripes from rows 0 and 1 and columns 1 to 3.
    for (int col = 0; col < SIZE; ++col) {
        EXPECT_EQ(Piece(col, 0), nullptr) << col;
        EXPECT_EQ(Piece(col, 1), nullptr) << col;
    }
    // The stripes start from the 3 x 3 cells around (2, 0). Row -1 is off the board, which leaves
    // two full rows but three full columns.
    for (int row = 0; row < SIZE; ++row)
        for (int col = 1; col <= 3; ++col) EXPECT_EQ(Piece(col, row), nullptr) << col << "," << row;
}

TEST_F(BoardSwapTest, TwoPackagesClearFiveByFiveAroundThePartner) {
    Setup({"1 2 p 3 1", "0 3 p 0 2", "2 3 2 1 0", "3 1 3 2 1", "1 2 1 0 2"});
    Swap(2, 0, DOWN);
    // The partner ends on (2, 0). Five by five around it spans rows -2 to 2 and columns 0 to 4, of
    // which rows 0 to 2 are on the board.
    for (int row = 0; row <= 2; ++row)
        for (int col = 0; col < SIZE; ++col) EXPECT_EQ(Piece(col, row), nullptr) << col << "," << row;
}

TEST_F(BoardSwapTest, AnIngredientIsSwappedOnlyWhenThePlainPieceCompletesARun) {
    // The 1 below the ingredient rises into row 0, which then reads 1 1 1 3 1, so the swap stands.
    Setup({"1 1 i 3 1", "0 3 1 0 2", "2 3 2 1 0", "3 1 3 2 1", "1 2 1 0 2"});
    Item* ingredient = Piece(2, 0);
    Swap(2, 0, DOWN);
    EXPECT_EQ(Piece(2, 1), ingredient);
    EXPECT_EQ(manager->moveID, 1);

    // Now row 0 would read 1 2 1 3 1. Without a run the ingredient keeps its square and no move is
    // counted.
    Setup({"1 2 i 3 1", "0 3 1 0 2", "2 3 2 1 0", "3 1 3 2 1", "1 2 1 0 2"});
    ingredient = Piece(2, 0);
    Swap(2, 0, DOWN);
    EXPECT_EQ(Piece(2, 0), ingredient);
    EXPECT_EQ(manager->moveID, 0);
}

}  // namespace
