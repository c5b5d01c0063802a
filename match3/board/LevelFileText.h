#pragma once
// The text rules both level readers share: the file by level number, its lines, keyword values and cells.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace LevelFileText {

// Our files are under 1 KB; anything far larger is not a level.
constexpr std::size_t MAX_FILE_BYTES = 16 * 1024;

// A line of the file with its number from 1, counting the empty lines that are dropped.
struct Line {
    std::size_t number = 0;
    std::string_view text;
};

// The resource "Levels/<num>": its text, or nothing when there is no such file. Throws std::system_error when the
// file cannot be read or is over MAX_FILE_BYTES.
std::optional<std::string> Load(std::int32_t num);
// Split on "\n" with empty lines dropped; a carriage return stays on its line.
std::vector<Line> Lines(std::string_view text);
// Blanks, tabs and carriage returns off both ends.
std::string_view Trim(std::string_view text);
// A decimal integer, blanks around it allowed; throws std::invalid_argument for anything else.
std::int32_t ParseInt(std::string_view text);
// The rest of a keyword line, trimmed and split on "/" with empty parts dropped, each an integer.
std::vector<std::int32_t> Values(std::string_view rest);
// The non-empty parts of a grid row split on " ".
std::vector<std::string_view> Cells(std::string_view row);

}  // namespace LevelFileText
