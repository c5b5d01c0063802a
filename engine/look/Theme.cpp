/*
 * Reads named colours, font sizes and spacings from JSON and answers lookups by name. Load reads a
 * file of limited size and passes its text to Parse, which fills a theme section by section and
 * gives it up at the first bad entry. When Load fails it logs the reason and returns an empty
 * theme, so callers get fallback values and not an error. The lookups are const but record missing
 * names in reported_, so threads sharing one theme would need a lock around them.
 */
#include "engine/look/Theme.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "engine/json/BoundedJson.h"
#include "engine/log/Log.h"
#include "engine/look/HexColor.h"
#include "engine/platform/BoundedFile.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// Passed to Lookup by ColorOf for a name the theme lacks.
constexpr Color MissingColor{1.0f, 0.0f, 1.0f, 1.0f};
// Above zero, as Parse demands of the sizes it reads.
constexpr float MissingFontSize = 16.0f;
// The theme is a small file of our own; anything larger is not one.
constexpr JsonLimits ThemeLimits{.maxBytes = 256 * 1024, .maxDepth = 8};

// Reads every entry of one section with `read`, which returns false for a bad value.
template <typename Read>
bool ReadSection(const Json& section, std::string_view sectionName, Read read, std::string& error) {
    if (!section.is_object()) {
        error = "\"" + std::string(sectionName) + "\" is not an object";
        return false;
    }
    for (const auto& [name, value] : section.items()) {
        // Entries read before a bad one have already been stored, so the caller must drop the
        // theme on false. A body size of 0 gives the error "fontSizes.body" has a bad value 0.
        if (!read(name, value)) {
            error = "\"" + std::string(sectionName) + "." + name + "\" has a bad value " + value.dump();
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<Theme> Theme::Parse(std::string_view json, std::string& error) {
    const JsonDocument document = ParseJsonBounded(json, ThemeLimits);
    if (!document.value) {
        error = document.refusal;
        return std::nullopt;
    }
    const Json& root = *document.value;
    if (!root.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    if (document.duplicateCount > 0) Log::Warning("Theme: " + document.DuplicateKeysText());
    Theme theme;
    const auto readColor = [&theme](const std::string& name, const Json& value) {
        // A value that is not a string is turned away before get, which would throw on it.
        const std::optional<Color> color = value.is_string() ? HexColor::Parse(value.get<std::string>()) : std::nullopt;
        if (color) theme.colors_[name] = *color;
        return color.has_value();
    };
    const auto readSize = [](std::map<std::string, float, std::less<>>& into, bool zeroAllowed) {
        // The returned function outlives this call, so zeroAllowed is copied; `into` refers to a
        // map inside the theme, which lives until Parse ends.
        return [&into, zeroAllowed](const std::string& name, const Json& value) {
            if (!IsJsonFloat(value)) return false;
            const auto number = value.get<float>();
            // Zero is a fair spacing but not a font size; negative numbers are refused for both.
            if (number < 0.0f || (number == 0.0f && !zeroAllowed)) return false;
            into[name] = number;
            return true;
        };
    };
    for (const auto& [section, content] : root.items()) {
        // Stays false for an unknown section, so that ends the parse with its own error. A section
        // left out is no error: "{}" gives an empty theme.
        bool read = false;
        if (section == "colors") {
            read = ReadSection(content, section, readColor, error);
        } else if (section == "fontSizes") {
            read = ReadSection(content, section, readSize(theme.fontSizes_, false), error);
        } else if (section == "spacing") {
            read = ReadSection(content, section, readSize(theme.spacing_, true), error);
        } else {
            error = "unknown section \"" + section + "\"";
        }
        if (!read) return std::nullopt;
    }
    return theme;
}

Theme Theme::Load(const std::filesystem::path& file) {
    std::optional<std::string> text;
    try {
        text = BoundedFile::Read(file, ThemeLimits.maxBytes);
    } catch (const std::exception& error) {
        Log::Error("Theme: cannot read " + file.string() + ": " + error.what());
        return {};
    }
    if (!text) {
        Log::Error("Theme: cannot read " + file.string());
        return {};
    }
    std::string error;
    std::optional<Theme> theme = Parse(*text, error);
    if (!theme) {
        Log::Error("Theme: " + file.string() + ": " + error);
        return {};
    }
    // Returning *theme alone would copy the maps, as it names a part of the optional and not a
    // local variable.
    return std::move(*theme);
}

Color Theme::ColorOf(std::string_view name) const { return Lookup(colors_, "colors", name, MissingColor); }

float Theme::FontSizeOf(std::string_view name) const {
    return Lookup(fontSizes_, "fontSizes", name, MissingFontSize);
}

float Theme::SpacingOf(std::string_view name) const { return Lookup(spacing_, "spacing", name, 0.0f); }

template <typename Value>
Value Theme::Lookup(const std::map<std::string, Value, std::less<>>& values, std::string_view section,
                    std::string_view name, Value fallback) const {
    // The maps compare with std::less<>, so the view is looked up without building a string.
    const auto found = values.find(name);
    if (found != values.end()) return found->second;
    const std::string key = std::string(section) + "." + std::string(name);
    // insert reports true only the first time a key goes in, which limits the log to one warning a
    // name. The section is part of the key, so "body" missing from both colors and fontSizes is
    // reported for each.
    if (reported_.insert(key).second) Log::Warning("Theme: no \"" + key + "\"");
    return fallback;
}

}  // namespace engine
