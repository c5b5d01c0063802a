#pragma once
// The measurements text layout needs of a face, in pixels. Kept apart from the renderer so layout can be tested
// with exact made-up metrics.
#include <string_view>

#include "engine/render/Font.h"

namespace engine {

class FontMetrics {
public:
    virtual ~FontMetrics() = default;

    // Advance width of one line of UTF-8 text.
    virtual float Width(std::string_view text, const Font& font) = 0;
    // Distance from the top of a line to the next line's top at line spacing 1.
    virtual float LineHeight(const Font& font) = 0;
    // Distance from the top of a line to its baseline; runs of different sizes share a baseline.
    virtual float Ascent(const Font& font) = 0;
};

}  // namespace engine
