#pragma once
// Metrics simple enough to work out by hand: every code point advances half the size (six tenths in bold), a line
// is one size high and the baseline sits at four fifths of it. Counts the measurements asked of it.
#include <string_view>

#include "engine/platform/Utf.h"
#include "engine/text/FontMetrics.h"

namespace engine {

class FakeFontMetrics final : public FontMetrics {
public:
    static float Advance(const Font& font) { return font.size * (font.style == FontStyle::Bold ? 0.6f : 0.5f); }

    float Width(std::string_view text, const Font& font) override {
        ++calls;
        return Advance(font) * static_cast<float>(Utf::CountCodePoints(text));
    }
    float LineHeight(const Font& font) override {
        ++calls;
        return font.size;
    }
    float Ascent(const Font& font) override {
        ++calls;
        return font.size * 0.8f;
    }

    int calls = 0;
};

}  // namespace engine
