// The board's cells built from a level file, the board queries on them, the damage they take and the score.
#include <gtest/gtest.h>

#include <string>

#include "engine/object/GameObject.h"
#include "engine/scene/Ballistic.h"
#include "match3/board/LevelManager.h"
#include "match3/board/Square.h"
#include "engine/routine/World.h"
#include "tests/support/GameTest.h"

namespace {

// Turns level text into a board of cells and checks their types, layers, positions, neighbours and
// reaction to damage. Build parses the text and then calls InitBlocks and GenerateLevel, after
// which the tests read cells back through At or GetSquare. Hits go in through DestroyBlock and
// show in the cell's type and layer stack, in TargetBlocks and in the score. The score is static
// on LevelManager, so the test that builds one level after another resets it each time.
class BoardCellsTest : public joinery::testing::GameTest {
protected:
    // A board of the given rows, built as a level builds it.
    void Build(int cols, int rows, const std::string& grid) {
        // The size in the header must agree with the rows in grid: Build(4, 3, ...) writes SIZE
        // 4/3, columns first, and expects three lines of four codes.
        manager.ProcessGameDataFromString("MODE 3\nSIZE " + std::to_string(cols) + "/" + std::to_string(rows) +
                                          "\nLIMIT 0/20\nCOLOR LIMIT 4\nSTARS 100/300/500\n" + grid);
        // An ASSERT can only stand in a function returning void, which is why Build returns
        // nothing. It leaves before any cells are made from text that did not load.
        ASSERT_TRUE(manager.levelLoaded);
        manager.InitBlocks();
        manager.GenerateLevel();
    }
    Square& At(int col, int row) {
        Square* square = manager.GetSquare(col, row);
        EXPECT_NE(square, nullptr) << col << "," << row;
        return *square;
    }

    // A reference bound once per fixture object. As gtest makes a new fixture for each test, every
    // test starts with its own manager.
    LevelManager& manager = engine::GameObject::Create("LevelManager").AddComponent<LevelManager>();
};

TEST_F(BoardCellsTest, TheFileLaysOutHolesBlocksAndObstaclesOnAChequeredBoard) {
    // The first digit of a code gives the ground and the second what lies on it. 24 is a block (as
    // in 20) under a solid (as in 14), so two layers; 53 is a double block under a wire, so three.
    // The cell's type is that of the top layer.
    Build(4, 3, "00 10 20 50\n13 14 16 17\n24 53 10 10\n");

    struct Case {
        int col, row;
        SquareTypes type;
        std::size_t layers;
    };
    for (const Case& c : {Case{0, 0, SquareTypes::NONE, 0}, Case{1, 0, SquareTypes::EMPTY, 0},
                          Case{2, 0, SquareTypes::BLOCK, 1}, Case{3, 0, SquareTypes::BLOCK, 2},
                          Case{0, 1, SquareTypes::WIREBLOCK, 1}, Case{1, 1, SquareTypes::SOLIDBLOCK, 1},
                          Case{2, 1, SquareTypes::UNDESTROYABLE, 1}, Case{3, 1, SquareTypes::THRIVING, 1},
                          Case{0, 2, SquareTypes::SOLIDBLOCK, 2}, Case{1, 2, SquareTypes::WIREBLOCK, 3}}) {
        const Square& square = At(c.col, c.row);
        EXPECT_EQ(square.type, c.type) << c.col << "," << c.row;
        EXPECT_EQ(square.block.size(), c.layers) << c.col << "," << c.row;
        EXPECT_EQ(square.col, c.col);
        EXPECT_EQ(square.row, c.row);
    }
    EXPECT_FALSE(At(0, 0).GetGameObject().ActiveSelf());
    // Only block layers count as targets, not the obstacles over them: 20 gives 1, 50 gives 2, 24
    // gives 1 and 53 gives 2.
    EXPECT_EQ(manager.TargetBlocks(), 1 + 2 + 1 + 2);
    // The last element of block is the top layer, here the wire over the double block.
    EXPECT_EQ(At(1, 2).block.back()->Name(), "WireBlock(Clone)");
    // Row 0 at the top, a cell's pitch apart.
    const engine::Vector3 place = At(2, 1).GetTransform().LocalPosition();
    // The pitch is 1.2, so column 2 lies at 2 * 1.2 and row 1 at -1 * 1.2, since y falls as rows
    // go down.
    EXPECT_FLOAT_EQ(place.x, 2.4f);
    EXPECT_FLOAT_EQ(place.y, -1.2f);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col + 1 < 4; ++col) EXPECT_NE(At(col, row).chess, At(col + 1, row).chess);
    for (int col = 0; col < 4; ++col) EXPECT_NE(At(col, 0).chess, At(col, 1).chess);
}

TEST_F(BoardCellsTest, CellsTakeItemsAndLetThemGoByTheirKind) {
    Build(5, 1, "10 20 13 14 00\n");
    // One entry per column of the grid above. A wire takes a piece in but holds it, while a solid
    // cell and a hole take none in yet do not report themselves as holding one.
    const bool into[] = {true, true, true, false, false};
    const bool out[] = {true, true, false, true, true};
    for (int col = 0; col < 5; ++col) {
        EXPECT_EQ(At(col, 0).CanGoInto(), into[col]) << col;
        EXPECT_EQ(At(col, 0).CanGoOut(), out[col]) << col;
    }
    EXPECT_TRUE(At(4, 0).IsNone());
    EXPECT_TRUE(At(3, 0).IsHaveDestroybleObstacle());
}

