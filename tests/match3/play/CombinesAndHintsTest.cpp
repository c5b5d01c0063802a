// Groups of a cascade step and the special pieces they make, the move search's hints, the reshuffle of a board
// without moves and the thriving growth, on fixture boards.
#include <gtest/gtest.h>

#include <map>

#include "tests/match3/play/RunnerFixture.h"

namespace {

using joinery::testing::RunnerFixture;

// Lays out small boards as rows of text and checks how groups, hints, reshuffles and thriving
// cells come out of them. A digit stands for a piece's colour, and Piece(col, row) counts from the
// top left. GetCombine returns the groups and marks the piece to be changed through its nextType,
// choosing it by the last dragged and switched pieces. Reshuffle and growth take time, so those
// tests let frames pass before they look at the board.
class CombinesAndHintsTest : public RunnerFixture {};

TEST_F(CombinesAndHintsTest, ShapesMakeTheirSpecialPieces) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        ItemsTypes wanted;
        std::size_t groups;
    };
    // In each board the 0s form one group that includes the corner piece. Three in a line make
    // nothing, four a striped piece, five a bomb, and two runs of three that share a piece make a
    // package.
    const std::vector<Case> cases = {
        {"a run of three", {"0 0 0 1 2", "1 2 3 2 1", "2 3 1 3 2", "3 1 2 1 3", "1 2 3 2 1"}, ItemsTypes::NONE, 1},
        {"a run of four", {"0 0 0 0 2", "1 2 3 2 1", "2 3 1 3 2", "3 1 2 1 3", "1 2 3 2 1"},
         ItemsTypes::HORIZONTAL_STRIPPED, 1},
        {"a run of five", {"0 0 0 0 0", "1 2 3 2 1", "2 3 1 3 2", "3 1 2 1 3", "1 2 3 2 1"}, ItemsTypes::BOMB, 1},
        {"an L", {"0 0 0 1 2", "0 2 3 2 1", "0 3 1 3 2", "3 1 2 1 3", "1 2 3 2 1"}, ItemsTypes::PACKAGE, 1},
        {"a T", {"0 0 0 1 2", "1 0 3 2 1", "2 0 1 3 2", "3 1 2 1 3", "1 2 3 2 1"}, ItemsTypes::PACKAGE, 1},
        {"a run down of four", {"0 1 2 3 1", "0 2 3 1 2", "0 3 1 2 3", "0 1 2 3 1", "1 2 3 1 2"},
         ItemsTypes::HORIZONTAL_STRIPPED, 1},
    };
    for (const Case& c : cases) {
        LevelManager& runner = Board(c.rows);
        // With the dragged piece in the group it becomes the special one, striped along its swap.
        Item* dragged = Piece(0, 0);
        // The stripes follow the swap and not the run: the column of four also gives horizontal
        // stripes, because the piece moved sideways.
        dragged->moveDirection = {1.0f, 0.0f, 0.0f};
        runner.lastDraggedItem = *dragged;
        const auto groups = runner.combineManager.GetCombine();
        EXPECT_EQ(groups.size(), c.groups) << c.name;
        EXPECT_EQ(dragged->nextType, c.wanted) << c.name;
        Fresh();
    }
}

TEST_F(CombinesAndHintsTest, TheSpecialPieceGoesToTheSwappedPartnerOrElseAMemberAndFallsStripeAtRandom) {
    LevelManager& runner = Board({"1 0 0 0 0", "0 2 3 2 1", "2 3 1 3 2", "3 1 2 1 3", "1 2 3 2 1"});
    // The dragged piece is not in the group; its partner is, and the stripes follow the swap.
    Piece(0, 0)->moveDirection = {0.0f, 1.0f, 0.0f};
    // The dragged piece has colour 1 and the run fills columns 1 to 4, so the choice passes to the
    // partner in column 2. The direction is still read from the dragged piece.
    runner.lastDraggedItem = *Piece(0, 0);
    runner.lastSwitchedItem = *Piece(2, 0);
    runner.combineManager.GetCombine();
    EXPECT_EQ(Piece(2, 0)->nextType, ItemsTypes::VERTICAL_STRIPPED);
    EXPECT_EQ(Piece(0, 0)->nextType, ItemsTypes::NONE);
    Fresh();

    // A run of falling pieces: a random member, striped either way.
    std::map<ItemsTypes, int> kinds;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        Board({"1 0 0 0 0", "0 2 3 2 1", "2 3 1 3 2", "3 1 2 1 3", "1 2 3 2 1"});
        // Seeded after the board is laid, so the draw inside GetCombine starts from a known state
        // whatever the layout used.
        Random::InitState(seed);
        Manager().combineManager.GetCombine();
        int special = 0;
        for (int col = 1; col < 5; ++col)
            if (Piece(col, 0)->nextType != ItemsTypes::NONE) {
                ++special;
                ++kinds[Piece(col, 0)->nextType];
            }
        // Whichever member is drawn, the run makes exactly one special piece.
        EXPECT_EQ(special, 1) << seed;
        Fresh();
    }
    EXPECT_GT(kinds[ItemsTypes::HORIZONTAL_STRIPPED], 0);
    EXPECT_GT(kinds[ItemsTypes::VERTICAL_STRIPPED], 0);
}

