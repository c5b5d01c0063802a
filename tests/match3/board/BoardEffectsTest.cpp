// Destroying pieces and what the special ones and their pairs destroy, on a settled 5 x 5 board with the
// headless clock; the animation events come from the pieces' animators.
#include <gtest/gtest.h>

#include <string>

#include "engine/object/GameObject.h"
#include "engine/view/Animator.h"
#include "match3/board/LevelManager.h"
#include "tests/support/GameTest.h"

namespace {

// Destroys chosen pieces on a full board and checks which cells empty, what is scored and when the
// objects go. The fixture's constructor loads the level, fills it and paints a fixed colour
// pattern, so each test can work out in advance which pieces an effect should reach. A test then
// changes a piece's currentType, triggers it through DestroyItem or one of the static Item::Check
// calls for pairs, and lets Run advance the clock. Some results are checked before Run, because
// part of the work happens inside the call itself.
constexpr int SIZE = 5;

class BoardEffectsTest : public joinery::testing::GameTest {
protected:
    // The body can use manager although it is declared further down, since members are initialised
    // before a constructor's body runs. An empty rows argument gives a board of plain cells.
    explicit BoardEffectsTest(const std::string& rows = "") {
        std::string grid = rows;
        if (grid.empty())
            for (int row = 0; row < SIZE; ++row) grid += "10 10 10 10 10\n";
        // The size is written out here and must match SIZE, which the loops and counts below rely
        // on.
        manager.ProcessGameDataFromString("MODE 0\nSIZE 5/5\nLIMIT 0/20\nCOLOR LIMIT 4\nSTARS 100/300/500\n" + grid);
        manager.GenerateLevel();
        manager.GenerateNewItems(false);
        // New pieces choose a colour on their first frame, so that frame has to pass before the
        // pattern is painted or it would be overwritten.
        Step();
        // Colours along diagonals: no run anywhere, every colour on each row.
        for (int row = 0; row < SIZE; ++row)
            for (int col = 0; col < SIZE; ++col)
                if (Item* item = Piece(col, row)) item->SetColor((col + row) % 4);
        // Clears whatever the set-up scored, so tests can compare with exact totals.
        LevelManager::SetScore(0);
    }
    Item* Piece(int col, int row) { return manager.GetSquare(col, row)->item.Get(); }
    // GetItems can hold nulls for cells without a piece, so its size would not do as a count.
    int Count() {
        int n = 0;
        for (Item* item : manager.GetItems()) n += item != nullptr;
        return n;
    }
    bool Gone(int col, int row) { return Piece(col, row) == nullptr; }
    // Advances in frames of 0.05 s, about forty for the default, rather than in one long step.
    void Run(float seconds = 2.0f) {
        for (float t = 0.0f; t < seconds; t += 0.05f) Step(0.05f);
    }

