// The board's cells as the level file lays them out, and the score of the running level.
#include <algorithm>
#include <string>
#include <utility>

#include "core/save/PlayerState.h"
#include "engine/look/Match3Art.h"
#include "match3/board/SoundBase.h"
#include "match3/board/LevelManager.h"
#include "match3/board/Match3Look.h"

namespace {

// Depths are local to the cell, and a smaller z stands nearer the viewer. Block layers lie just in
// front of the cell, obstacles well in front of them.
constexpr float BLOCK_DEPTH = -0.01f;
constexpr float OBSTACLE_DEPTH = -0.5f;

// A null name is how CreateObstacles learns that there is nothing to build: NONE, EMPTY, BLOCK and
// DOUBLEBLOCK are not obstacles and end there.
const char* ObstacleName(SquareTypes type) {
    switch (type) {
        case SquareTypes::WIREBLOCK: return "WireBlock(Clone)";
        case SquareTypes::SOLIDBLOCK: return "SolidBlock(Clone)";
        case SquareTypes::UNDESTROYABLE: return "UndestroyableBlock(Clone)";
        case SquareTypes::THRIVING: return "ThrivingBlock(Clone)";
        default: return nullptr;
    }
}

// Asked only after ObstacleName has given a name, so of the four obstacles only THRIVING reaches
// the default.
engine::Match3Layer ObstacleLayer(SquareTypes type) {
    switch (type) {
        case SquareTypes::WIREBLOCK: return engine::Match3Layer::Wire;
        case SquareTypes::SOLIDBLOCK: return engine::Match3Layer::Solid;
        case SquareTypes::UNDESTROYABLE: return engine::Match3Layer::Undestroyable;
        default: return engine::Match3Layer::Thriving;
    }
}

// The frame's bar stands this far out from a cell's centre, a little inside the cell's edge.
constexpr float EDGE_INSET = 0.06f;
// Half the thickness equals the inset, so the bar's outer side meets the cell's edge. In a cell
// 1.0 wide the bar's centre is 0.44 from the middle and the bar spans 0.38 to 0.50.
constexpr float EDGE_THICKNESS = 0.12f;

}  // namespace

// Made on first use as a child of this object and remembered through a handle. A new field is made
// only when that handle no longer gives an object.
engine::GameObject& LevelManager::GameField() {
    if (engine::GameObject* field = gameField.Get()) return *field;
    engine::GameObject& field = engine::GameObject::Create("GameField", &GetGameObject());
    gameField = field;
    return field;
}

// The layer is a child of the square, so its depth counts from the cell. Layers are appended to
// square.block in the order they are built: block layers first, then the obstacle.
engine::GameObject& LevelManager::AddLayer(Square& square, std::string name, float depth) {
    engine::GameObject& layer = engine::GameObject::Create(std::move(name), &square.GetGameObject());
    layer.GetTransform().SetLocalPosition({0.0f, 0.0f, depth});
    square.block.emplace_back(layer);
    return layer;
}

// The array is sized and emptied before any cell is made, because CreateSquare writes its handle
// by index with a checked access. The colours alternate along rows and columns: with 9 columns row
// 0 starts on false and row 1 on true; with 8 columns the extra flip makes row 0 start on true and
// row 1 on false.
void LevelManager::GenerateLevel() {
    squaresArray.assign(static_cast<std::size_t>(maxCols * maxRows), {});
    bool chess = false;
    for (std::int32_t row = 0; row < maxRows; ++row) {
        // A row of an even count ends on the colour it began with: the next begins on the other.
        if (maxCols % 2 == 0) chess = !chess;
        for (std::int32_t col = 0; col < maxCols; ++col) {
            CreateSquare(col, row, chess);
            chess = !chess;
        }
    }
    ShowIngredientExitMarkers();
}

// Marks the two bottom corners only when the level collects ingredients and at least one of the
// two targets is set. It needs the squares of GenerateLevel, since the markers are placed from the
// corner cells.
void LevelManager::ShowIngredientExitMarkers() {
    if (target != Match3Target::INGREDIENT) return;
    if (ingrTarget[0] == Ingredients::None && ingrTarget[1] == Ingredients::None) return;
    // The second value is the side to step outwards: -1 puts the marker left of the first column,
    // 1 puts it right of the last.
    for (const auto& [col, side] : {std::pair{0, -1.0f}, std::pair{maxCols - 1, 1.0f}}) {
        const Square* corner = GetSquare(col, maxRows - 1);
        if (!corner) continue;
        engine::GameObject& marker = engine::GameObject::Create("IngredientExit", &GameField());
        Match3Look::Show(marker, engine::Match3Art::EffectName(engine::Match3Effect::Exit), {0.6f, 0.6f},
                         Match3Look::CELL_ORDER);
        marker.GetTransform().SetPosition(corner->GetTransform().Position() +
                                          engine::Vector3{side * EXIT_MARKER_OFFSET, 0.0f, 0.0f});
    }
}

