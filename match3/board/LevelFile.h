#pragma once
// The game's reading of a level file: everything needed to build and play the board. A file is read over the
// values in force (a file without a "SIZE " line places its rows on the board size before it; "COLLECT ITEMS " is
// read by the mode in force), and a file that would write past the board, or holds a value that is no integer, is
// refused whole with the number of its offending line.
#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "match3/board/Match3Enums.h"
#include "match3/board/SquareBlocks.h"

class LevelFileError : public std::runtime_error {
public:
    LevelFileError(std::size_t line, const std::string& message);
    std::size_t line;
};

struct LevelFile {
    static constexpr std::int32_t MAX_SIZE = 9;
    static constexpr std::size_t MAX_COLLECT_VALUES = 2;

    Match3Target target = Match3Target::SCORE;
    std::int32_t maxCols = MAX_SIZE;
    std::int32_t maxRows = MAX_SIZE;
    Match3LimitType limitType = Match3LimitType::MOVES;
    // As written, before the loop cut.
    std::int32_t limit = 0;
    std::int32_t colorLimit = 0;
    std::int32_t star1 = 0;
    std::int32_t star2 = 0;
    std::int32_t star3 = 0;
    std::array<std::int32_t, 2> collectCount{};
    std::array<CollectItems, 2> collectItems{};
    std::array<Ingredients, 2> ingrTarget{};
    // Index column + row * maxCols.
    std::vector<SquareBlocks> cells = std::vector<SquareBlocks>(MAX_SIZE * MAX_SIZE);
    // Whether the text had a "SIZE " line (the board starts afresh) and a "LIMIT" line (the loop cut is taken once).
    bool sizeRead = false;
    bool limitRead = false;

    // Reads `text` over this record; on LevelFileError this record is left as it was.
    void Read(std::string_view text);
};
