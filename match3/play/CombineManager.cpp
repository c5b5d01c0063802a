/*
 * Finds matches with two scans and a merge. Pass goes along the rows and then down the columns,
 * adding each piece to its left or top neighbour's group through dic, and groups that reach three
 * enter tempCombines. CheckCombines joins the groups that cross and gives each result its special
 * type, after which GetCombine marks the piece that will carry it. The lists and dic hold plain
 * pointers into owned_, so they last only until the next GetCombine.
 */
#include "match3/play/CombineManager.h"

#include <algorithm>
#include <cmath>

#include "core/utils/Random.h"
#include "match3/board/LevelManager.h"

namespace {

bool Joins(const Item* item, const Item* neighbour) {
    // Colour decides, so striped and package neighbours still extend a run, while a BOMB or
    // INGREDIENT neighbour does not.
    return neighbour && neighbour->COLOR == item->COLOR && neighbour->currentType != ItemsTypes::BOMB &&
           neighbour->currentType != ItemsTypes::INGREDIENT;
}

bool Contains(const std::vector<Combine*>& list, const Combine* combine) {
    return std::find(list.begin(), list.end(), combine) != list.end();
}

bool Contains(const std::vector<Item*>& list, const Item* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

Combine* CombineManager::NewCombine() { return owned_.emplace_back(std::make_unique<Combine>()).get(); }

std::vector<std::vector<Item*>> CombineManager::GetCombine() {
    LevelManager* level = LevelManager::Instance();
    combines.clear();
    tempCombines.clear();
    dic.clear();
    owned_.clear();
    if (!level) return {};
    maxCols = level->maxCols;
    maxRows = level->maxRows;
    vChecking = false;
    Pass(*level);
    vChecking = true;
    Pass(*level);
    CheckCombines();

    std::vector<std::vector<Item*>> found;
    for (const Combine* combine : combines) {
        if (combine->nextType != ItemsTypes::NONE) ChooseSpecialItem(*level, *combine);
        found.push_back(combine->items);
    }
    return found;
}

void CombineManager::Pass(LevelManager& level) {
    const std::int32_t outer = vChecking ? maxCols : maxRows;
    const std::int32_t inner = vChecking ? maxRows : maxCols;
    // The inner index rises, so the left or top neighbour is already in dic from this same scan
    // when a piece looks it up. The column scan overwrites each piece's entry, and CheckCombines
    // relies on that to find crossings.
    for (std::int32_t a = 0; a < outer; ++a)
        for (std::int32_t b = 0; b < inner; ++b) {
            const std::int32_t col = vChecking ? a : b;
            const std::int32_t row = vChecking ? b : a;
            Square* square = level.GetSquare(col, row);
            Item* item = square ? square->item.Get() : nullptr;
            if (!item) continue;
            const Item* neighbour = vChecking ? item->GetTopItem() : item->GetLeftItem();
            Combine* combine = nullptr;
            if (Joins(item, neighbour))
                if (auto found = dic.find(neighbour); found != dic.end()) combine = found->second;
            AddItemToCombine(combine ? combine : NewCombine(), item);
        }
}

void CombineManager::AddItemToCombine(Combine* combine, Item* item) {
    combine->AddingItem(item);
    dic[item] = combine;
    // A group is listed when it reaches three and keeps growing through the same pointer; the
    // Contains test stops a fourth piece from listing it again.
    if ((combine->hCount > 2 || combine->vCount >= 3) && !Contains(tempCombines, combine))
        tempCombines.push_back(combine);
}

void CombineManager::CheckCombines() {
    std::vector<const Combine*> merged;
    const auto isMerged = [&merged](const Combine* c) {
        return std::find(merged.begin(), merged.end(), c) != merged.end();
    };
    if (tempCombines.size() >= 2) {
        for (Combine* c : tempCombines) {
            for (const Item* item : c->items) {
                // After the column scan dic holds each piece's column group, so a row group meets
                // a different d here. The length test drops columns shorter than three, and
                // isMerged keeps a group from being used in two merges.
                Combine* d = dic[item];
                if (d == c || isMerged(c) || isMerged(d) || !(d->hCount > 2 || d->vCount > 2)) continue;
                merged.push_back(c);
                merged.push_back(d);
                Combine* m = NewCombine();
                // Each run counts 1 in the direction it does not extend, and the subtraction
                // removes that. Three across (3 and 1) with three down (1 and 3) gives 3 and 3,
                // which makes a PACKAGE.
                m->hCount = c->hCount + d->hCount - 1;
                m->vCount = c->vCount + d->vCount - 1;
                m->items = c->items;
                m->items.insert(m->items.end(), d->items.begin(), d->items.end());
                m->nextType = SetNextItemType(*m);
                combines.push_back(m);
                for (const Item* member : m->items) dic[member] = m;
                break;
            }
        }
    }
    for (Combine* c : tempCombines) {
        // Groups that went into a merge are passed over, because their pieces are already listed
        // in the merged group.
        if (Contains(combines, c) || isMerged(c) || !(c->hCount > 2 || c->vCount > 2)) continue;
        c->nextType = SetNextItemType(*c);
        combines.push_back(c);
    }
}

ItemsTypes CombineManager::SetNextItemType(const Combine& combine) {
    const std::int32_t h = combine.hCount;
    const std::int32_t v = combine.vCount;
    // The order of the tests matters: 5 by 3 is a BOMB although it also fits the PACKAGE test, and
    // 4 by 3 is a PACKAGE, not a stripe.
    if (h > 4 || v > 4) return ItemsTypes::BOMB;
    if (h >= 3 && v >= 3) return ItemsTypes::PACKAGE;
    if ((h == 4 && v <= 2) || (h < 3 && v == 4)) {
        LevelManager* level = LevelManager::Instance();
        if (const Item* dragged = level ? level->lastDraggedItem.Get() : nullptr)
            return std::abs(dragged->moveDirection.x) > std::abs(dragged->moveDirection.y)
                       ? ItemsTypes::HORIZONTAL_STRIPPED
                       : ItemsTypes::VERTICAL_STRIPPED;
        return Random::Range(0, 2) == 0 ? ItemsTypes::HORIZONTAL_STRIPPED : ItemsTypes::VERTICAL_STRIPPED;
    }
    return ItemsTypes::NONE;
}

void CombineManager::ChooseSpecialItem(LevelManager& level, const Combine& combine) {
    if (combine.items.empty()) return;
    // The random member is only the fallback: the dragged piece, then the one it was switched
    // with, is preferred if it belongs to the group. The crossing piece of a merged group is
    // listed twice and so has two places in the draw.
    Item* drawn = combine.items[static_cast<std::size_t>(Random::Range(0, static_cast<std::int32_t>(combine.items.size())))];
    Item* dragged = level.lastDraggedItem.Get();
    Item* switched = level.lastSwitchedItem.Get();
    Item* chosen = drawn;
    if (dragged && dragged->COLOR == drawn->COLOR && Contains(combine.items, dragged))
        chosen = dragged;
    else if (switched && Contains(combine.items, switched))
        chosen = switched;
    chosen->nextType = combine.nextType;
}
