/*
 * Converts text through one strict UTF-8 decoder and one encoder, which meet at single code
 * points. DecodeOrInvalid moves the offset along and marks an ill-formed sequence with a value
 * outside Unicode. IsValidUtf8 stops at that mark, while the other readers of UTF-8 go through
 * DecodeNext, which turns it into U+FFFD. AppendUtf8 makes the same replacement for values UTF-8
 * cannot hold, which also covers unpaired surrogates coming from UTF-16.
 */
#include "engine/platform/Utf.h"

#include <cstdint>

namespace engine {
namespace {

// What a first byte settles about its sequence: how many bytes follow, which range the first of
// them may take, and the value bits the lead itself carries.
struct LeadByte {
    int continuationCount;
    std::uint8_t firstMin;  // the allowed range of the first continuation byte rules out overlong forms,
    std::uint8_t firstMax;  // surrogates and values beyond U+10FFFF
    char32_t bits;
};

// Well-formed UTF-8 by its first byte (Unicode Table 3-7); continuationCount 0 marks a byte that cannot start
// a sequence.
LeadByte Classify(std::uint8_t b) {
    // C0 and C1 are left out, as they could only start overlong forms of ASCII.
    if (b >= 0xC2 && b <= 0xDF) return {1, 0x80, 0xBF, b & 0x1Fu};
    // After E0, a byte below A0 would give a value under U+0800, which belongs in two bytes.
    if (b == 0xE0) return {2, 0xA0, 0xBF, b & 0x0Fu};
    // Must come before the wider E1 to EF test, which would also accept it: ED followed by A0 or
    // more encodes a surrogate.
    if (b == 0xED) return {2, 0x80, 0x9F, b & 0x0Fu};
    if (b >= 0xE1 && b <= 0xEF) return {2, 0x80, 0xBF, b & 0x0Fu};
    if (b == 0xF0) return {3, 0x90, 0xBF, b & 0x07u};
    if (b >= 0xF1 && b <= 0xF3) return {3, 0x80, 0xBF, b & 0x07u};
    // F4 8F BF BF is U+10FFFF, the last code point, so a second byte above 8F would go past it.
    if (b == 0xF4) return {3, 0x80, 0x8F, b & 0x07u};
    return {0, 0, 0, 0};
}

bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// Outside the code space, so it cannot be confused with a decoded U+FFFD.
constexpr char32_t Invalid = 0xFFFFFFFF;

char32_t DecodeOrInvalid(std::string_view text, std::size_t& offset) {
    // The lead byte is consumed even when it is bad, so loops over the offset always move on.
    const auto lead = static_cast<std::uint8_t>(text[offset++]);
    if (lead < 0x80) return lead;
    const LeadByte kind = Classify(lead);
    if (kind.continuationCount == 0) return Invalid;
    char32_t codePoint = kind.bits;
    std::uint8_t min = kind.firstMin;
    std::uint8_t max = kind.firstMax;
    for (int i = 0; i < kind.continuationCount; ++i) {
        // A bad continuation byte is not consumed: it starts the next sequence.
        if (offset >= text.size()) return Invalid;
        const auto next = static_cast<std::uint8_t>(text[offset]);
        if (next < min || next > max) return Invalid;
        // For E2 82 AC the lead leaves 0x2; adding 0x02 gives 0x82, and adding 0x2C gives 0x20AC,
        // the euro sign.
        codePoint = (codePoint << 6) | (next & 0x3Fu);
        ++offset;
        // Only the first continuation byte has a narrowed range; later ones may be anything from
        // 80 to BF.
        min = 0x80;
        max = 0xBF;
    }
    return codePoint;
}

}  // namespace

char32_t Utf::DecodeNext(std::string_view text, std::size_t& offset) {
    const char32_t codePoint = DecodeOrInvalid(text, offset);
    return codePoint == Invalid ? Replacement : codePoint;
}

void Utf::AppendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint > 0x10FFFF || IsSurrogate(codePoint)) codePoint = Replacement;
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        // U+20AC becomes E2 82 AC: its top four bits, then two groups of six.
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

bool Utf::IsValidUtf8(std::string_view text) {
    // Uses the inner decoder, so a U+FFFD properly encoded in the text counts as valid.
    for (std::size_t offset = 0; offset < text.size();)
        if (DecodeOrInvalid(text, offset) == Invalid) return false;
    return true;
}

std::size_t Utf::CountCodePoints(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size(); ++count) DecodeNext(text, offset);
    return count;
}

std::u32string Utf::ToCodePoints(std::string_view text) {
    std::u32string codePoints;
    for (std::size_t offset = 0; offset < text.size();) codePoints.push_back(DecodeNext(text, offset));
    return codePoints;
}

std::string Utf::Sanitize(std::string_view text) {
    std::string out;
    // Exact for valid text; a lone bad byte grows to the three bytes of U+FFFD, and the string
    // then grows as needed.
    out.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) AppendUtf8(out, DecodeNext(text, offset));
    return out;
}

std::u16string Utf::Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    // Enough for any input, as no sequence yields more UTF-16 units than it has bytes.
    out.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) {
        const char32_t codePoint = DecodeNext(text, offset);
        if (codePoint < 0x10000) {
            out.push_back(static_cast<char16_t>(codePoint));
        } else {
            // U+1F600 leaves 0xF600: the upper ten bits, 0x3D, give D83D and the lower ten, 0x200,
            // give DE00.
            const char32_t v = codePoint - 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
        }
    }
    return out;
}

std::string Utf::Utf16ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t unit = text[i];
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        // The bound is tested before the next unit is read, so a high surrogate at the very end
        // counts as unpaired.
        const bool pairs = high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
        if (pairs) {
            // The increment takes the low half as well, so the loop does not meet it again as an
            // unpaired unit.
            AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (text[++i] - 0xDC00));
        } else {
            AppendUtf8(out, unit);  // an unpaired surrogate comes out as U+FFFD
        }
    }
    return out;
}

std::string Utf::ToAscii(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) {
        const char32_t codePoint = DecodeNext(text, offset);
        if (codePoint < 0x80) {
            out.push_back(static_cast<char>(codePoint));
        } else {
            // An invalid sequence arrives here as U+FFFD and so gives a single '?'.
            out.append(codePoint < 0x10000 ? 1 : 2, '?');
        }
    }
    return out;
}

}  // namespace engine
