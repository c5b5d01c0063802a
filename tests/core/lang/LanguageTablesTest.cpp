// The shipped language tables: every label the code uses has an English and a Russian text, both tables hold the
// same labels with the same placeholders, and the languages not yet translated are copies of the English table.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "core/lang/LangManager.h"
#include "core/lang/LangTable.h"
#include "core/utils/AssetFolder.h"
#include "engine/log/CapturingSink.h"

namespace core::testing {
namespace {

// The root of the source tree, from a macro the build has to define. The tables and the scanned
// sources are both looked up from here, so a wrong root shows as missing tables and an empty set
// of used labels.
const std::filesystem::path RepositoryRoot = JOINERY_SOURCE_DIR;

// A file that cannot be opened gives an empty string, not an error, so callers that care check for
// the file themselves. Binary mode keeps line endings as they are stored, which lets the
// comparison of whole tables see a difference in them.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A missing file is a non-fatal failure: the test goes on with the labels parsed from an empty
// text and reports those as missing too.
LangTable::Labels Table(std::string_view name) {
    const std::filesystem::path file = RepositoryRoot / "assets" / LangManager::REPOSITORY_PATH /
                                       (std::string(name) + std::string(LangManager::TABLE_EXTENSION));
    EXPECT_TRUE(std::filesystem::exists(file)) << file;
    return LangTable::Parse(ReadFile(file), name);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Every "LBLx0000" string literal of the text: a quote, LBL, a capital letter, four digits and a quote.
void CollectLabels(const std::string& text, std::set<std::string>& used) {
    // LBL, one letter and four digits: 3 + 1 + 4 = 8, without the quotes.
    constexpr std::size_t KeyLength = 8;
    for (std::size_t at = text.find("\"LBL"); at != std::string::npos; at = text.find("\"LBL", at + 1)) {
        const std::string key = text.substr(at + 1, KeyLength);
        // The length is tested first because substr returns a shorter key near the end of the
        // text, and key[3] must exist before it is read. With the opening quote at 10 the key
        // fills 11 to 18 and the closing quote must stand at 19, so a fifth digit there rejects
        // the key.
        const bool wellFormed = key.size() == KeyLength && key[3] >= 'A' && key[3] <= 'Z' &&
                                std::all_of(key.begin() + 4, key.end(), IsDigit) &&
                                text.size() > at + 1 + KeyLength && text[at + 1 + KeyLength] == '"';
        if (wellFormed) used.insert(key);
    }
}

// Label keys written as string literals in the game's sources.
std::set<std::string> LabelsUsedInCode() {
    std::set<std::string> used;
    // Only these folders are scanned. A label used solely in some other folder is not checked
    // until that folder is added here.
    for (const char* folder :
         {"core", "ui", "factory", "personnel", "economy", "windows", "story", "online", "trading", "match3"}) {
        const std::filesystem::path root = RepositoryRoot / folder;
        if (!std::filesystem::exists(root)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            // Files of every extension are read, and a quoted label inside a comment counts as
            // used.
            if (entry.is_regular_file()) CollectLabels(ReadFile(entry.path()), used);
        }
    }
    return used;
}

// The format placeholders of a text: "{0}", "{1:N0}" and the like.
std::multiset<std::string> Placeholders(const std::string& text) {
    // A multiset ignores order but keeps repeats: "{1} {0}" matches "{0} {1}", while "{0} {0}"
    // does not match "{0}".
    std::multiset<std::string> found;
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        const std::size_t close = text.find('}', open);
        // A digit must follow the brace, so "{}" and "{name}" are passed over. What is kept runs
        // through the closing brace, so "{1:N0}" and "{1}" count as different placeholders.
        if (close != std::string::npos && open + 1 < close && IsDigit(text[open + 1]))
            found.insert(text.substr(open, close - open + 1));
    }
    return found;
}

TEST(LanguageTablesTest, EveryLabelTheCodeUsesHasAnEnglishAndARussianText) {
    const LangTable::Labels english = Table(LangManager::XFONT2);
    const LangTable::Labels russian = Table(LangManager::XFONT1);
    const std::set<std::string> used = LabelsUsedInCode();
    EXPECT_FALSE(used.empty()) << "no label found in the sources; is the repository root right?";
    for (const std::string& label : used) {
        EXPECT_TRUE(english.contains(label)) << label << " has no English text";
        EXPECT_TRUE(russian.contains(label)) << label << " has no Russian text";
    }
}

TEST(LanguageTablesTest, EnglishAndRussianHoldTheSameLabelsWithTheSamePlaceholdersAndCleanLines) {
    // The sink must exist before the tables are parsed, as the check below is about what the
    // parsing logged.
    engine::CapturingSink log;
    const LangTable::Labels english = Table(LangManager::XFONT2);
    const LangTable::Labels russian = Table(LangManager::XFONT1);
    EXPECT_TRUE(log.entries.empty()) << "a table has duplicate or malformed lines";
    for (const auto& [label, text] : english) {
        EXPECT_NE(text, label);
        const auto translated = russian.find(label);
        if (translated == russian.end()) {
            ADD_FAILURE() << label << " has no Russian text";
            // There is no entry to dereference in the checks below, so the loop moves on to the
            // next label.
            continue;
        }
        EXPECT_NE(translated->second, label);
        // Identical texts count as untranslated, so even a label that would read the same in both
        // languages fails here.
        EXPECT_NE(translated->second, text) << label << " is not translated";
        EXPECT_EQ(Placeholders(translated->second), Placeholders(text)) << label;
    }
    // The loop above walks the English labels only; a label found just in the Russian table shows
    // up here.
    for (const auto& [label, text] : russian) EXPECT_TRUE(english.contains(label)) << label << " has no English text";
}

TEST(LanguageTablesTest, TheLanguagesNotYetTranslatedShipTheEnglishTable) {
    // The comparison is byte for byte, so any edit to the English table has to be copied into the
    // eight tables listed below.
    const std::string english = ReadFile(RepositoryRoot / "assets/XFont/XFont2.txt");
    for (std::string_view name : {LangManager::XFONT3, LangManager::XFONT4, LangManager::XFONT5, LangManager::XFONT6,
                                  LangManager::XFONT7, LangManager::XFONT8, LangManager::XFONT9, LangManager::XFONT10})
        EXPECT_EQ(ReadFile(RepositoryRoot / "assets/XFont" / (std::string(name) + ".txt")), english) << name;
}

TEST(LanguageTablesTest, TheGameFindsItsTablesInTheAssetFolder) {
    // canonical resolves links and relative parts, so two spellings of one folder compare equal;
    // it throws if either folder does not exist.
    EXPECT_EQ(std::filesystem::canonical(AssetFolder::Path()), std::filesystem::canonical(RepositoryRoot / "assets"));
}

}  // namespace
}  // namespace core::testing
