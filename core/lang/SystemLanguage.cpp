/*
 * Turns language codes into names and desktop locales into language codes, using constant tables
 * and no changing state. Names are found by position and ISO codes by a linear search, while
 * Chinese is settled by the country before the ISO table is consulted. Input outside the tables
 * still gets an answer: the number as text in one direction, Unknown in the other.
 */
#include "core/lang/SystemLanguage.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace {

// The position is the enumerator's number, so the order must match SystemLanguage: index 10 is
// "English" and 42 is "Unknown". A name inserted or moved shifts the names of other codes, and a
// list shorter than the declared size still compiles, with empty names at its end.
constexpr std::array<std::string_view, 43> Names{
    "Afrikaans",  "Arabic",   "Basque",  "Belarusian",    "Bulgarian",  "Catalan",           "Chinese",
    "Czech",      "Danish",   "Dutch",   "English",       "Estonian",   "Faroese",           "Finnish",
    "French",     "German",   "Greek",   "Hebrew",        "Hungarian",  "Icelandic",         "Indonesian",
    "Italian",    "Japanese", "Korean",  "Latvian",       "Lithuanian", "Norwegian",         "Polish",
    "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak",     "Slovenian",         "Spanish",
    "Swedish",    "Thai",     "Turkish", "Ukrainian",     "Vietnamese", "ChineseSimplified", "ChineseTraditional",
    "Unknown"};

// Several codes may lead to one language: "he" and "iw" both give Hebrew, and "no", "nb" and "nn"
// give Norwegian. The declared size must equal the number of rows, because a spare entry would be
// an empty key paired with code 0, Afrikaans.
constexpr std::array<std::pair<std::string_view, SystemLanguage>, 46> ByIsoCode{{
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},        {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian},    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},        {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},       {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},        {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},         {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},     {"id", SystemLanguage::Indonesian},
    {"in", SystemLanguage::Indonesian},    {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},       {"lt", SystemLanguage::Lithuanian},
    {"no", SystemLanguage::Norwegian},     {"nb", SystemLanguage::Norwegian},     {"nn", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},    {"ro", SystemLanguage::Romanian},
    {"ru", SystemLanguage::Russian},       {"sh", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},       {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese},
}};

// "Hant", like "Hans" below, is a script code and not a country; both are looked for in the same
// locale field.
constexpr std::array<std::string_view, 4> TraditionalChineseCountries{"TW", "HK", "MO", "Hant"};
constexpr std::array<std::string_view, 3> SimplifiedChineseCountries{"CN", "SG", "Hans"};

// The comparison is exact, case included: "TW" is found, "tw" is not.
bool IsOneOf(std::string_view country, auto&& list) { return std::ranges::find(list, country) != list.end(); }

}  // namespace

std::string SystemLanguageName(SystemLanguage language) {
    const auto code = static_cast<std::int32_t>(language);
    // The range is checked before indexing: -1 gives "-1" and 43 gives "43", while 42 is in the
    // table and gives "Unknown".
    if (code < 0 || code >= static_cast<std::int32_t>(Names.size())) return std::to_string(code);
    return std::string(Names[static_cast<std::size_t>(code)]);
}

SystemLanguage SystemLanguageOf(const engine::Locale& locale) {
    // Chinese has no row in ByIsoCode, so it must be settled here: "zh" with "HK" gives
    // ChineseTraditional, with "SG" ChineseSimplified.
    if (locale.language == "zh") {
        if (IsOneOf(locale.country, TraditionalChineseCountries)) return SystemLanguage::ChineseTraditional;
        if (IsOneOf(locale.country, SimplifiedChineseCountries)) return SystemLanguage::ChineseSimplified;
        return SystemLanguage::Chinese;
    }
    // The country plays no part from here on: "pt" gives Portuguese for Brazil and Portugal alike.
    const auto found = std::ranges::find(ByIsoCode, std::string_view(locale.language),
                                         &std::pair<std::string_view, SystemLanguage>::first);
    return found == ByIsoCode.end() ? SystemLanguage::Unknown : found->second;
}
