#pragma once
// The scene's UI hub. So far only the number texts every window uses.
#include <cstddef>
#include <string>
#include <string_view>

class UIManager {
public:
    // A text needing this many separators or more is so long that it comes back as it is.
    static constexpr std::size_t MAX_DELIMITED_GROUPS = 101;

    // The digit-group separator of the current language: "." until the languages are loaded.
    static std::string_view GetDelimiter();
    // The separator between groups of three characters counted from the right; a leading minus stays in front
    // of the first group. Never throws: a failure is logged and the input comes back.
    static std::string AmountDelimiterStr(std::string_view amount);
};