TEST_F(CombinesAndHintsTest, TheMoveSearchFindsThePatternsMoverFirstAndNeverAWiredMover) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        std::string cells;
        int moverCol, moverRow;
    };
    const std::string open;
    // In the first board the top row holds 0 0 and lacks a third at column 2; the 0 below it, at
    // column 2 and row 1, moves up and has to come first in the result. The fourth case is the
    // same board with that mover wired. A moverCol of -1 means that no particular mover is
    // expected.
    const std::vector<Case> cases = {
        {"a piece below the gap of a row", {"0 0 1 2", "1 2 0 3", "2 3 2 1", "3 1 3 2"}, open, 2, 1},
        {"a piece beside the end of a column", {"0 1 2 3", "0 2 3 1", "1 0 1 2", "2 3 2 3"}, open, 1, 2},
        {"the centre pattern", {"1 0 2 3", "0 2 0 1", "2 3 1 2", "3 1 3 2"}, open, 1, 0},
        {"the odd one wired: the next move", {"0 0 1 2", "1 2 0 3", "2 3 2 1", "3 1 3 2"},
         "10 10 10 10\n10 10 13 10\n10 10 10 10\n10 10 10 10\n", -1, -1},
        {"no move at all", {"0 1 2 3", "1 2 3 0", "2 3 0 1", "3 0 1 2"}, open, -1, -1},
    };
    for (const Case& c : cases) {
        LevelManager& runner = Board(c.rows, "", c.cells);
        const std::vector<Item*> move = AI::FindMove(runner, 4);
        if (c.moverCol < 0) {
            // With the mover wired the search may offer another move or none, so the check is that
            // no returned piece lies under wire.
            for (const Item* item : move) EXPECT_NE(item->square->type, SquareTypes::WIREBLOCK) << c.name;
            if (c.cells.empty()) EXPECT_TRUE(move.empty()) << c.name;
        } else {
            ASSERT_EQ(move.size(), 3u) << c.name;
            EXPECT_EQ(move[0], Piece(c.moverCol, c.moverRow)) << c.name;
            EXPECT_EQ(move[1]->COLOR, move[0]->COLOR) << c.name;
            EXPECT_EQ(move[2]->COLOR, move[0]->COLOR) << c.name;
        }
        Fresh();
    }
}

TEST_F(CombinesAndHintsTest, ABoardWithoutMovesIsReshuffledKeepingSpecialsAndIngredients) {
    LevelManager& runner = Board({"0 1 2 3", "1 h 3 0", "2 3 i 1", "3 0 1 2"}, "", "", true);
    // Handles are used because the reshuffle destroys plain pieces: a handle turns false once its
    // object is gone, where a plain pointer would dangle.
    const engine::Handle<Item> striped(*Piece(1, 1));
    const engine::Handle<Item> ingredient(*Piece(2, 2));
    const engine::Handle<Item> plain(*Piece(0, 0));
    runner.SetGameStatus(Match3GameState::Playing);
    EXPECT_TRUE(Until(Match3GameState::RegenLevel, 3.0f));
    EXPECT_TRUE(Until(Match3GameState::Playing, 5.0f));
    EXPECT_EQ(Piece(1, 1), striped.Get());
    EXPECT_EQ(Piece(2, 2), ingredient.Get());
    EXPECT_NE(Piece(0, 0), plain.Get());
    // Gives the replaced piece time to be destroyed before its handle is tested.
    Idle(1.0f);
    EXPECT_FALSE(plain);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) EXPECT_NE(Piece(col, row), nullptr) << col << "," << row;
}

TEST_F(CombinesAndHintsTest, ThrivingBlocksGrowOneCellATurnAndNotInATurnOneWasDestroyed) {
    const std::vector<std::string> rows{"0 1 2 3", "1 2 3 0", "2 3 0 1", "3 0 1 2"};
    const std::string cells = "10 10 10 10\n10 10 10 10\n10 17 10 10\n10 10 10 10\n";
    // Counts from the squares on each call, since growth changes the type of an existing square.
    const auto thriving = [this] {
        int n = 0;
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 4; ++col) n += Manager().GetSquare(col, row)->type == SquareTypes::THRIVING;
        return n;
    };
    LevelManager& runner = Board(rows, "", cells);
    EXPECT_EQ(thriving(), 1);
    // The board holds no run, so each call ends as a turn without a clear, and the block grows by
    // one cell: 1, 2, then 3.
    runner.FindMatches();
    Idle(3.0f);
    EXPECT_EQ(thriving(), 2);
    // It grew into the cell below it first.
    EXPECT_EQ(runner.GetSquare(1, 3)->type, SquareTypes::THRIVING);
    runner.FindMatches();
    Idle(3.0f);
    EXPECT_EQ(thriving(), 3);

    // The flag holds growth back for one turn, and that turn clears it, as the last check shows.
    runner.thrivingBlockDestroyed = true;
    runner.FindMatches();
    Idle(3.0f);
    EXPECT_EQ(thriving(), 3);
    EXPECT_FALSE(runner.thrivingBlockDestroyed);
}

}  // namespace