TEST_F(BoardCellsTest, OffTheBoardIsNoneUnlessClamped) {
    Build(3, 2, "10 10 10\n10 10 10\n");
    struct Case {
        int col, row;
        bool safe;
        int wantCol, wantRow;  // -1: none
    };
    // With safe set, each coordinate is clamped by itself to the board: on 3 x 2, (9, 9) becomes
    // (2, 1) and (-1, -1) becomes (0, 0).
    for (const Case& c : {Case{-1, 0, false, -1, -1}, Case{0, -1, false, -1, -1}, Case{3, 0, false, -1, -1},
                          Case{0, 2, false, -1, -1}, Case{-1, -1, true, 0, 0}, Case{9, 9, true, 2, 1},
                          Case{2, 1, false, 2, 1}}) {
        const Square* square = manager.GetSquare(c.col, c.row, c.safe);
        if (c.wantCol < 0) {
            EXPECT_EQ(square, nullptr) << c.col << "," << c.row;
        } else {
            ASSERT_NE(square, nullptr) << c.col << "," << c.row;
            EXPECT_EQ(square->col, c.wantCol);
            EXPECT_EQ(square->row, c.wantRow);
        }
    }
    EXPECT_EQ(At(0, 0).GetNeighborLeft(), nullptr);
    EXPECT_EQ(At(0, 0).GetNeighborTop(), nullptr);
    // Clamping turns a missing neighbour into the cell itself, so a caller asking for the safe
    // form must expect to get its own cell back.
    EXPECT_EQ(At(0, 0).GetNeighborLeft(true), &At(0, 0));
    EXPECT_EQ(At(2, 1).GetNeighborRight(), nullptr);
    EXPECT_EQ(At(2, 1).GetNeighborBottom(true), &At(2, 1));
    // Comparing vectors also fixes the order: below, left, right. The missing cell above row 0 is
    // left out rather than added as null.
    EXPECT_EQ(At(1, 0).GetAllNeghbors(), (std::vector<Square*>{&At(1, 1), &At(0, 0), &At(2, 0)}));
}

TEST_F(BoardCellsTest, ASolidCellAnywhereAboveIsFoundUpToTheTopRow) {
    Build(2, 4, "10 10\n14 10\n10 16\n10 10\n");
    EXPECT_FALSE(At(0, 0).IsHaveSolidAbove());
    // The search starts at the cell itself, so a solid cell counts as being under one.
    EXPECT_TRUE(At(0, 1).IsHaveSolidAbove());
    // The solid is two rows up with an empty cell between, so the search does not stop at the
    // first free cell.
    EXPECT_TRUE(At(0, 3).IsHaveSolidAbove());
    EXPECT_FALSE(At(1, 1).IsHaveSolidAbove());
    // An undestroyable cell blocks like a solid one, but only downwards: (1, 1), just above it,
    // stays free.
    EXPECT_TRUE(At(1, 3).IsHaveSolidAbove());
}

TEST_F(BoardCellsTest, DamageTakesOneLayerAHitAndReachesSolidNeighbours) {
    struct Case {
        const char* name;
        std::string grid;
        int hits;  // on cell 0,0
        SquareTypes hitType, neighbourType;
        std::size_t hitLayers;
        int score, blocksLeft;
    };
    // Each layer removed scores 100, whether it was hit directly or through a neighbour. The
    // undestroyable cases keep their layer and score nothing, and blocksLeft counts only block
    // layers, so opening the solid in 24 leaves it at 1.
    for (const Case& c : {
             Case{"a solid neighbour", "10 14\n", 1, SquareTypes::EMPTY, SquareTypes::EMPTY, 0, 100, 0},
             Case{"a thriving neighbour", "10 17\n", 1, SquareTypes::EMPTY, SquareTypes::EMPTY, 0, 100, 0},
             Case{"an undestroyable neighbour", "10 16\n", 1, SquareTypes::EMPTY, SquareTypes::UNDESTROYABLE, 0, 0, 0},
             Case{"an undestroyable cell", "16 10\n", 2, SquareTypes::UNDESTROYABLE, SquareTypes::EMPTY, 1, 0, 0},
             Case{"a double block, once", "50 10\n", 1, SquareTypes::BLOCK, SquareTypes::EMPTY, 1, 100, 1},
             Case{"a double block, twice", "50 10\n", 2, SquareTypes::EMPTY, SquareTypes::EMPTY, 0, 200, 0},
             Case{"a wire opening", "13 10\n", 1, SquareTypes::EMPTY, SquareTypes::EMPTY, 0, 100, 0},
             Case{"a block under a solid", "24 10\n", 1, SquareTypes::BLOCK, SquareTypes::EMPTY, 1, 100, 1},
             // A solid cell hit passes nothing on to a solid neighbour.
             Case{"two solids", "14 14\n", 1, SquareTypes::EMPTY, SquareTypes::SOLIDBLOCK, 0, 100, 0},
         }) {
        // Score would otherwise carry over from the case before. The fixture's manager belongs to
        // the world being reset, so the loop works only through level.
        engine::ResetWorld();
        LevelManager::ResetStatics();
        LevelManager& level = engine::GameObject::Create("LevelManager").AddComponent<LevelManager>();
        level.ProcessGameDataFromString("MODE 3\nSIZE 2/1\nLIMIT 0/9\nCOLOR LIMIT 4\nSTARS 1/2/3\n" + c.grid);
        level.InitBlocks();
        level.GenerateLevel();
        for (int i = 0; i < c.hits; ++i) level.GetSquare(0, 0)->DestroyBlock();

        EXPECT_EQ(level.GetSquare(0, 0)->type, c.hitType) << c.name;
        EXPECT_EQ(level.GetSquare(0, 0)->block.size(), c.hitLayers) << c.name;
        EXPECT_EQ(level.GetSquare(1, 0)->type, c.neighbourType) << c.name;
        EXPECT_EQ(LevelManager::Score(), c.score) << c.name;
        EXPECT_EQ(level.TargetBlocks(), c.blocksLeft) << c.name;
    }
}

