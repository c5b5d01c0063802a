// The board's cells as the level file lays them out, and the score of the running level.
#include <algorithm>
#include <string>
#include <utility>

#include "core/save/PlayerState.h"
#include "match3/board/SoundBase.h"
#include "match3/board/LevelManager.h"

namespace {

constexpr float BLOCK_DEPTH = -0.01f;
constexpr float OBSTACLE_DEPTH = -0.5f;

const char* ObstacleName(SquareTypes type) {
    switch (type) {
        case SquareTypes::WIREBLOCK: return "WireBlock(Clone)";
        case SquareTypes::SOLIDBLOCK: return "SolidBlock(Clone)";
        case SquareTypes::UNDESTROYABLE: return "UndestroyableBlock(Clone)";
        case SquareTypes::THRIVING: return "ThrivingBlock(Clone)";
        default: return nullptr;
    }
}

}  // namespace

engine::GameObject& LevelManager::GameField() {
    if (engine::GameObject* field = gameField.Get()) return *field;
    engine::GameObject& field = engine::GameObject::Create("GameField", &GetGameObject());
    gameField = field;
    return field;
}

engine::GameObject& LevelManager::AddLayer(Square& square, std::string name, float depth) {
    engine::GameObject& layer = engine::GameObject::Create(std::move(name), &square.GetGameObject());
    layer.GetTransform().SetLocalPosition({0.0f, 0.0f, depth});
    square.block.emplace_back(layer);
    return layer;
}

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
    // UNWIRED: LevelManager.AnimateField (the field slides in, then the level plays)
}

void LevelManager::ShowIngredientExitMarkers() {
    if (target != Match3Target::INGREDIENT) return;
    if (ingrTarget[0] == Ingredients::None && ingrTarget[1] == Ingredients::None) return;
    for (const auto& [col, side] : {std::pair{0, -1.0f}, std::pair{maxCols - 1, 1.0f}}) {
        const Square* corner = GetSquare(col, maxRows - 1);
        if (!corner) continue;
        engine::GameObject& marker = engine::GameObject::Create("IngredientExit", &GameField());
        marker.GetTransform().SetPosition(corner->GetTransform().Position() +
                                          engine::Vector3{side * EXIT_MARKER_OFFSET, 0.0f, 0.0f});
    }
}

void LevelManager::CreateSquare(std::int32_t col, std::int32_t row, bool chess) {
    engine::GameObject& object = engine::GameObject::Create("Square", &GameField());
    object.GetTransform().SetLocalPosition(
        firstSquarePosition + engine::Vector3{squareWidth * static_cast<float>(col),
                                              -squareHeight * static_cast<float>(row), 0.0f});
    Square& square = object.AddComponent<Square>();
    square.chess = chess;
    square.col = col;
    square.row = row;
    square.type = SquareTypes::EMPTY;
    const std::size_t index = static_cast<std::size_t>(col + row * maxCols);
    squaresArray.at(index) = square;

    switch (levelSquaresFile.at(index).block) {
        case SquareTypes::NONE:
            object.SetActive(false);
            square.type = SquareTypes::NONE;
            break;
        case SquareTypes::EMPTY:
            CreateObstacles(col, row, square, SquareTypes::NONE);
            break;
        case SquareTypes::BLOCK:
            AddLayer(square, "Block(Clone)", BLOCK_DEPTH);
            square.type = SquareTypes::BLOCK;
            CreateObstacles(col, row, square, SquareTypes::NONE);
            break;
        case SquareTypes::DOUBLEBLOCK:
            AddLayer(square, "Block(Clone)", BLOCK_DEPTH);
            // The upper layer shows the double-block picture, a little in front of the first.
            AddLayer(square, "Block(Clone)", 2.0f * BLOCK_DEPTH);
            square.type = SquareTypes::BLOCK;
            CreateObstacles(col, row, square, SquareTypes::NONE);
            break;
        default:
            break;
    }
}

void LevelManager::CreateObstacles(std::int32_t col, std::int32_t row, Square& square, SquareTypes type) {
    const SquareTypes obstacle =
        type == SquareTypes::NONE ? levelSquaresFile.at(static_cast<std::size_t>(col + row * maxCols)).obstacle : type;
    const char* name = ObstacleName(obstacle);
    if (!name) return;
    AddLayer(square, name, OBSTACLE_DEPTH);
    square.type = obstacle;
    // UNWIRED: Item.DestroyItem (a thriving block removes the item on its square)
}

Square* LevelManager::GetSquare(std::int32_t col, std::int32_t row, bool safe) const {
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

void LevelManager::PopupScore(std::int32_t value, engine::Vector3, std::int32_t) {
    SetScore(Score() + value);
    // The score bar and the floating number at the place, in the colour, are the look's.
    CheckStars();
}

void LevelManager::CheckStars() {
    const std::int32_t score = Score();
    const std::int32_t reached = score >= star3() ? 3 : score >= star2() ? 2 : score >= star1() ? 1 : 0;
    if (reached <= stars) return;
    stars = reached;
    SoundBase::Play(&SoundBase::getStarIngr);
}

std::int32_t LevelManager::Score() { return static_cast<std::int32_t>(PlayerState::Decrypt(score_)); }
void LevelManager::SetScore(std::int32_t value) { score_ = PlayerState::Encrypt(value); }
void LevelManager::ResetStatics() { score_ = PlayerState::Encrypt(0); }
