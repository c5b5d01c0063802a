/*
 * Turns the text of a level file into a LevelFile record, one line at a time. Each line is matched
 * against the keywords by its start, and a line that matches none is taken as the next row of the
 * grid. Values go into a working copy that replaces the record only after the last line has
 * passed, so an exception on the way leaves the record untouched. Order matters within a file: the
 * size shapes the grid rows after it, and the mode decides where the collect items go.
 */
#include "match3/board/LevelFile.h"

#include <cctype>
#include <fmt/format.h>

#include <exception>
#include <utility>

#include "match3/board/LevelFileText.h"

namespace {

// A keyword with a trailing space matches only when that space is present. The others match on the
// bare word, and the blank before their value is trimmed when the number is parsed.
constexpr std::string_view MODE = "MODE";
constexpr std::string_view SIZE = "SIZE ";
constexpr std::string_view LIMIT = "LIMIT";
constexpr std::string_view COLOR_LIMIT = "COLOR LIMIT ";
constexpr std::string_view STARS = "STARS";
constexpr std::string_view COLLECT_COUNT = "COLLECT COUNT ";
constexpr std::string_view COLLECT_ITEMS = "COLLECT ITEMS ";

// Guards the fixed indexes the caller reads next. Extra values pass through and are ignored there,
// so "SIZE 9/8/7" acts as 9 by 8.
std::vector<std::int32_t> AtLeast(std::vector<std::int32_t> values, std::size_t count, std::string_view keyword) {
    if (values.size() < count) throw std::invalid_argument(fmt::format("\"{0}\" needs {1} values", keyword, count));
    return values;
}

std::vector<std::int32_t> CollectValues(std::string_view rest, std::string_view keyword) {
    std::vector<std::int32_t> values = LevelFileText::Values(rest);
    // The values are copied by index into arrays of two, so a third one would be written past
    // their end.
    if (values.size() > LevelFile::MAX_COLLECT_VALUES)
        throw std::invalid_argument(fmt::format("\"{0}\" holds more than two values", keyword));
    return values;
}

// Two digits, then at most the line's carriage return.
SquareBlocks ReadCell(std::string_view cell) {
    // The size is tested first so that a one-character cell is never indexed at 1. The cast keeps
    // isdigit defined for characters with a negative value.
    const bool digits = cell.size() >= 2 && std::isdigit(static_cast<unsigned char>(cell[0])) &&
                        std::isdigit(static_cast<unsigned char>(cell[1]));
    if (!digits || cell.size() > 3 || (cell.size() == 3 && cell[2] != '\r'))
        throw std::invalid_argument(fmt::format("the cell \"{0}\" is not two digits", cell));
    // The cell "31" gives 3 to the first member and 1 to the second.
    return {static_cast<SquareTypes>(cell[0] - '0'), static_cast<SquareTypes>(cell[1] - '0')};
}

}  // namespace

// The number goes into the message for logs and also into a field, so a caller can use it without
// parsing the text.
LevelFileError::LevelFileError(std::size_t lineNumber, const std::string& message)
    : std::runtime_error(fmt::format("line {0}: {1}", lineNumber, message)), line(lineNumber) {}

void LevelFile::Read(std::string_view text) {
    // Starting from the present values is what lets a file omit keywords: whatever it does not
    // mention keeps its old value.
    LevelFile read = *this;
    std::int32_t gridRow = 0;
    for (const LevelFileText::Line& line : LevelFileText::Lines(text)) {
        const std::string_view s = line.text;
        try {
            if (s.starts_with(MODE)) {
                read.target = static_cast<Match3Target>(LevelFileText::ParseInt(s.substr(MODE.size())));
            } else if (s.starts_with(SIZE)) {
                const auto values = AtLeast(LevelFileText::Values(s.substr(SIZE.size())), 2, SIZE);
                // Both sizes are checked before either is stored, which also bounds the product
                // below to 81 cells.
                for (const std::int32_t size : {values[0], values[1]})
                    if (size < 1 || size > MAX_SIZE)
                        throw std::invalid_argument(fmt::format("a board size of {0} is outside 1 to 9", size));
                read.maxCols = values[0];
                read.maxRows = values[1];
                // Old cells are dropped, including rows read earlier in this text, while gridRow
                // keeps counting. The size line therefore belongs before the grid.
                read.cells.assign(static_cast<std::size_t>(read.maxCols * read.maxRows), SquareBlocks{});
                read.sizeRead = true;
            } else if (s.starts_with(LIMIT)) {
                const auto values = AtLeast(LevelFileText::Values(s.substr(LIMIT.size())), 2, LIMIT);
                read.limitType = static_cast<Match3LimitType>(values[0]);
                read.limit = values[1];
                read.limitRead = true;
            } else if (s.starts_with(COLOR_LIMIT)) {
                read.colorLimit = LevelFileText::ParseInt(s.substr(COLOR_LIMIT.size()));
            } else if (s.starts_with(STARS)) {
                const auto values = AtLeast(LevelFileText::Values(s.substr(STARS.size())), 3, STARS);
                read.star1 = values[0];
                read.star2 = values[1];
                read.star3 = values[2];
            } else if (s.starts_with(COLLECT_COUNT)) {
                const auto values = CollectValues(s.substr(COLLECT_COUNT.size()), COLLECT_COUNT);
                // With a single value only element 0 changes; element 1 keeps the value in force.
                for (std::size_t j = 0; j < values.size(); ++j) read.collectCount[j] = values[j];
            } else if (s.starts_with(COLLECT_ITEMS)) {
                const auto values = CollectValues(s.substr(COLLECT_ITEMS.size()), COLLECT_ITEMS);
                for (std::size_t j = 0; j < values.size(); ++j) {
                    // The same numbers mean different enums by mode, so the mode line has to come
                    // first. In other modes they are parsed and checked but not stored.
                    if (read.target == Match3Target::COLLECT) read.collectItems[j] = static_cast<CollectItems>(values[j]);
                    if (read.target == Match3Target::INGREDIENT) read.ingrTarget[j] = static_cast<Ingredients>(values[j]);
                }
            } else {
                const std::vector<std::string_view> cells = LevelFileText::Cells(s);
                // A line of spaces alone has no cells, so it is accepted even below the last row.
                // Above that it still uses up a row and leaves its cells unchanged.
                if (!cells.empty() && gridRow >= read.maxRows)
                    throw std::invalid_argument(fmt::format("a grid row past the board's {0} rows", read.maxRows));
                if (cells.size() > static_cast<std::size_t>(read.maxCols))
                    throw std::invalid_argument(
                        fmt::format("{0} cells in a row of a board {1} wide", cells.size(), read.maxCols));
                // On a board 9 wide, column 3 of row 2 lands at 3 + 2 * 9 = 21. A row shorter than
                // the board leaves its remaining cells as they were.
                for (std::size_t col = 0; col < cells.size(); ++col)
                    read.cells[col + static_cast<std::size_t>(gridRow * read.maxCols)] = ReadCell(cells[col]);
                ++gridRow;
            }
        } catch (const std::invalid_argument& error) {
            // The parsing helpers know nothing of lines, so the number is attached here.
            throw LevelFileError(line.number, error.what());
        }
    }
    *this = std::move(read);
}