void LevelManager::CreateSquare(std::int32_t col, std::int32_t row, bool chess) {
    engine::GameObject& object = engine::GameObject::Create("Square", &GameField());
    // The first square is column 0, row 0 at the top left; y falls as the row grows, so row 2 lies
    // two cell heights below it.
    object.GetTransform().SetLocalPosition(
        firstSquarePosition + engine::Vector3{squareWidth * static_cast<float>(col),
                                              -squareHeight * static_cast<float>(row), 0.0f});
    Square& square = object.AddComponent<Square>();
    Match3Look::Show(object, engine::Match3Art::CellName(chess), {squareWidth, squareHeight}, Match3Look::CELL_ORDER);
    square.chess = chess;
    square.col = col;
    square.row = row;
    square.type = SquareTypes::EMPTY;
    // Cells are stored row by row: with 9 columns, column 2 of row 3 is 2 + 3 * 9 = 29.
    // levelSquaresFile uses the same index and must have an entry for every cell, or the checked
    // access throws.
    const std::size_t index = static_cast<std::size_t>(col + row * maxCols);
    squaresArray.at(index) = square;

    switch (levelSquaresFile.at(index).block) {
        // A hole still gets its Square, kept inactive, so that every index has a cell and the
        // other methods can ask IsNone instead of handling a gap in the array.
        case SquareTypes::NONE:
            object.SetActive(false);
            square.type = SquareTypes::NONE;
            break;
        case SquareTypes::EMPTY:
            CreateObstacles(col, row, square, SquareTypes::NONE);
            break;
        case SquareTypes::BLOCK:
            ShowLayer(AddLayer(square, "Block(Clone)", BLOCK_DEPTH), engine::Match3Layer::Block, Match3Look::BLOCK_ORDER);
            // Set before CreateObstacles, which overwrites the type when the file also puts an
            // obstacle here. In the other order the obstacle's type would be lost.
            square.type = SquareTypes::BLOCK;
            CreateObstacles(col, row, square, SquareTypes::NONE);
            break;
        case SquareTypes::DOUBLEBLOCK:
            ShowLayer(AddLayer(square, "Block(Clone)", BLOCK_DEPTH), engine::Match3Layer::Block, Match3Look::BLOCK_ORDER);
            // The upper layer shows the double-block picture, a little in front of the first.
            ShowLayer(AddLayer(square, "Block(Clone)", 2.0f * BLOCK_DEPTH), engine::Match3Layer::DoubleBlock,
                      Match3Look::BLOCK_ORDER);
            // There is no separate type for a double block once it is built: the cell is a BLOCK,
            // and the second entry in square.block is what tells it apart.
            square.type = SquareTypes::BLOCK;
            CreateObstacles(col, row, square, SquareTypes::NONE);
            break;
        default:
            break;
    }
}

// With NONE the obstacle comes from the level file; with another type that one is put on the cell
// whatever the file says, which lets an obstacle be added to a cell during play.
void LevelManager::CreateObstacles(std::int32_t col, std::int32_t row, Square& square, SquareTypes type) {
    const SquareTypes obstacle =
        type == SquareTypes::NONE ? levelSquaresFile.at(static_cast<std::size_t>(col + row * maxCols)).obstacle : type;
    const char* name = ObstacleName(obstacle);
    if (!name) return;
    // Obstacles stand in front of the pieces; the undestroyable keeps the order of the blocks.
    ShowLayer(AddLayer(square, name, OBSTACLE_DEPTH), ObstacleLayer(obstacle),
              obstacle == SquareTypes::UNDESTROYABLE ? Match3Look::BLOCK_ORDER : Match3Look::OBSTACLE_ORDER);
    // The obstacle's type hides the block's: a BLOCK cell with a wire becomes WIREBLOCK, while its
    // block layer stays in square.block beneath.
    square.type = obstacle;
    // A thriving block removes the piece on its cell; the piece leaves the cell first, so that its end does not
    // damage the block that has just grown there.
    if (obstacle == SquareTypes::THRIVING)
        if (Item* item = square.item.Get()) {
            square.item.Reset();
            item->square.Reset();
            item->DestroyItem();
        }
}

