#include "engine/text/CjkBreaks.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace engine::CjkBreaks {
namespace {

struct Range {
    char32_t first, last;
};

constexpr std::array<Range, 8> WithoutSpaces{{
    {0x1100, 0x11FF},    // Hangul jamo
    {0x2E80, 0x303F},    // CJK radicals, ideographic description, CJK symbols and punctuation
    {0x3040, 0x31FF},    // kana, bopomofo, Hangul compatibility jamo, kana extensions
    {0x3400, 0x9FFF},    // CJK unified ideographs and extension A
    {0xAC00, 0xD7AF},    // Hangul syllables
    {0xF900, 0xFAFF},    // CJK compatibility ideographs
    {0xFF00, 0xFFEF},    // full-width forms
    {0x20000, 0x3FFFF},  // the supplementary ideographic planes
}};

constexpr std::u32string_view NoBreakBefore =
    U"、。，．：；！？）」』】〕〉》〙〗｝］ー々〻ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ・…‥゛゜ヽヾゝゞ"
    U",.:;!?)]}%";
constexpr std::u32string_view NoBreakAfter = U"（「『【〔〈《〘〖｛［([{";

bool In(std::u32string_view set, char32_t c) { return set.find(c) != std::u32string_view::npos; }

}  // namespace

bool IsWrittenWithoutSpaces(char32_t c) {
    return std::any_of(WithoutSpaces.begin(), WithoutSpaces.end(),
                       [c](const Range& range) { return c >= range.first && c <= range.last; });
}

bool MayBreakBetween(char32_t before, char32_t after) {
    if (!IsWrittenWithoutSpaces(before) && !IsWrittenWithoutSpaces(after)) return false;
    return !In(NoBreakBefore, after) && !In(NoBreakAfter, before);
}

}  // namespace engine::CjkBreaks
