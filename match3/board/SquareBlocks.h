#pragma once
// One cell of a level file: its kind (the first digit) and its obstacle (the second).
#include "match3/board/Match3Enums.h"

struct SquareBlocks {
    SquareTypes block = SquareTypes::EMPTY;
    SquareTypes obstacle = SquareTypes::NONE;
};
