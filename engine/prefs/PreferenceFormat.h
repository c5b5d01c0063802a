#pragma once
// The preference file's text: a JSON object from key to a one-member object naming the value's type,
// {"volume": {"float": "0.5"}, "lang": {"int": 30}, "name": {"string": "Ann"}}. Floats are written as their
// shortest exact decimal text so they read back bit for bit (infinities and NaN included).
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
    // Text that is not valid UTF-8 is written with U+FFFD in place of the bad bytes.
    static std::string Write(const PreferenceMap& values);
    // Throws PreferenceFormatError unless the whole text is well formed; nothing is read from a bad file.
    static PreferenceMap Read(std::string_view text);
};

}  // namespace engine
