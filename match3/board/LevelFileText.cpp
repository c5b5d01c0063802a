/*
 * Loads a level's text and cuts it into lines, values and cells for the level readers. The pieces
 * are views into the caller's text, so that text has to outlive them; only parsed numbers and the
 * loaded file are copies.
 */
#include "match3/board/LevelFileText.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>

#include "core/utils/AssetFolder.h"
#include "engine/platform/BoundedFile.h"

namespace LevelFileText {
namespace {

constexpr std::string_view RESOURCE_PATH = "Levels/";
constexpr std::string_view EXTENSION = ".txt";
constexpr std::string_view BLANKS = " \t\r";

std::vector<std::string_view> NonEmptyParts(std::string_view text, char delimiter) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        // A missing delimiter gives npos, which min turns into the end of the text, so the last
        // part is kept and the next start ends the loop. "3//5" split on "/" gives "3" and "5".
        const std::size_t end = std::min(text.find(delimiter, start), text.size());
        if (end > start) parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

}  // namespace

std::optional<std::string> Load(std::int32_t num) {
    const std::string name = std::string(RESOURCE_PATH) + std::to_string(num);
    return engine::BoundedFile::Read(AssetFolder::File(name, EXTENSION), MAX_FILE_BYTES);
}

std::vector<Line> Lines(std::string_view text) {
    std::vector<Line> lines;
    std::size_t start = 0;
    std::size_t number = 1;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (end > start) lines.push_back({number, text.substr(start, end - start)});
        start = end + 1;
        ++number;
    }
    return lines;
}

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) return {};
    // A non-blank character is known to exist here, so the search from the end cannot fail.
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::int32_t ParseInt(std::string_view text) {
    const std::string_view digits = Trim(text);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // A value too large for 32 bits comes back as an error, and the end check refuses trailing
    // text such as "12x".
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        throw std::invalid_argument("\"" + std::string(text) + "\" is no integer");
    return value;
}

std::vector<std::int32_t> Values(std::string_view rest) {
    std::vector<std::int32_t> values;
    // Parts are trimmed again as they are parsed, so "3 / 5" works, while a part of blanks alone
    // throws. Empty input gives no values.
    for (std::string_view part : NonEmptyParts(Trim(rest), '/')) values.push_back(ParseInt(part));
    return values;
}

// Only spaces separate cells, so a carriage return stays on the last one.
std::vector<std::string_view> Cells(std::string_view row) { return NonEmptyParts(row, ' '); }

}  // namespace LevelFileText
