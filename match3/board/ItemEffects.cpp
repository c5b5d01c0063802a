// What the special pieces destroy, alone and in the pairs a swap makes.
#include <vector>

#include "core/utils/Random.h"
#include "match3/board/SoundBase.h"
#include "match3/board/LevelManager.h"
#include "match3/board/Square.h"

namespace {

// Colour bombs and ingredients are never swept up by another piece's effect.
bool Sweepable(const Item* item) {
    // Null is refused as well, so the loops can pass on whatever the level's lists hold.
    return item && item->currentType != ItemsTypes::BOMB && item->currentType != ItemsTypes::INGREDIENT;
}

bool IsStriped(const Item* item) {
    return item->currentType == ItemsTypes::HORIZONTAL_STRIPPED || item->currentType == ItemsTypes::VERTICAL_STRIPPED;
}

}  // namespace

void Item::DestroyHorizontal() { DestroyLine(true); }
void Item::DestroyVertical() { DestroyLine(false); }

// Works from `square`, which a destroyed piece keeps, so it can fire after leaving its cell.
// Striped pieces and packages it hits fire in turn; the `destroying` flag stops this from going
// round in circles.
void Item::DestroyLine(bool horizontal) {
    LevelManager* level = LevelManager::Instance();
    const Square* cell = square.Get();
    if (!level || !cell) return;
    SoundBase::Play(&SoundBase::strippedExplosion);
    level->StrippedShow(GetGameObject(), horizontal);
    for (Item* item : horizontal ? level->GetRow(cell->row) : level->GetColumn(cell->col))
        if (Sweepable(item)) item->DestroyItem(true);
    for (Square* obstacle : horizontal ? level->GetRowSquaresObstacles(cell->row)
                                       : level->GetColumnSquaresObstacles(cell->col))
        obstacle->DestroyBlock();
}

void Item::DestroyPackage() {
    LevelManager* level = LevelManager::Instance();
    const Square* cell = square.Get();
    if (!level || !cell) return;
    SoundBase::Play(&SoundBase::destroyPackage);
    for (Item* item : level->GetItemsAround(*cell))
        if (Sweepable(item)) item->DestroyItem(true, "destroy_package");
    SoundBase::Play(&SoundBase::explosion);
    // Marks the package as spent. Without it a package hit by its own blast would fire again from
    // DestroyCor, and the second CheckPackageAndPackage of a swap would repeat the first.
    currentType = ItemsTypes::NONE;
}

void Item::DestroyColor(std::int32_t color) {
    LevelManager* level = LevelManager::Instance();
    if (!level) return;
    SoundBase::Play(&SoundBase::colorBombExpl);
    // There is no Sweepable test here: bombs with COLOR_BOMB and ingredients from 1000 up do not
    // match a plain colour.
    for (Item* item : level->GetItems())
        if (item && item->COLOR == color) item->DestroyItem(true, "", true);
}

// The order of the arguments matters: `a` must be the bomb, so a swap tries both orders. An
// ingredient as partner leaves the bomb unused.
void Item::CheckChocoBomb(Item* a, Item* b) {
    if (!a || !b || a->currentType != ItemsTypes::BOMB || b->currentType == ItemsTypes::INGREDIENT) return;
    LevelManager* level = LevelManager::Instance();
    if (!level) return;
    switch (b->currentType) {
        // With a partner of colour 2, every piece of colour 2 that the level lists is destroyed.
        case ItemsTypes::NONE: a->DestroyColor(b->COLOR); break;
        case ItemsTypes::VERTICAL_STRIPPED:
        // The result is horizontal whichever way the partner's stripes run.
        case ItemsTypes::HORIZONTAL_STRIPPED: level->SetTypeByColor(b->COLOR, ItemsTypes::HORIZONTAL_STRIPPED); break;
        case ItemsTypes::PACKAGE: level->SetTypeByColor(b->COLOR, ItemsTypes::PACKAGE); break;
        case ItemsTypes::BOMB:
            if (a->square) level->DestroyDoubleBomb(a->square->col);
            break;
        default: break;
    }
    // The bomb goes last and is named separately, because its own COLOR does not match the
    // partner's.
    a->DestroyItem();
}

void Item::CheckPackageAndStripped(Item* a, Item* b) {
    if (!a || !b || !IsStriped(a) || b->currentType != ItemsTypes::PACKAGE || !b->square) return;
    LevelManager* level = LevelManager::Instance();
    if (!level) return;
    bool across = true;
    for (Item* item : level->GetItemsAround(*b->square)) {
        if (!Sweepable(item)) continue;
        // Set directly, without the wait in ChangeType, so the pieces already count as striped
        // when the package hits them. Directions alternate over the pieces that qualify: five of
        // them give three horizontal and two vertical.
        item->currentType = across ? ItemsTypes::HORIZONTAL_STRIPPED : ItemsTypes::VERTICAL_STRIPPED;
        across = !across;
    }
    // Must follow the loop, or the neighbours would be destroyed as their old types and fire no
    // lines.
    b->DestroyPackage();
}

void Item::CheckPackageAndPackage(Item* a, Item* b) {
    if (!a || !b || a->currentType != ItemsTypes::PACKAGE || b->currentType != ItemsTypes::PACKAGE || !b->square)
        return;
    LevelManager* level = LevelManager::Instance();
    if (!level) return;
    // Sweeping around each neighbour of `b` carries the blast one ring further than a single
    // package. A neighbour destroyed on the way keeps its `square`, so its own surroundings are
    // still swept.
    for (Item* near : level->GetItemsAround(*b->square)) {
        if (!near->square) continue;
        for (Item* item : level->GetItemsAround(*near->square))
            if (Sweepable(item)) item->DestroyItem(true);
    }
    a->DestroyPackage();
    b->DestroyPackage();
}
