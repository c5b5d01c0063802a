#pragma once
// The look's numbers in one file: named colours, font sizes and spacings, read from JSON such as
//   {"colors": {"panel": "#F6EFE4FF"}, "fontSizes": {"body": 22}, "spacing": {"padding": 24}}
// A name the theme lacks is logged once and answered with a fallback that stands out (magenta for colours).
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace engine {

class Theme {
public:
    // Nothing, with the reason in `error`, when the text is not a theme: not JSON (or too large or deep for one), a
    // section that is not an object, an unknown section, a colour that is not "#RRGGBBAA", a font size that is not
    // above zero or a spacing below it, a number past the float's range. A name given twice is logged.
    static std::optional<Theme> Parse(std::string_view json, std::string& error);
    // The theme in `file`; an empty theme, and the reason logged, when it cannot be read.
    static Theme Load(const std::filesystem::path& file);

    Color ColorOf(std::string_view name) const;
    float FontSizeOf(std::string_view name) const;
    float SpacingOf(std::string_view name) const;

private:
    template <typename Value>
    Value Lookup(const std::map<std::string, Value, std::less<>>& values, std::string_view section,
                 std::string_view name, Value fallback) const;

    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, float, std::less<>> fontSizes_;
    std::map<std::string, float, std::less<>> spacing_;
    mutable std::set<std::string, std::less<>> reported_;  // missing names already logged
};

}  // namespace engine
