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

    std::string family = DefaultFamily;
    FontStyle style = FontStyle::Regular;
    float size = 16.0f;

    friend bool operator==(const Font&, const Font&) = default;
};

}  // namespace engine
