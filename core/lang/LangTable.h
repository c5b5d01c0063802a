#pragma once
// The plain form of a language table: one "label;text" per line, LF, CR or CR LF line ends, an optional byte-order
// mark. Anything after a second ";" is dropped, so a text holds no ";". Lines whose text is empty add nothing; a label
// that comes again keeps its first text. A line without ";" is skipped, and the table goes on after it.
#include <string>
#include <string_view>
#include <unordered_map>

class LangTable {
public:
    using Labels = std::unordered_map<std::string, std::string>;

    // `resourceName` names the table in the log lines of duplicates and malformed lines.
    static Labels Parse(std::string_view text, std::string_view resourceName);
};
