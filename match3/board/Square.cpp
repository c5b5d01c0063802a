/*
 * Holds a board cell's rules: which pieces may enter or leave, how its layers are hit away, and
 * how a run of one colour is found from it. Neighbours come from LevelManager's grid by column and
 * row, so without a level those look-ups give nullptr. A piece and its cell point at each other,
 * and GenItem and FallOut set both ends together. The cell's type has to agree with its block
 * stack; DestroyBlock updates the two together, while a coroutine destroys the dropped layer's
 * object later.
 */
#include "match3/board/Square.h"

#include <algorithm>
#include <cmath>

#include "core/utils/Random.h"
#include "engine/object/Destruction.h"
#include "engine/scene/Ballistic.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/view/Animator.h"
#include "engine/routine/Waits.h"
#include "match3/board/LevelManager.h"
#include "match3/board/SoundBase.h"

bool Square::CanGoInto() const {
    return type == SquareTypes::EMPTY || type == SquareTypes::BLOCK || type == SquareTypes::WIREBLOCK ||
           type == SquareTypes::DOUBLEBLOCK;
}

bool Square::CanGoOut() const { return type != SquareTypes::WIREBLOCK; }

bool Square::IsHaveDestroybleObstacle() const {
    return type == SquareTypes::SOLIDBLOCK || type == SquareTypes::THRIVING;
}