    LevelManager& manager = engine::GameObject::Create("LevelManager").AddComponent<LevelManager>();
};

TEST_F(BoardEffectsTest, APlainPieceLeavesAtOnceScoresAndDamagesItsCellAfterItsAnimation) {
    Item* item = Piece(2, 2);
    // The piece leaves its cell immediately but its object lives until the animation ends; the
    // handle follows the object.
    engine::Handle<Item> handle(item);
    item->DestroyItem(true);
    item->DestroyItem(true);  // once only

    EXPECT_TRUE(Gone(2, 2));
    // 10 and not 20: the second DestroyItem call adds nothing.
    EXPECT_EQ(LevelManager::Score(), 10);
    EXPECT_FALSE(manager.IsAllDestoyFinished());
    Run(0.3f);
    EXPECT_TRUE(manager.IsAllDestoyFinished());
    EXPECT_TRUE(manager.itemsHided);
    EXPECT_FALSE(handle);
    // The piece went because its animation event arrived, not through the timeout that the next
    // test provokes.
    EXPECT_FALSE(log.Contains("never came"));
}

TEST_F(BoardEffectsTest, ADestroyAnimationThatNeverEndsIsGivenUpWithALogLine) {
    Item* item = Piece(1, 1);
    engine::Handle<Item> handle(item);
    item->GetGameObject().GetComponent<engine::Animator>()->SetEnabled(false);  // frozen: no event
    item->DestroyItem();

    // The wait is bracketed: the piece is still held after 2 s and given up by 3.5 s.
    Run(2.0f);
    EXPECT_TRUE(handle);
    Run(1.5f);
    EXPECT_FALSE(handle);
    EXPECT_TRUE(log.Contains("the \"destroy\" event of"));
}

TEST_F(BoardEffectsTest, StripesClearTheirLineButNotColourBombsOrIngredients) {
    Piece(4, 2)->currentType = ItemsTypes::BOMB;
    Piece(0, 2)->currentType = ItemsTypes::INGREDIENT;
    Item* striped = Piece(2, 2);
    striped->currentType = ItemsTypes::HORIZONTAL_STRIPPED;

    striped->DestroyItem(true);
    // Checked with no frame run, so the whole line empties within the DestroyItem call.
    for (int col = 1; col < 4; ++col) EXPECT_TRUE(Gone(col, 2)) << col;
    EXPECT_FALSE(Gone(0, 2));
    EXPECT_FALSE(Gone(4, 2));
    EXPECT_FALSE(Gone(2, 1));
    EXPECT_EQ(Count(), SIZE * SIZE - 3);
    Run();
    // Three pieces at 10 each; the bomb and the ingredient that stayed add nothing, even after the
    // effects have run out.
    EXPECT_EQ(LevelManager::Score(), 30);
}

TEST_F(BoardEffectsTest, APackageClearsTheBlockAroundIt) {
    Piece(1, 1)->currentType = ItemsTypes::PACKAGE;
    Piece(1, 1)->DestroyItem(true);
    Run();
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) EXPECT_TRUE(Gone(col, row)) << col << "," << row;
    // 25 - 9 leaves 16, which shows that nothing outside the 3 x 3 block was touched.
    EXPECT_EQ(Count(), SIZE * SIZE - 9);
}

TEST_F(BoardEffectsTest, AColourBombWithAPlainPieceClearsThatColourAndItself) {
    Item* bomb = Piece(0, 0);
    bomb->currentType = ItemsTypes::BOMB;
    // Without this the bomb would keep colour 0 from the pattern and pass for a plain piece of
    // that colour.
    bomb->SetColor(Item::COLOR_BOMB);
    Item* partner = Piece(1, 0);  // colour 1
    Item::CheckChocoBomb(bomb, partner);
    Run();

    EXPECT_TRUE(Gone(0, 0));
    for (int row = 0; row < SIZE; ++row)
        for (int col = 0; col < SIZE; ++col)
            if (col + row != 0) {
                // Checks both directions: (4, 1) has colour 5 % 4 = 1 and must go, (2, 0) has
                // colour 2 and must stay.
                EXPECT_EQ(Gone(col, row), (col + row) % 4 == 1) << col << "," << row;
            }
}

TEST_F(BoardEffectsTest, AColourBombWithAStripedPieceStripesItsColour) {
    Item* bomb = Piece(0, 0);
    bomb->currentType = ItemsTypes::BOMB;
    Item* partner = Piece(2, 0);
    partner->currentType = ItemsTypes::VERTICAL_STRIPPED;
    Item::CheckChocoBomb(bomb, partner);
    Run(0.5f);

    for (int row = 0; row < SIZE; ++row)
        for (int col = 0; col < SIZE; ++col) {
            const Item* item = Piece(col, row);
            // Only colour 2, the partner's, is of interest, as at (1, 1) or (4, 2). Pieces already
            // gone after half a second are passed over.
            if (!item || (col + row) % 4 != 2) continue;
            // Either direction is accepted, so the new stripes need not match the partner's
            // vertical one.
            EXPECT_TRUE(item->currentType == ItemsTypes::HORIZONTAL_STRIPPED ||
                        item->currentType == ItemsTypes::VERTICAL_STRIPPED)
                << col << "," << row;
        }
    EXPECT_TRUE(Gone(0, 0));
}

