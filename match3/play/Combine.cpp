/*
 * Keeps a group's run lengths current as pieces are appended, judging by the step from the last
 * member whether the run goes across or down.
 */
#include "match3/play/Combine.h"

#include "match3/board/Item.h"
#include "match3/board/Square.h"

namespace {

engine::Vector2 CellOf(const Item& item) {
    const Square* square = item.square.Get();
    return square ? engine::Vector2{static_cast<float>(square->col), static_cast<float>(square->row)}
                  : engine::Vector2{-1.0f, -1.0f};
}

}  // namespace

void Combine::AddingItem(Item* item) {
    const engine::Vector2 at = CellOf(*item);
    const engine::Vector2 last = items.empty() ? engine::Vector2{-1.0f, -1.0f} : CellOf(*items.back());
    // The first piece always counts as across, giving hCount 1 and vCount 1. Two more in the next
    // columns make it 3 and 1; two more in the next rows make it 1 and 3.
    if (items.empty() || at.x > last.x) {
        // A piece of another row starts the run again.
        if (latestItemPositionH.x > -1.0f && latestItemPositionH.y != at.y)
            hCount = 1;
        else
            ++hCount;
        latestItemPositionH = at;
    } else if (at.y > last.y) {
        if (latestItemPositionV.x > -1.0f && latestItemPositionV.x != at.x)
            vCount = 1;
        else
            ++vCount;
        latestItemPositionV = at;
    }
    if (hCount >= 1 && vCount == 0) vCount = 1;
    items.push_back(item);
}
