#pragma once
// The digest the server requests and the cloud account's password use.
#include <string>
#include <string_view>

class CryptoStr {
public:
    // MD5 of the text as 7-bit ASCII (every character outside it counts as "?"), as 32 upper-case hex digits.
    static std::string CreateMD5Str(std::string_view input);
};
