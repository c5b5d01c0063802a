#pragma once
// The plain form of a language table: one "label;text" per line, LF, CR or CR LF line ends, an optional byte-order
// mark. Anything after a second ";" is dropped, so a text holds no ";". Lines whose text is empty add nothing; a label
// that comes again keeps its first text. A line without ";" is skipped, and the table goes on after it. Each
// fault is logged, up to MAX_REPORTED_FAULTS of them.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

class LangTable {
public:
    using Labels = std::unordered_map<std::string, std::string>;
    // Our largest table is a few hundred kilobytes; a larger file is refused.
    static constexpr std::size_t MAX_FILE_BYTES = 8u << 20;
    // Duplicates and malformed lines logged one by one; those past it are counted in one line.
    static constexpr std::size_t MAX_REPORTED_FAULTS = 20;

    // `resourceName` names the table in the log lines of duplicates and malformed lines.
    static Labels Parse(std::string_view text, std::string_view resourceName);
};
