#pragma once
// Which face to draw text with: a family, a style and a size in pixels (the height of the em square).
#include <string>

namespace engine {

enum class FontStyle { Regular, Bold };

struct Font {
    static constexpr const char* DefaultFamily = "DejaVu Sans";
    // The default face made bold in both styles, for texts whose face rather than style is bold.
    static constexpr const char* BoldFamily = "DejaVu Sans Bold";
    // Headings: a heavy condensed face that keeps long titles, Russian ones too, on one line.
    static constexpr const char* DisplayFamily = "Display";
    // Faces with the letters of the languages written in ideographs, kana and Hangul, one per written form.
    static constexpr const char* JapaneseFamily = "Noto Sans CJK JP";
    static constexpr const char* KoreanFamily = "Noto Sans CJK KR";
    static constexpr const char* ChineseSimplifiedFamily = "Noto Sans CJK SC";
    static constexpr const char* ChineseTraditionalFamily = "Noto Sans CJK TC";

    std::string family = DefaultFamily;
    FontStyle style = FontStyle::Regular;
    float size = 16.0f;

    friend bool operator==(const Font&, const Font&) = default;
};

}  // namespace engine
