#pragma once
// Translated texts used as formats, such as "{0} for {1} {2}?". The texts come from the language tables, so a text
// that breaks the format must not break the game: it comes back as it stands, logged.
#include <fmt/format.h>

#include <string>
#include <string_view>

#include "core/utils/DebugQuor.h"

class TextFormat {
public:
    template <class... Args>
    static std::string Format(std::string_view pattern, const Args&... args) {
        try {
            return fmt::vformat(pattern, fmt::make_format_args(args...));
        } catch (const fmt::format_error& error) {
            DebugQuor::LogWarning(fmt::format("TextFormat.Format() | \"{0}\": {1}", pattern, error.what()));
            return std::string(pattern);
        }
    }
};
