#include "match3/board/Square.h"

#include "engine/object/Destruction.h"
#include "engine/routine/Waits.h"
#include "match3/board/LevelManager.h"

bool Square::CanGoInto() const {
    return type == SquareTypes::EMPTY || type == SquareTypes::BLOCK || type == SquareTypes::WIREBLOCK ||
           type == SquareTypes::DOUBLEBLOCK;
}

bool Square::CanGoOut() const { return type != SquareTypes::WIREBLOCK; }

bool Square::IsHaveDestroybleObstacle() const {
    return type == SquareTypes::SOLIDBLOCK || type == SquareTypes::THRIVING;
}

Square* Square::GetNeighborLeft(bool safe) const {
    if (col == 0 && !safe) return nullptr;
    LevelManager* level = LevelManager::Instance();
    return level ? level->GetSquare(col - 1, row, safe) : nullptr;
}

Square* Square::GetNeighborRight(bool safe) const {
    LevelManager* level = LevelManager::Instance();
    return level ? level->GetSquare(col + 1, row, safe) : nullptr;
}

Square* Square::GetNeighborTop(bool safe) const {
    if (row == 0 && !safe) return nullptr;
    LevelManager* level = LevelManager::Instance();
    return level ? level->GetSquare(col, row - 1, safe) : nullptr;
}

Square* Square::GetNeighborBottom(bool safe) const {
    LevelManager* level = LevelManager::Instance();
    return level ? level->GetSquare(col, row + 1, safe) : nullptr;
}

std::vector<Square*> Square::GetAllNeghbors() const {
    std::vector<Square*> neighbours;
    for (Square* square : {GetNeighborBottom(), GetNeighborTop(), GetNeighborLeft(), GetNeighborRight()})
        if (square) neighbours.push_back(square);
    return neighbours;
}

bool Square::IsHaveSolidAbove() const {
    LevelManager* level = LevelManager::Instance();
    if (!level) return false;
    for (std::int32_t r = row; r >= 0; --r) {
        const Square* square = level->GetSquare(col, r);
        if (square && (square->type == SquareTypes::SOLIDBLOCK || square->type == SquareTypes::UNDESTROYABLE ||
                       square->type == SquareTypes::THRIVING))
            return true;
    }
    return false;
}

void Square::DestroyBlock() {
    if (type == SquareTypes::UNDESTROYABLE) return;
    if (!IsHaveDestroybleObstacle())
        for (Square* neighbour : GetAllNeghbors())
            if (neighbour->IsHaveDestroybleObstacle()) neighbour->DestroyBlock();
    if (block.empty()) return;

    LevelManager* level = LevelManager::Instance();
    engine::GameObject* top = block.back().Get();
    const engine::Vector3 at = GetTransform().Position();
    switch (type) {
        case SquareTypes::BLOCK:
            // UNWIRED: LevelManager.CheckCollectedTarget (the cell's "Block(Clone)" child flies to the blocks panel)
            if (level) {
                level->PopupScore(level->scoreForBlock, at, 0);
                level->SetTargetBlocks(level->TargetBlocks() - 1);
            }
            if (top) top->SetActive(false);
            break;
        case SquareTypes::WIREBLOCK:
            if (level) level->PopupScore(level->scoreForWireBlock, at, 0);
            break;
        case SquareTypes::SOLIDBLOCK:
            if (level) level->PopupScore(level->scoreForSolidBlock, at, 0);
            break;
        case SquareTypes::THRIVING:
            if (level) {
                level->PopupScore(level->scoreForThrivingBlock, at, 0);
                level->thrivingBlockDestroyed = true;
            }
            break;
        default:
            break;
    }
    // UNWIRED: SoundBase.PlayOneShot (block_destroy, for every layer but a block; its debris is the look's)
    StartCoroutine(RemoveLayerLater(block.back()));
    if (block.size() >= 2) type = SquareTypes::BLOCK;
    block.pop_back();
    if (block.empty()) type = SquareTypes::EMPTY;
}

engine::Routine Square::RemoveLayerLater(engine::Handle<engine::GameObject> layer) {
    co_await engine::WaitForSeconds(LAYER_REMOVE_DELAY);
    if (engine::GameObject* object = layer.Get()) engine::Destroy(object);
}
