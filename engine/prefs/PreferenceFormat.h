#pragma once
// The preference file's text: a JSON object from key to a one-member object naming the value's type,
// {"volume": {"float": "0.5"}, "lang": {"int": 30}, "name": {"string": "Ann"}}. Floats are written as their
// shortest exact decimal text so they read back bit for bit (infinities and NaN included).
#include <cstddef>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using PreferenceValue = std::variant<std::int32_t, float, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

class PreferenceFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class PreferenceFormat {
public:
    // Room for the save mirror (Base64 of a save file) with plenty to spare; a larger file is not ours.
    static constexpr std::size_t MaxFileBytes = 128u << 20;

    // Text that is not valid UTF-8 is written with U+FFFD in place of the bad bytes.
    static std::string Write(const PreferenceMap& values);
    // Throws PreferenceFormatError when the text is not a JSON object, is larger than MaxFileBytes or nested too
    // deep; nothing is read from it then. Within the object, an entry that is not one typed value is skipped and
    // the others are kept; each skipped entry and any key given twice (the last counts) is logged, under `source`.
    static PreferenceMap Read(std::string_view text, std::string_view source = "the preference text");
};

}  // namespace engine
