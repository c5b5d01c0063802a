#pragma once
// The languages the player set the desktop to, as SDL reads them from the system (LANGUAGE and LANG on Linux).
#include <optional>
#include <string>
#include <vector>

#include "engine/object/ScopedBinding.h"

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
    // Keeps its languages in force while it lives; bindings end in the reverse order they were made.
    using Binding = ScopedBinding<SystemLocale, std::optional<std::vector<Locale>>>;

    // Most preferred first; empty when the system says nothing. The bound list while there is one.
    static std::vector<Locale> Preferred();
    // Tests stand in for another desktop.
    [[nodiscard]] static Binding Use(std::vector<Locale> locales);

private:
    friend Binding;
    static void Set(std::optional<std::vector<Locale>> locales);
};

}  // namespace engine