Square* Square::GetNeighborLeft(bool safe) const {
    // Column 0 ends here without asking the level; with safe set, column -1 is passed on for
    // GetSquare to clamp.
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
    // The walk starts at this cell, so a solid cell counts as being under itself.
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
    // This comes before the empty check, so a hit on a bare cell still damages the obstacles
    // beside it. The recursion is one step deep: the neighbours hit are obstacles themselves and
    // skip this loop.
    if (!IsHaveDestroybleObstacle())
        for (Square* neighbour : GetAllNeghbors())
            if (neighbour->IsHaveDestroybleObstacle()) neighbour->DestroyBlock();
    if (block.empty()) return;

    LevelManager* level = LevelManager::Instance();
    engine::GameObject* top = block.back().Get();
    const engine::Vector3 at = GetTransform().Position();
    switch (type) {
        case SquareTypes::BLOCK:
            if (level) {
                if (top) level->CheckCollectedTarget(*top);
                level->PopupScore(level->scoreForBlock, at, 0);
                level->SetTargetBlocks(level->TargetBlocks() - 1);
            }
            // A plain block vanishes at once, while the other kinds stay visible as they are
            // thrown off.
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
    // The type still names the kind that was hit; changing it before this test would throw off the
    // wrong layers.
    if (type != SquareTypes::BLOCK && top) {
        SoundBase::Play(&SoundBase::block_destroy);
        ThrowOff(*top);
    }
    StartCoroutine(RemoveLayerLater(block.back()));
    // The count is taken before the pop. A solid cell with two layers becomes BLOCK with one left;
    // the next hit scores that one as a plain block, pops it and leaves the cell EMPTY.
    if (block.size() >= 2) type = SquareTypes::BLOCK;
    block.pop_back();
    if (block.empty()) type = SquareTypes::EMPTY;
}

void Square::ThrowOff(engine::GameObject& layer) {
    // Debris falls in front of everything.
    if (auto* picture = layer.GetComponent<engine::SpriteRenderer>()) picture->SetSortOrder(DEBRIS_ORDER);
    if (auto* animator = layer.GetComponent<engine::Animator>()) animator->SetTrigger("BrickRotate");
    engine::Ballistic* ballistic = layer.GetComponent<engine::Ballistic>();
    if (!ballistic) ballistic = &layer.AddComponent<engine::Ballistic>();
    // A random direction inside the unit circle, then a lift.
    const float angle = Random::Range(0.0f, 6.2831853f);
    // The square root spreads the pushes evenly over the circle's area: a draw of 0.25 gives
    // radius 0.5, and half the radius encloses a quarter of the area. With strength 100 and angle
    // 0 the push is then (50, 0).
    const float radius = std::sqrt(Random::Value());
    const float strength = static_cast<float>(Random::Range(DEBRIS_PUSH_MIN, DEBRIS_PUSH_MAX));
    ballistic->Push({std::cos(angle) * radius * strength, std::sin(angle) * radius * strength});
    ballistic->Push({0.0f, static_cast<float>(Random::Range(DEBRIS_LIFT_MIN, DEBRIS_LIFT_MAX))});
}

engine::Routine Square::RemoveLayerLater(engine::Handle<engine::GameObject> layer) {
    co_await engine::WaitForSeconds(LAYER_REMOVE_DELAY);
    // The handle is resolved only after the wait, as the layer may have been destroyed meanwhile.
    if (engine::GameObject* object = layer.Get()) engine::Destroy(object);
}

Item* Square::GenItem(bool falling) {
    if (IsNone()) return nullptr;
    LevelManager* level = LevelManager::Instance();
    engine::GameObject* parent = level ? level->gameField.Get() : nullptr;
    engine::GameObject& object = engine::GameObject::Create("Item", parent);
    object.GetTransform().SetLocalScale({Item::ITEM_SCALE, Item::ITEM_SCALE, 0.0f});
    Item& created = object.AddComponent<Item>();
    created.square = *this;
    // This replaces the link to any earlier piece without destroying that piece, so the cell
    // should be vacant before the call.
    item = created;
    engine::Vector3 place = created.PlaceOnSquare();
    if (falling) {
        // Only the object starts higher; the cell already owns the piece, so board checks find it
        // here at once.
        place.y += Item::NEW_ITEM_HEIGHT;
        created.justCreatedItem = true;
    }
    object.GetTransform().SetPosition(place);
    return &created;
}

std::vector<Item*> Square::FindMatchesAround(FindSeparating separating, std::int32_t matches,
                                             std::unordered_set<const Item*>& countedSquaresGlobal) {
    std::vector<Item*> table;
    const Item* start = item.Get();
    LevelManager* level = LevelManager::Instance();
    if (!start || !level) return table;
    const std::int32_t colour = start->COLOR;
    auto joins = [&](const Square* square) -> Item* {
        Item* candidate = square ? square->item.Get() : nullptr;
        if (!candidate || candidate->destroying || candidate->COLOR != colour) return nullptr;
        if (candidate->currentType == ItemsTypes::BOMB || candidate->currentType == ItemsTypes::INGREDIENT)
            return nullptr;
        if (level->onlyFalling && !candidate->justCreatedItem) return nullptr;
        // This keeps the walk finite: a joined cell pushes both its neighbours, including the one
        // the walk came from.
        if (std::find(table.begin(), table.end(), candidate) != table.end()) return nullptr;
        return candidate;
    };
    // From each joined cell the walk goes on both ways along the line.
    auto walk = [&](bool vertical) {
        std::vector<const Square*> open{this};
        while (!open.empty()) {
            const Square* at = open.back();
            open.pop_back();
            Item* joined = joins(at);
            if (!joined) continue;
            table.push_back(joined);
            countedSquaresGlobal.insert(joined);
            open.push_back(vertical ? at->GetNeighborTop() : at->GetNeighborLeft());
            open.push_back(vertical ? at->GetNeighborBottom() : at->GetNeighborRight());
        }
        // A run that is too short leaves the table, but its pieces stay in countedSquaresGlobal.
        // With matches 3, two equal pieces in the column clear the table, and the horizontal walk
        // starts afresh from this cell.
        if (static_cast<std::int32_t>(table.size()) < matches) table.clear();
    };
    if (separating != FindSeparating::HORIZONTAL) walk(true);
    // A vertical run that is long enough wins, so a piece in both a column and a row run returns
    // only the column.
    if (separating != FindSeparating::VERTICAL && table.empty()) walk(false);
    return table;
}

void Square::FallOut() {
    Item* falling = item.Get();
    LevelManager* level = LevelManager::Instance();
    if (!falling || !level) return;
    Square* below = GetNeighborBottom();
    while (below && below->IsNone()) below = below->GetNeighborBottom();
    // One call moves a piece one step and an occupied cell blocks it, so a column has to be
    // handled from the bottom up: with pieces in rows 1 and 2 and row 3 empty, moving row 2 first
    // frees its cell for row 1.
    if (!below || !below->CanGoInto() || below->item) return;
    below->item = *falling;
    item.Reset();
    falling->square = *below;
}
