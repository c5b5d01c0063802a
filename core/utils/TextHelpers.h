#pragma once
// Text forms shared by the windows and the online code: colours written in hex, MD5 digests, URL escaping.
#include <string>
#include <string_view>

#include "engine/math/Color.h"

class TextHelpers {
public:
    // Eight hex digits red, green, blue, alpha after an optional "#" and then an optional "0x". Another length is
    // logged; a shorter text, or one that is not hexadecimal, then throws std::invalid_argument.
    static engine::Color ParseHexStringColor(std::string_view text);
    // MD5 of the UTF-8 text as 32 lower-case hex digits.
    static std::string GetMd5Hash(std::string_view text);
    // Escaped for a URL: letters, digits and "-_.~" stay, every other byte is "%XX" (a blank is "%20").
    static std::string MyEscapeURL(std::string_view text);
    // A-Z as a-z; every other byte as it is.
    static std::string ToLowerAscii(std::string_view text);
};
