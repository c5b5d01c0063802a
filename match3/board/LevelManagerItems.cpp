// The board queries over the pieces, the runs on the board and the refill.
#include <vector>

#include "match3/board/LevelManager.h"

namespace {

// A missing square and an empty cell both give null.
Item* ItemOf(const Square* square) { return square ? square->item.Get() : nullptr; }

}  // namespace

// One entry per cell, row by row, with null where there is no piece. The index is col + row *
// maxCols, and callers must check each entry.
std::vector<Item*> LevelManager::GetItems() const {
    std::vector<Item*> items;
    for (std::int32_t row = 0; row < maxRows; ++row)
        for (std::int32_t col = 0; col < maxCols; ++col) items.push_back(ItemOf(GetSquare(col, row)));
    return items;
}

std::vector<Item*> LevelManager::GetRow(std::int32_t row) const {
    std::vector<Item*> items;
    for (std::int32_t col = 0; col < maxCols; ++col) items.push_back(ItemOf(GetSquare(col, row)));
    return items;
}

// Empty cells stay in the list as null, so the index is the row.
std::vector<Item*> LevelManager::GetColumn(std::int32_t col) const {
    std::vector<Item*> items;
    for (std::int32_t row = 0; row < maxRows; ++row) items.push_back(ItemOf(GetSquare(col, row)));
    return items;
}

// i picks the first or second ingredient target; other values give an empty list. The colour is
// offset from INGREDIENT_COLOR: for Ingredient2 it is INGREDIENT_COLOR + 2.
std::vector<Item*> LevelManager::GetIngredients(std::int32_t i) const {
    std::vector<Item*> found;
    if (i < 0 || i > 1) return found;
    const std::int32_t colour = Item::INGREDIENT_COLOR + static_cast<std::int32_t>(ingrTarget[static_cast<std::size_t>(i)]);
    for (Item* item : GetItems())
        if (item && item->currentType == ItemsTypes::INGREDIENT && item->COLOR == colour) found.push_back(item);
    return found;
}

std::vector<std::vector<Item*>> LevelManager::GetMatches(FindSeparating separating, std::int32_t matches) {
    // Both are cleared before the stop check, so that a forced stop returns an empty list and not
    // the runs of the last search.
    newCombines.clear();
    countedSquares.clear();
    if (NeedForceStop()) return newCombines;
    for (std::int32_t col = 0; col < maxCols; ++col)
        for (std::int32_t row = 0; row < maxRows; ++row) {
            Square* square = GetSquare(col, row);
            const Item* item = ItemOf(square);
            // countedSquares is shared with FindMatchesAround through the whole search, and pieces
            // already in it are not used as a new start.
            if (!item || countedSquares.contains(item)) continue;
            std::vector<Item*> run = square->FindMatchesAround(separating, matches, countedSquares);
            if (static_cast<std::int32_t>(run.size()) >= matches) newCombines.push_back(std::move(run));
        }
    return newCombines;
}

// Fills each column from the bottom up, skipping holes, cells that take no piece and cells that
// have one.
void LevelManager::GenerateNewItems(bool falling) {
    for (std::int32_t col = 0; col < maxCols; ++col)
        for (std::int32_t row = maxRows - 1; row >= 0; --row) {
            Square* square = GetSquare(col, row);
            if (!square || square->IsNone() || !square->CanGoInto() || square->item) continue;
            // A falling piece cannot come past a solid block, so the cell stays empty; when the
            // board is filled without falling, this does not matter.
            if (falling && square->IsHaveSolidAbove()) continue;
            square->GenItem(falling);
        }
}

// During the pre-win animations the answer is true without looking at the pieces, so nothing waits
// for them to land.
bool LevelManager::IsAllItemsFallDown() const {
    if (GameStatus == Match3GameState::PreWinAnimations) return true;
    for (const Item* item : GetItems())
        if (item && item->falling) return false;
    return true;
}

bool LevelManager::IsIngredientFalling() const {
    if (GameStatus == Match3GameState::PreWinAnimations) return true;
    for (const Item* item : GetItems())
        if (item && item->currentType == ItemsTypes::INGREDIENT && item->falling) return true;
    return false;
}

void LevelManager::CheckItemsPositions() {
    for (Item* item : GetItems())
        if (item) item->GetTransform().SetPosition(item->PlaceOnSquare());
}

// The lowest cell that is not a hole may lie above the last row: if the last two rows of a column
// are holes, the one above them counts. A column of holes adds nothing, so the index in the result
// is not the column.
std::vector<Square*> LevelManager::GetBottomRow() const {
    std::vector<Square*> bottom;
    for (std::int32_t col = 0; col < maxCols; ++col)
        for (std::int32_t row = maxRows - 1; row >= 0; --row)
            if (Square* cell = GetSquare(col, row); cell && !cell->IsNone()) {
                bottom.push_back(cell);
                break;
            }
    return bottom;
}

// Ingredients that have reached the bottom are only queued in destroyAnyway.
void LevelManager::CheckIngredient() {
    for (const Square* cell : GetBottomRow())
        if (Item* item = cell->item.Get(); item && item->currentType == ItemsTypes::INGREDIENT)
            destroyAnyway.emplace_back(*item);
}

// Removes plain pieces only; special ones and ingredients stay. GetItems returns its own list, so
// cells may change while the loop runs.
void LevelManager::DestroyItems(bool smooth) {
    for (Item* item : GetItems()) {
        if (!item || item->currentType != ItemsTypes::NONE) continue;
        if (smooth)
            item->SmoothDestroy();
        else
            item->DestroyItem();
    }
}

// True once the pre-win animations have brought the score to three stars; GetMatches then finds no
// more runs.
bool LevelManager::NeedForceStop(bool) const {
    return GameStatus == Match3GameState::PreWinAnimations && Score() >= star3();
}