TEST_F(BoardEffectsTest, TwoColourBombsSweepTheBoardColumnByColumn) {
    Item* bomb = Piece(1, 0);
    bomb->currentType = ItemsTypes::BOMB;
    Piece(1, 1)->currentType = ItemsTypes::BOMB;
    Item::CheckChocoBomb(bomb, Piece(1, 1));
    // 25 - 2 * 5 leaves 15 before any frame has passed; the remaining columns need the clock.
    EXPECT_EQ(Count(), SIZE * SIZE - 2 * SIZE);  // the first columns of both sweeps at once
    Run(1.5f);
    EXPECT_EQ(Count(), 0);
}

TEST_F(BoardEffectsTest, AStripedPieceWithAPackageFiresStripesFromTheNineCellsAround) {
    Item* striped = Piece(0, 0);
    striped->currentType = ItemsTypes::VERTICAL_STRIPPED;
    Item* package = Piece(2, 2);
    package->currentType = ItemsTypes::PACKAGE;
    Item::CheckPackageAndStripped(striped, package);
    Run();
    // Rows 1 to 3 and columns 1 to 3 are cleared through the block's stripes.
    for (int row = 0; row < SIZE; ++row)
        for (int col = 0; col < SIZE; ++col) {
            const bool lined = (row >= 1 && row <= 3) || (col >= 1 && col <= 3);
            // Only the four corner cells lie outside these lines, and the test makes no claim
            // about them.
            if (lined) {
                EXPECT_TRUE(Gone(col, row)) << col << "," << row;
            }
        }
}

TEST_F(BoardEffectsTest, TwoPackagesClearTheFiveByFiveAroundThePartner) {
    Item* a = Piece(2, 1);
    Item* b = Piece(2, 2);
    a->currentType = ItemsTypes::PACKAGE;
    b->currentType = ItemsTypes::PACKAGE;
    Item::CheckPackageAndPackage(a, b);
    Run();
    // An empty board proves the centre is b: five rows around (2, 2) are rows 0 to 4, while around
    // a at (2, 1) they would end at row 3 and leave the bottom row standing.
    EXPECT_EQ(Count(), 0);
}

TEST_F(BoardEffectsTest, APieceWithATypePendingLeavesThatTypeInItsColourOnTheCell) {
    Item* item = Piece(3, 3);
    // Copied now because the piece is destroyed before the comparison; here it is (3 + 3) % 4 = 2.
    const int colour = item->COLOR;
    item->nextType = ItemsTypes::PACKAGE;
    item->DestroyItem(true);
    Run(0.5f);

    const Item* made = Piece(3, 3);
    ASSERT_NE(made, nullptr);
    // The cell holds a new object, not the old piece changed in place. Only the addresses are
    // compared, so the old piece is not read.
    EXPECT_NE(made, item);
    EXPECT_EQ(made->currentType, ItemsTypes::PACKAGE);
    EXPECT_EQ(made->COLOR, colour);
    EXPECT_FALSE(made->falling);
}

class WiredBoardEffectsTest : public BoardEffectsTest {
protected:
    // Puts a wire at (1, 1) and a solid cell to its right at (2, 1). The solid cell takes no
    // piece, which is why the base constructor tests for null while painting.
    WiredBoardEffectsTest()
        : BoardEffectsTest("10 10 10 10 10\n10 13 14 10 10\n10 10 10 10 10\n10 10 10 10 10\n10 10 10 10 10\n") {}
};

TEST_F(WiredBoardEffectsTest, APieceDestroyedInAWireOpensItAndHitsTheSolidNeighbour) {
    Piece(1, 1)->DestroyItem(true);
    Run(0.5f);
    EXPECT_EQ(manager.GetSquare(1, 1)->type, SquareTypes::EMPTY);
    EXPECT_EQ(manager.GetSquare(2, 1)->type, SquareTypes::EMPTY);
    // 10 for the piece, 100 for the wire it stood in and 100 for the solid neighbour that the hit
    // reached.
    EXPECT_EQ(LevelManager::Score(), 10 + 100 + 100);
}

}  // namespace
