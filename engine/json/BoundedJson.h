#pragma once
// JSON documents from outside the game (configuration, preferences, the theme, server replies) parsed under bounds
// on their size and nesting. nlohmann's parser keeps its own stack, but much of what is done with a parsed value
// recurses (dump, copy, comparison), so a document nested deeper than the bound is refused while it is read, before
// any of it is built. A key that comes again in one object is reported; the last one counts, as in nlohmann's parse.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct JsonLimits {
    std::size_t maxBytes = 1u << 20;
    // Containers inside one another; a top-level object of plain values is 1.
    std::size_t maxDepth = 32;
};

struct JsonDocument {
    // Only the first few repeated keys are named.
    static constexpr std::size_t NamedDuplicates = 8;

    // Nothing when the text was refused.
    std::optional<nlohmann::json> value;
    // Why it was refused: too large, nested too deep, or not JSON.
    std::string refusal;
    // Each key that came again in its object, by its path ("colors.panel"), the first NamedDuplicates of them;
    // and how many repeats there were in all.
    std::vector<std::string> duplicateKeys;
    std::size_t duplicateCount = 0;

    // "keys that come more than once (the last of each counts): a, colors.panel (3 repeats)"; empty when no key
    // came twice.
    std::string DuplicateKeysText() const;
};

JsonDocument ParseJsonBounded(std::string_view text, const JsonLimits& limits = {});

// A number, whole ones too, that a float holds; get<float> of a larger one is undefined.
bool IsJsonFloat(const nlohmann::json& value);

}  // namespace engine
