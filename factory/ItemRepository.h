#pragma once
// The base of the catalogue containers: a list of entries, look-up by item id, translation, and the reader of
// semicolon-separated tables whose rows become entries (the product catalogue is the one that has a table).
//
// A table is read whole or, on the first read, up to its first bad row, whose line number is logged; a later
// read replaces the list only when every row read, so a broken download never empties a catalogue.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class ItemDescription;

class ItemRepository {
public:
    static constexpr char CSV_DELIMITER = ';';
    static constexpr bool SKIP_FIRST_LINE = true;
    // Our product table is some tens of kilobytes; anything past these is refused.
    static constexpr std::size_t MAX_FILE_BYTES = 4u << 20;
    static constexpr std::size_t MAX_LINES = 20000;
    static constexpr std::size_t MAX_CELLS = 512;
    static constexpr std::string_view TABLE_EXTENSION = ".txt";

    ItemRepository() = default;
    virtual ~ItemRepository() = default;
    ItemRepository(const ItemRepository&) = delete;
    ItemRepository& operator=(const ItemRepository&) = delete;

    // In slot order: the resource name of the table ("" without one), and the entry one row makes, appended to
    // itemList. A cell that does not read throws, which ends the read.
    virtual std::string GetReposFileName() const { return {}; }
    virtual void CreateItemFromFileLine(const std::vector<std::string>& values) { (void)values; }

    // The table among the game's files; a failure is logged.
    void ReadFromResourceFile();
    // A table on the device; a failure is logged as "ItemRepositoryReadFromDownloadedFile ...". True when every
    // row read.
    bool ReadFromDownloadedFile(const std::string& fullFileName);
    // Every line after the header, when skipped, split at every ';' (empty cells count, quotes protect nothing).
    // True when every row read.
    bool ReadFromStreamReader(std::string_view reader, bool skipFirstLine);

    // Cells: double quotes removed; numbers in the invariant form ("1.5" whatever the device's language), blanks
    // around them allowed. A cell that is not a number, or not a finite one, throws std::invalid_argument.
    static std::string StrValue(std::string_view cell);
    static std::int32_t IntValue(std::string_view cell);
    static float FloatValue(std::string_view cell);
    static bool BoolValue(std::string_view cell) { return IntValue(cell) > 0; }

    // The first entry with this item id, by ordinal comparison; nullptr, logged when showError, when none has it.
    std::shared_ptr<ItemDescription> Find(std::string_view itemId, bool showError) const;
    void ClearList() { itemList = {}; }
    // Translates every entry again; a failure is logged.
    void Translate();

    // Raised after a catalogue is reloaded, so that saved records look their entries up again.
    static void ChangeRepo() { ++reposChangeCounter_; }
    static std::int32_t ReposChangeCounter() { return reposChangeCounter_; }
    static void SetReposChangeCounter(std::int32_t value) { reposChangeCounter_ = value; }
    // 0, as at start-up; ResetFactoryState calls it.
    static void ResetStatics() { reposChangeCounter_ = 0; }

    std::vector<std::shared_ptr<ItemDescription>> itemList;

private:
    // Reads the rows into itemList; the line number of the row that failed, or 0.
    std::size_t ReadRows(std::string_view text, bool skipFirstLine);
    // Puts back the list a failed reload found; the rows it made leave AllItemsRepository.
    void KeepPrevious(std::vector<std::shared_ptr<ItemDescription>> previous);

    bool wasRead_ = false;
    static inline std::int32_t reposChangeCounter_ = 0;
};
