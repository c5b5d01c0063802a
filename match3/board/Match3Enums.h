#pragma once
// The match-3 board's enumerations. Their numbers are written in the level files, so they are part of the format.
#include <cstdint>

enum class Match3Target : std::int32_t { SCORE = 0, COLLECT = 1, INGREDIENT = 2, BLOCKS = 3 };

enum class Match3LimitType : std::int32_t { MOVES = 0, TIME = 1 };

// What a cell is; a level file's two digits per cell are the cell's kind and its obstacle.
enum class SquareTypes : std::int32_t {
    NONE = 0,
    EMPTY = 1,
    BLOCK = 2,
    WIREBLOCK = 3,
    SOLIDBLOCK = 4,
    DOUBLEBLOCK = 5,
    UNDESTROYABLE = 6,
    THRIVING = 7,
};

// A colour to collect: the item colour index plus 1.
enum class CollectItems : std::int32_t { None = 0, Item1, Item2, Item3, Item4, Item5, Item6 };

enum class Ingredients : std::int32_t { None = 0, Ingredient1 = 1, Ingredient2 = 2 };

enum class ItemsTypes : std::int32_t {
    NONE = 0,
    VERTICAL_STRIPPED = 1,
    HORIZONTAL_STRIPPED = 2,
    PACKAGE = 3,
    BOMB = 4,
    INGREDIENT = 5,
};

// Which direction a run search looks in.
enum class FindSeparating : std::int32_t { NONE = 0, HORIZONTAL = 1, VERTICAL = 2 };
