#pragma once
// UTF-8 and UTF-16 text helpers. Every ill-formed UTF-8 sequence (each maximal invalid subpart, as Unicode
// recommends) and every unpaired UTF-16 surrogate reads as one U+FFFD, so no conversion fails.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

class Utf {
public:
    static constexpr char32_t Replacement = U'\uFFFD';

    // Decodes the code point that starts at byte `offset` and moves `offset` past it; `offset` must be less
    // than text.size().
    static char32_t DecodeNext(std::string_view text, std::size_t& offset);
    static void AppendUtf8(std::string& out, char32_t codePoint);

    static bool IsValidUtf8(std::string_view text);
    static std::size_t CountCodePoints(std::string_view text);
    static std::u32string ToCodePoints(std::string_view text);
    // The text with every invalid sequence replaced; valid text comes back unchanged.
    static std::string Sanitize(std::string_view text);

    static std::u16string Utf8ToUtf16(std::string_view text);
    static std::string Utf16ToUtf8(std::u16string_view text);

    // 7-bit ASCII of the text, one byte per UTF-16 unit: each unit outside ASCII becomes '?', so a character
    // beyond the Basic Multilingual Plane becomes "??".
    static std::string ToAscii(std::string_view text);
};

}  // namespace engine
