/*
 * Turns semicolon-separated text into catalogue entries and looks them up by item id. Both file
 * readers load the whole text and pass it to ReadFromStreamReader, which has ReadRows cut it into
 * lines and cells and hand each row to the subclass's CreateItemFromFileLine. A cell that does not
 * parse throws, and ReadRows turns the exception into a failing line number. The first read keeps
 * the rows made before the failure, while a later one restores the former list and its
 * registration in AllItemsRepository.
 */
#include "factory/ItemRepository.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

#include "core/utils/AssetFolder.h"
#include "core/utils/DebugQuor.h"
#include "engine/platform/BoundedFile.h"
#include "factory/AllItemsRepository.h"
#include "factory/ItemDescription.h"

namespace {

constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view Blanks = " \t";

// The next line of `text` from `position`, its end (LF, CR or CR LF) dropped; `position` moves past it.
std::string_view NextLine(std::string_view text, std::size_t& position) {
    // For "a\r\nb" from 0 the result is "a" and position becomes 3. Testing CR before LF makes the
    // pair count as one line end, which keeps the logged line numbers right.
    const std::size_t start = position;
    const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
    position = end;
    if (position < text.size() && text[position] == '\r') ++position;
    if (position < text.size() && text[position] == '\n') ++position;
    return text.substr(start, end - start);
}

// "a;;b;" gives four cells: "a", "", "b" and "". An empty line still gives one empty cell, so a
// blank row also reaches CreateItemFromFileLine.
std::vector<std::string> SplitCells(std::string_view line) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = line.find(ItemRepository::CSV_DELIMITER, start);
        cells.emplace_back(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return cells;
        // Reached only when another delimiter follows, so a row of exactly MAX_CELLS cells still
        // passes.
        if (cells.size() >= ItemRepository::MAX_CELLS)
            throw std::length_error(fmt::format("more than {0} cells", ItemRepository::MAX_CELLS));
        start = end + 1;
    }
}

// The cell without its quotes and the blanks around it.
std::string NumberCell(std::string_view cell) {
    std::string text = ItemRepository::StrValue(cell);
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string::npos) return {};
    text = text.substr(first, text.find_last_not_of(Blanks) - first + 1);
    // std::from_chars accepts a leading minus but no plus.
    if (!text.empty() && text.front() == '+') text.erase(0, 1);
    return text;
}

// The whole trimmed cell must be used up: "12.5" read as an integer stops at the point and throws,
// as do an empty cell and a number too large for T.
template <class T>
T ParseNumber(std::string_view cell, std::string_view kind) {
    const std::string text = NumberCell(cell);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument(fmt::format("\"{0}\" is not {1}", cell, kind));
    return value;
}

}  // namespace

void ItemRepository::ReadFromResourceFile() {
    try {
        const std::string resourceName = GetReposFileName();
        const std::optional<std::string> text =
            engine::BoundedFile::Read(AssetFolder::File(resourceName, TABLE_EXTENSION), MAX_FILE_BYTES);
        if (!text) {
            DebugQuor::LogError(fmt::format("ItemRepository.ReadFromResourceFile() | no table {0}", resourceName));
            return;
        }
        ReadFromStreamReader(*text, SKIP_FIRST_LINE);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("ItemRepository.ReadFromResourceFile() | {0}", error.what()));
    }
}

bool ItemRepository::ReadFromDownloadedFile(const std::string& fullFileName) {
    try {
        const std::optional<std::string> text = engine::BoundedFile::Read(fullFileName, MAX_FILE_BYTES);
        // A file that cannot be read never gets here, so the current list and wasRead_ stay
        // untouched.
        if (text) return ReadFromStreamReader(*text, SKIP_FIRST_LINE);
        DebugQuor::LogError(fmt::format("ItemRepositoryReadFromDownloadedFile Ошибка чтения файла {0}", fullFileName));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("ItemRepositoryReadFromDownloadedFile Ошибка чтения файла {0} | {1}",
                                        fullFileName, error.what()));
    }
    return false;
}

bool ItemRepository::ReadFromStreamReader(std::string_view reader, bool skipFirstLine) {
    // Set before any row is read, so a first read that fails partway still counts, and the next
    // read is a reload that can fall back on those partial rows.
    const bool reload = std::exchange(wasRead_, true);
    std::vector<std::shared_ptr<ItemDescription>> previous;
    // Leaves itemList empty for the new rows while the old entries stay alive in previous.
    if (reload) previous = std::exchange(itemList, {});
    if (ReadRows(reader, skipFirstLine) == 0) return true;
    if (reload) {
        KeepPrevious(std::move(previous));
        DebugQuor::LogError("ItemRepository.ReadFromStreamReader() | the table did not read whole; the catalogue "
                            "stays as it was");
    }
    return false;
}

std::size_t ItemRepository::ReadRows(std::string_view text, bool skipFirstLine) {
    if (text.starts_with(Utf8Bom)) text.remove_prefix(Utf8Bom.size());
    std::size_t position = 0;
    std::size_t lineNumber = 0;
    while (position < text.size()) {
        const std::string_view line = NextLine(text, position);
        ++lineNumber;
        if (lineNumber == 1 && skipFirstLine) continue;
        try {
            // Thrown inside the try, so too long a table ends like a bad row: logged, with its
            // line number returned.
            if (lineNumber > MAX_LINES) throw std::length_error(fmt::format("more than {0} lines", MAX_LINES));
            CreateItemFromFileLine(SplitCells(line));
        } catch (const std::exception& error) {
            DebugQuor::LogError(
                fmt::format("ItemRepository.ReadFromStreamReader() | line {0}: {1}", lineNumber, error.what()));
            // Never 0, since counting starts at 1 and includes a skipped header.
            return lineNumber;
        }
    }
    return 0;
}

void ItemRepository::KeepPrevious(std::vector<std::shared_ptr<ItemDescription>> previous) {
    AllItemsRepository& all = AllItemsRepository::Instance();
    // Must run before itemList is overwritten, because that list is what tells which entries the
    // failed read made.
    for (const auto& made : itemList) all.Remove(made.get());
    itemList = std::move(previous);
    // Entries still registered are passed over, so none is added twice.
    for (const auto& kept : itemList)
        if (!all.Contains(kept.get())) all.Add(kept);
}

std::string ItemRepository::StrValue(std::string_view cell) {
    std::string text;
    text.reserve(cell.size());
    for (const char c : cell)
        if (c != '"') text.push_back(c);
    return text;
}

std::int32_t ItemRepository::IntValue(std::string_view cell) {
    return ParseNumber<std::int32_t>(cell, "a whole number");
}

float ItemRepository::FloatValue(std::string_view cell) {
    const float value = ParseNumber<float>(cell, "a number");
    // std::from_chars reads "inf" and "nan" as valid floats, so they have to be refused here.
    if (!std::isfinite(value)) throw std::invalid_argument(fmt::format("\"{0}\" is not a finite number", cell));
    return value;
}

std::shared_ptr<ItemDescription> ItemRepository::Find(std::string_view itemId, bool showError) const {
    for (const auto& entry : itemList)
        if (entry && entry->ItemId() == itemId) return entry;
    if (showError) DebugQuor::LogError(fmt::format("Item {0} was not found", itemId));
    return nullptr;
}

void ItemRepository::Translate() {
    // The try surrounds the whole loop: an entry that throws ends the pass, and those after it
    // keep their present texts.
    try {
        for (const auto& entry : itemList)
            if (entry) entry->Translate();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("ItemRepository.Translate() error | {0}", error.what()));
    }
}
