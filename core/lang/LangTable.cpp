/*
 * Reads a language table in one pass over the text. NextLine cuts off one line at a time and
 * advances the shared offset, and Parse splits each line at its separators and gathers the labels.
 * Faults go through one counting helper, so a bad line costs a warning and not the table.
 */
#include "core/lang/LangTable.h"

#include <fmt/format.h>

#include "core/utils/DebugQuor.h"

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr char Separator = ';';

// The line that starts at `offset`, without its end; `offset` moves past the line end.
std::string_view NextLine(std::string_view text, std::size_t& offset) {
    const std::size_t end = std::min(text.find_first_of("\r\n", offset), text.size());
    const std::string_view line = text.substr(offset, end - offset);
    offset = end;
    // CR and LF are tested one after the other, so a CR LF pair ends one line, not two, and the
    // logged line numbers stay right.
    if (offset < text.size() && text[offset] == '\r') ++offset;
    if (offset < text.size() && text[offset] == '\n') ++offset;
    return line;
}

}  // namespace

LangTable::Labels LangTable::Parse(std::string_view text, std::string_view resourceName) {
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
    Labels labels;
    int lineNumber = 0;
    std::size_t faults = 0;
    // A broken table may hold millions of faulty lines; a few of them tell what is wrong.
    const auto report = [&faults](const std::string& message) {
        if (++faults <= MAX_REPORTED_FAULTS) DebugQuor::LogWarning(message);
    };
    for (std::size_t offset = 0; offset < text.size();) {
        const std::string_view line = NextLine(text, offset);
        ++lineNumber;
        if (line.empty()) continue;
        const std::size_t first = line.find(Separator);
        if (first == std::string_view::npos) {
            report(fmt::format("Language table {0}: line {1} has no '{2}' and is skipped", resourceName, lineNumber,
                               Separator));
            continue;
        }
        const std::string_view label = line.substr(0, first);
        const std::string_view rest = line.substr(first + 1);
        // "A;Hi;note" gives the label "A" and the text "Hi". Without a second separator find
        // returns npos, and substr takes the whole rest.
        const std::string_view labelText = rest.substr(0, rest.find(Separator));
        // Skipped before the insert, so an empty entry does not block a later line that has a text
        // for the same label.
        if (labelText.empty()) continue;
        if (!labels.try_emplace(std::string(label), labelText).second)
            report(fmt::format("В языковом файле {0} дублируется метка {1}", resourceName, label));
    }
    // With 25 faults, 20 are logged singly and this line reports 5 more.
    if (faults > MAX_REPORTED_FAULTS)
        DebugQuor::LogWarning(fmt::format("Language table {0}: {1} more faulty lines are not listed", resourceName,
                                          faults - MAX_REPORTED_FAULTS));
    return labels;
}
