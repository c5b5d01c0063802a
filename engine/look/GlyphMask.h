#pragma once
// Short texts (a machine's glyph, a coin's mark) rendered to alpha masks, for stamping into sprites made in code.
#include <optional>
#include <string_view>

#include "engine/render/Font.h"
#include "engine/render/FontCache.h"
#include "engine/render/Image.h"

namespace engine {

class GlyphMask {
public:
    explicit GlyphMask(FontLibrary fonts = {}) : fonts_(std::move(fonts)) {}

    // The text's coverage in the alpha channel (white elsewhere), one line, trimmed to its inked pixels; nothing
    // when it is empty, shows no ink or the font cannot be opened.
    std::optional<Image> Render(std::string_view text, const Font& font);

private:
    FontCache fonts_;
};

}  // namespace engine
