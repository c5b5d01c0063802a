/*
 * Turns the preference map into JSON text and back. Writing wraps each value in a one-member
 * object whose key is its type tag; reading checks the tag against the JSON type before it accepts
 * the value. Errors have two levels: one in the text as a whole leaves Read() as an exception,
 * while one in a single entry is caught inside Read()'s loop, logged and passed over.
 */
#include "engine/prefs/PreferenceFormat.h"

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <limits>

#include "engine/json/BoundedJson.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

using Json = nlohmann::json;

constexpr const char* IntTag = "int";
constexpr const char* FloatTag = "float";
constexpr const char* StringTag = "string";

// Without a precision argument to_chars picks the shortest text that parses back to the same
// float, such as 0.1 rather than 0.100000001. That text always fits in 32 characters, so the
// result's error code is not looked at.
std::string FloatText(float value) {
    std::array<char, 32> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

float ParseFloat(const std::string& text, const std::string& key) {
    float value = 0.0f;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end pointer is checked too:
    // "0.5x" parses as 0.5 but stops before the x and is refused. Empty text and numbers beyond a
    // float's range, such as 1e99, come back with an error code.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size())
        throw PreferenceFormatError("the float of \"" + key + "\" is not a number: " + text);
    return value;
}

Json Tagged(const PreferenceValue& value) {
    struct Visitor {
        Json operator()(std::int32_t v) const { return {{IntTag, v}}; }
        Json operator()(float v) const { return {{FloatTag, FloatText(v)}}; }
        Json operator()(const std::string& v) const { return {{StringTag, v}}; }
    };
    return std::visit(Visitor{}, value);
}

// The tag and the JSON type must agree: {"int": 1.5} and {"float": 0.5} both fall through to the
// last throw, since an int must be a whole number and a float must be a string.
PreferenceValue Untagged(const std::string& key, const Json& entry) {
    if (!entry.is_object() || entry.size() != 1)
        throw PreferenceFormatError("\"" + key + "\" is not an object with one typed value");
    const auto member = entry.begin();
    const std::string& tag = member.key();
    const Json& value = member.value();
    if (tag == IntTag && value.is_number_integer()) {
        using Limits = std::numeric_limits<std::int32_t>;
        // The parser keeps non-negative numbers unsigned and only negative ones signed.
        const bool fits = value.is_number_unsigned()
                              ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(Limits::max())
                              : value.get<std::int64_t>() >= Limits::min();
        // 2147483647 passes and 2147483648 does not; on the negative side -2147483648 is the last
        // that fits. Without this check the cast below would wrap silently to another number.
        if (!fits) throw PreferenceFormatError("the int of \"" + key + "\" is out of range");
        return static_cast<std::int32_t>(value.get<std::int64_t>());
    }
    if (tag == FloatTag && value.is_string()) return ParseFloat(value.get<std::string>(), key);
    if (tag == StringTag && value.is_string()) return value.get<std::string>();
    throw PreferenceFormatError("\"" + key + "\" has no value of a known type");
}

}  // namespace

std::string PreferenceFormat::Write(const PreferenceMap& values) {
    Json document = Json::object();
    for (const auto& [key, value] : values) document[key] = Tagged(value);
    // Indents by one tab a level and leaves non-ASCII letters as UTF-8. The library's default
    // error handler would throw on a bad byte, and then nothing at all would be written.
    return document.dump(1, '\t', false, Json::error_handler_t::replace);
}

PreferenceMap PreferenceFormat::Read(std::string_view text, std::string_view source) {
    const JsonDocument document = ParseJsonBounded(text, {.maxBytes = MaxFileBytes});
    if (!document.value) throw PreferenceFormatError(document.refusal);
    if (!document.value->is_object()) throw PreferenceFormatError("the file does not hold an object");
    const std::string prefix = "Preferences: " + std::string(source) + ": ";
    if (document.duplicateCount > 0) Log::Warning(prefix + document.DuplicateKeysText());
    PreferenceMap values;
    for (const auto& [key, entry] : document.value->items()) {
        try {
            values.emplace(key, Untagged(key, entry));
        } catch (const PreferenceFormatError& e) {
            // One bad entry must not cost the player every other preference.
            Log::Warning(prefix + e.what() + "; that entry is skipped");
        }
    }
    return values;
}

}  // namespace engine
