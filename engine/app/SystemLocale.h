#pragma once
// The languages the player set the desktop to, as SDL reads them from the system (LANGUAGE and LANG on Linux).
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct Locale {
    // ISO 639 code in lower case: "en", "uk", "zh".
    std::string language;
    // ISO 3166 code when the system gives one ("US", "TW"); empty otherwise.
    std::string country;

    friend bool operator==(const Locale&, const Locale&) = default;
};

class SystemLocale {
public:
    // Most preferred first; empty when the system says nothing. The override when one is set.
    static std::vector<Locale> Preferred();
    // Tests stand in for another desktop; nullopt restores the real reading.
    static void Override(std::optional<std::vector<Locale>> locales);
};

}  // namespace engine
