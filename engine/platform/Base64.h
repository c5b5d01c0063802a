#pragma once
// Base64 with the standard alphabet and '=' padding, on one line.
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/platform/Bytes.h"

namespace engine {

class Base64Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Base64 {
public:
    static std::string Encode(ByteView bytes);
    // Throws Base64Error unless the text is a whole number of 4-character groups from the standard alphabet,
    // with '=' only as the last one or two characters. Whitespace is not accepted.
    static Bytes Decode(std::string_view text);
};

}  // namespace engine
