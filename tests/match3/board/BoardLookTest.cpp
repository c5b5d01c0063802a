// What the board shows: chequered cells, layers and obstacles in their drawing order, pieces by colour and type,
// and a frame along the board's edges and its holes.
#include <gtest/gtest.h>

#include <string>

#include "engine/look/Match3Art.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "match3/board/LevelManager.h"
#include "match3/board/Match3Look.h"
#include "tests/support/GameTest.h"

namespace {

// Builds small boards from level text and compares the sprite names and sort orders of their
// renderers with the names Match3Art gives and the constants of Match3Look. Build hands the text
// to the LevelManager and generates the board, Picture fetches the renderer of an object, and
// Edges counts the frame pieces under the game field. A piece is given a Step after each change
// before its picture is read, while the frame is there once GenerateOutline has been called.
class BoardLookTest : public joinery::testing::GameTest {
protected:
    void Build(int cols, int rows, const std::string& grid) {
        // The grid comes last, one line per row, each cell two digits: the block first, the
        // obstacle second.
        manager.ProcessGameDataFromString("MODE 0\nSIZE " + std::to_string(cols) + "/" + std::to_string(rows) +
                                          "\nLIMIT 0/9\nCOLOR LIMIT 4\nSTARS 1/2/3\n" + grid);
        manager.GenerateLevel();
    }
    static const engine::SpriteRenderer& Picture(const engine::GameObject& object) {
        const auto* picture = object.GetComponent<engine::SpriteRenderer>();
        EXPECT_NE(picture, nullptr) << object.Name();
        return *picture;
    }
    int Edges() const {
        int edges = 0;
        for (const engine::GameObject* child : manager.gameField->Children()) edges += child->Name() == "outline";
        return edges;
    }

    LevelManager& manager = engine::GameObject::Create("LevelManager").AddComponent<LevelManager>();
};

TEST_F(BoardLookTest, CellsLayersAndObstaclesShowInTheBoardsDrawingOrder) {
    // One cell of each kind: 10 is plain, 50 a double block and 14 a solid obstacle on a plain
    // cell.
    Build(3, 1, "10 50 14\n");
    const Square& plain = *manager.GetSquare(0, 0);
    EXPECT_EQ(Picture(plain.GetGameObject()).Sprite(), engine::Match3Art::CellName(plain.chess));
    EXPECT_EQ(Picture(plain.GetGameObject()).SortOrder(), Match3Look::CELL_ORDER);

    const Square& doubled = *manager.GetSquare(1, 0);
    // A double block keeps two objects in its block list, and the second carries the double
    // picture. The solid cell has no layer, so its obstacle is entry 0.
    EXPECT_EQ(Picture(*doubled.block[1]).Sprite(), engine::Match3Art::LayerName(engine::Match3Layer::DoubleBlock));
    EXPECT_EQ(Picture(*doubled.block[0]).SortOrder(), Match3Look::BLOCK_ORDER);
    const Square& solid = *manager.GetSquare(2, 0);
    EXPECT_EQ(Picture(*solid.block[0]).Sprite(), engine::Match3Art::LayerName(engine::Match3Layer::Solid));
    EXPECT_EQ(Picture(*solid.block[0]).SortOrder(), Match3Look::OBSTACLE_ORDER);
}

TEST_F(BoardLookTest, APieceShowsItsColourAndTypeAfterEachChange) {
    Build(1, 1, "10\n");
    Item& item = *manager.GetSquare(0, 0)->GenItem(false);
    Step();
    item.SetColor(3);
    Step();
    EXPECT_EQ(Picture(item.GetGameObject()).Sprite(), engine::Match3Art::PieceName(3, engine::Match3PieceForm::Plain));
    EXPECT_EQ(Picture(item.GetGameObject()).SortOrder(), Match3Look::ITEM_ORDER);

    item.currentType = ItemsTypes::VERTICAL_STRIPPED;
    Step();
    EXPECT_EQ(Picture(item.GetGameObject()).Sprite(),
              engine::Match3Art::PieceName(3, engine::Match3PieceForm::Vertical));
    item.currentType = ItemsTypes::BOMB;
    Step();
    // The piece still has colour 3 here, but the bomb's picture takes no colour.
    EXPECT_EQ(Picture(item.GetGameObject()).Sprite(), engine::Match3Art::BombName());
}

TEST_F(BoardLookTest, TheFrameRunsAlongTheEdgesAndAroundHoles) {
    Build(3, 2, "10 10 10\n10 10 10\n");
    manager.GenerateOutline();
    // One frame piece for each cell side on the border: 3 + 2 sides, twice, make 10.
    EXPECT_EQ(Edges(), 2 * (3 + 2));
}

TEST_F(BoardLookTest, AHoleInTheMiddleIsFramedOnEverySideItTouches) {
    Build(3, 3, "10 10 10\n10 00 10\n10 10 10\n");
    manager.GenerateOutline();
    // The outer border gives 12 pieces and the hole at (1, 1) four more, 16 in all.
    EXPECT_EQ(Edges(), 4 * 3 + 4);
}

}  // namespace
