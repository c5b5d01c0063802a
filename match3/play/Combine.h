#pragma once
// One group of same-coloured pieces found by the combine finder: its members in the order they were added (a piece
// shared by two merged runs is listed twice) and the lengths of the runs being counted.
#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"
#include "match3/board/Match3Enums.h"

class Item;

class Combine {
public:
    // Counts the piece into the run along its step from the last member, then appends it.
    void AddingItem(Item* item);

    std::vector<Item*> items;
    std::int32_t hCount = 0;
    std::int32_t vCount = 0;
    // (column, row) of the last piece counted across or down; (-1, -1) when none was.
    engine::Vector2 latestItemPositionH{-1.0f, -1.0f};
    engine::Vector2 latestItemPositionV{-1.0f, -1.0f};
    ItemsTypes nextType = ItemsTypes::NONE;
};
