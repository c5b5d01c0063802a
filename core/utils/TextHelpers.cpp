/*
 * Stateless conversions of text, working byte by byte; only the colour parser can reject its
 * input.
 */
#include "core/utils/TextHelpers.h"

#include <fmt/format.h>

#include <cctype>
#include <cstdint>
#include <stdexcept>

#include "core/utils/DebugQuor.h"
#include "engine/platform/Md5.h"

namespace {

constexpr std::size_t ColorDigits = 8;

// Each digit shifts the value by sixteen: "80" gives 8, then 8 * 16 + 0 = 128.
std::uint8_t HexByte(std::string_view text, std::size_t offset) {
    std::uint8_t value = 0;
    for (char digit : text.substr(offset, 2)) {
        const auto c = static_cast<unsigned char>(digit);
        if (!std::isxdigit(c)) throw std::invalid_argument(fmt::format("{} is not a hexadecimal colour", text));
        value = static_cast<std::uint8_t>(value * 16 + (std::isdigit(c) ? c - '0' : std::tolower(c) - 'a' + 10));
    }
    return value;
}

// Index 1 reads the digits at 2 and 3; dividing by 255 maps 00 to 0 and FF to 1.
float Channel(std::string_view text, std::size_t index) { return HexByte(text, index * 2) / 255.0f; }

// Takes an unsigned char because isalnum is undefined for negative values, which bytes above 127
// may be as plain char.
bool IsUnreservedInUrl(unsigned char c) { return std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~'; }

}  // namespace

engine::Color TextHelpers::ParseHexStringColor(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.starts_with("0x")) text.remove_prefix(2);
    // A longer text is only logged, and its first eight digits are used. A shorter one must stop
    // below, before the channels read past its end.
    if (text.size() != ColorDigits) DebugQuor::LogWarning(fmt::format("{0} is not a valid color string.", text));
    if (text.size() < ColorDigits) throw std::invalid_argument(fmt::format("{} is too short for a colour", text));
    return {Channel(text, 0), Channel(text, 1), Channel(text, 2), Channel(text, 3)};
}

std::string TextHelpers::GetMd5Hash(std::string_view text) { return engine::Md5::HexLower(text); }

// Bytes of multi-byte UTF-8 characters lie outside A-Z and pass through, and no locale has a say.
std::string TextHelpers::ToLowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& character : lower)
        if (character >= 'A' && character <= 'Z') character = static_cast<char>(character - 'A' + 'a');
    return lower;
}

std::string TextHelpers::MyEscapeURL(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (char character : text) {
        const auto c = static_cast<unsigned char>(character);
        if (IsUnreservedInUrl(c)) {
            escaped.push_back(character);
        } else {
            // A character of several bytes gives several escapes: "é" in UTF-8 becomes "%C3%A9".
            escaped += fmt::format("%{:02X}", c);
        }
    }
    return escaped;
}