void LevelManager::ShowLayer(engine::GameObject& layer, engine::Match3Layer art, int order) const {
    Match3Look::Show(layer, engine::Match3Art::LayerName(art), {squareWidth, squareHeight}, order);
}

// Draws a bar on each side of a playable cell where the neighbour is a hole or lies off the board.
// Holes inside the board are therefore framed too, and a lone cell gets four bars. It reads the
// finished squares, so GenerateLevel must have run.
void LevelManager::GenerateOutline() {
    struct Side {
        std::int32_t dc, dr;
        float angle;
    };
    for (std::int32_t row = 0; row < maxRows; ++row)
        for (std::int32_t col = 0; col < maxCols; ++col) {
            const Square* cell = GetSquare(col, row);
            if (!cell || cell->IsNone()) continue;
            // The sides go up, right, down, left. The picture is used unturned for the top side
            // and rotated for the others.
            for (const Side side : {Side{0, -1, 0.0f}, Side{1, 0, 270.0f}, Side{0, 1, 180.0f}, Side{-1, 0, 90.0f}}) {
                const Square* next = GetSquare(col + side.dc, row + side.dr);
                if (next && !next->IsNone()) continue;
                engine::GameObject& edge = engine::GameObject::Create("outline", &GameField());
                const engine::Vector3 at = cell->GetTransform().Position();
                // Row 0 is at the top: a step down the rows is a step down the screen.
                edge.GetTransform().SetPosition(
                    at + engine::Vector3{static_cast<float>(side.dc) * (squareWidth / 2.0f - EDGE_INSET),
                                         -static_cast<float>(side.dr) * (squareHeight / 2.0f - EDGE_INSET), 0.0f});
                edge.GetTransform().SetLocalRotationZ(side.angle);
                // One order above the cells, so that the bar is drawn over the cell's own picture.
                Match3Look::Show(edge, engine::Match3Art::EffectName(engine::Match3Effect::Edge),
                                 {squareWidth, EDGE_THICKNESS}, Match3Look::CELL_ORDER + 1);
            }
        }
}

// With safe set, a place off the board is moved to the nearest cell; without it, such a place
// gives null. Callers must still check for null, as the board may not be built yet.
Square* LevelManager::GetSquare(std::int32_t col, std::int32_t row, bool safe) const {
    // Without a column or a row the upper bound below would be -1, and std::clamp is undefined
    // when the bounds are reversed.
    if (maxCols < 1 || maxRows < 1) return nullptr;
    if (safe) {
        col = std::clamp(col, 0, maxCols - 1);
        row = std::clamp(row, 0, maxRows - 1);
    } else if (col < 0 || row < 0 || col >= maxCols || row >= maxRows) {
        return nullptr;
    }
    const std::size_t index = static_cast<std::size_t>(col + row * maxCols);
    return index < squaresArray.size() ? squaresArray[index].Get() : nullptr;
}

// The score and the stars are brought up to date even when popups are switched off; the flag
// decides only whether the number is shown.
void LevelManager::PopupScore(std::int32_t value, engine::Vector3 pos, std::int32_t color) {
    SetScore(Score() + value);
    CheckStars();
    if (showPopupScores) ShowScorePopup(value, pos, color);
}

// Compares the score with the thresholds from the highest down, and never lowers the stars. If
// stars is 0 and one large gain passes star2, reached is 2: marks 0 and 1 light up and the sound
// plays once.
void LevelManager::CheckStars() {
    const std::int32_t score = Score();
    const std::int32_t reached = score >= star3() ? 3 : score >= star2() ? 2 : score >= star1() ? 1 : 0;
    // Called on every gain, so this return keeps the sound from playing again while no new star is
    // reached.
    if (reached <= stars) return;
    for (std::int32_t i = stars; i < reached; ++i)
        if (engine::GameObject* mark = starsAnim[static_cast<std::size_t>(i)].Get()) mark->SetActive(true);
    stars = reached;
    SoundBase::Play(&SoundBase::getStarIngr);
}

// score_ holds only the encrypted value, so reading and writing must go through this pair.
std::int32_t LevelManager::Score() { return static_cast<std::int32_t>(PlayerState::Decrypt(score_)); }
void LevelManager::SetScore(std::int32_t value) { score_ = PlayerState::Encrypt(value); }
void LevelManager::ResetStatics() {
    // The zero is encrypted as well, because Score decrypts whatever is stored here.
    score_ = PlayerState::Encrypt(0);
    for (GameStateEvents* event :
         {&OnMapState, &OnEnterGame, &OnLevelLoaded, &OnMenuPlay, &OnMenuComplete, &OnStartPlay, &OnWin, &OnLose})
        event->Clear();
}
