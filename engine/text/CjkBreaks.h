#pragma once
// Where a line may break inside a run of letters without spaces: around ideographs, kana and Hangul, which
// Japanese and Chinese (and Korean, within long words) write without spaces; never before closing punctuation
// or small kana, never after opening punctuation, so a line does not start with "。" nor end with "「".
namespace engine::CjkBreaks {

bool IsWrittenWithoutSpaces(char32_t c);
bool MayBreakBetween(char32_t before, char32_t after);

}  // namespace engine::CjkBreaks