TEST_F(BoardCellsTest, AThrivingBlockDestroyedIsRememberedAndALayerGoesAfterItsFall) {
    Build(2, 1, "17 10\n");
    // Taken before the hit, because a destroyed layer leaves the cell's stack at once. The handle
    // turns false when the object itself goes.
    engine::Handle<engine::GameObject> layer = At(0, 0).block.back();

    At(1, 0).DestroyBlock();
    EXPECT_TRUE(manager.thrivingBlockDestroyed);
    // The two steps bracket the layer's life: still there after 1.0 s, gone by 1.6 s.
    Step(1.0f);
    EXPECT_TRUE(layer);
    Step(0.6f);
    EXPECT_FALSE(layer);
}

TEST_F(BoardCellsTest, StarsRiseWithTheScoreAndNeverFall) {
    Build(1, 1, "10\n");
    // Inside this test the local type hides the fixture's Step method, so no frame can be run here
    // by that name.
    struct Step {
        int add, stars;
    };
    // The running totals are 50, 100, 350 and 500 against thresholds 100, 300 and 500, so reaching
    // a threshold exactly already earns its star.
    for (const Step s : {Step{50, 0}, Step{50, 1}, Step{250, 2}, Step{150, 3}}) {
        manager.PopupScore(s.add, {}, 0);
        EXPECT_EQ(manager.stars, s.stars) << LevelManager::Score();
    }
    LevelManager::SetScore(0);
    manager.CheckStars();
    EXPECT_EQ(manager.stars, 3);
    EXPECT_EQ(LevelManager::Score(), 0);
}

}  // namespace

namespace {

TEST_F(BoardCellsTest, AnObstacleLayerIsThrownOffButABlockLayerOnlyHides) {
    Build(3, 1, "14 10 20\n");
    // Both pointers are fetched before the hits, since afterwards the layers can no longer be
    // reached through their cells.
    engine::GameObject* solid = At(0, 0).block.back().Get();
    engine::GameObject* block = At(2, 0).block.back().Get();
    At(1, 0).DestroyBlock();
    At(2, 0).DestroyBlock();

    const engine::Vector3 start = solid->GetTransform().Position();
    // Kept short so that the thrown layer still exists when its raw pointer is read below.
    Step(0.1f);
    EXPECT_NE(solid->GetTransform().Position(), start);
    EXPECT_NE(solid->GetComponent<engine::Ballistic>(), nullptr);
    EXPECT_FALSE(block->ActiveSelf());
    EXPECT_EQ(block->GetComponent<engine::Ballistic>(), nullptr);
}

TEST_F(BoardCellsTest, AnIngredientLevelMarksTheExitsBesideTheBottomCorners) {
    // Build is bypassed because it always writes MODE 3 and has no place for COLLECT ITEMS.
    manager.ProcessGameDataFromString("MODE 2\nSIZE 3/2\nLIMIT 0/9\nCOLOR LIMIT 4\nSTARS 1/2/3\nCOLLECT ITEMS 1\n");
    manager.GenerateLevel();
    std::vector<float> sides;
    for (engine::GameObject* child : manager.gameField->Children())
        if (child->Name() == "IngredientExit") {
            EXPECT_FLOAT_EQ(child->GetTransform().Position().y, At(0, 1).GetTransform().Position().y);
            sides.push_back(child->GetTransform().Position().x);
        }
    // Must stop the test on a wrong count, as the next lines index both entries. The order is left
    // exit first, then right, each 0.8 outside its corner cell.
    ASSERT_EQ(sides.size(), 2u);
    EXPECT_FLOAT_EQ(sides[0], At(0, 1).GetTransform().Position().x - 0.8f);
    EXPECT_FLOAT_EQ(sides[1], At(2, 1).GetTransform().Position().x + 0.8f);
}

}  // namespace
