#pragma once
// Fixed-pattern date-time text with the invariant culture. Patterns are built from the tokens yyyy MM dd HH mm ss fff
// (each exactly that many digits) and literal characters; any other letter makes the pattern invalid.
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/DateTime.h"

namespace engine {

class DateTimeFormat {
public:
    // fff writes the milliseconds, truncated. Throws std::invalid_argument for an invalid pattern.
    static std::string Format(DateTime value, std::string_view pattern);
    // The whole text must match the pattern and name a real date-time; the result is kind Unspecified. A pattern
    // must hold yyyy, MM and dd once each; time tokens are optional (0 when absent), none may repeat. An invalid
    // pattern yields nullopt like a text that does not match.
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view pattern);
};

}  // namespace engine
