#pragma once
// Rich-text markup: <b>, <color=#RRGGBB>, <color=#RRGGBBAA> and <size=N>, each closed by its own closing tag.
// Tag names and hex digits may be in either case. Tags nest; a tag left open runs to the end of the text. Anything
// that is not one of these tags (an unknown name, a bad colour or size, a closing tag with nothing open) is text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// A stretch of text in one style. Unset parts fall back to the text component's own colour and size, so a
// parsed text can be laid out again at another size without parsing it anew.
struct RichSpan {
    std::string text;
    std::optional<Color> color;
    std::optional<float> size;
    bool bold = false;  // on top of the component's own style

    friend bool operator==(const RichSpan&, const RichSpan&) = default;
};

class RichText {
public:
    // The spans in reading order; neighbours always differ in style and none is empty.
    static std::vector<RichSpan> Parse(std::string_view markup);
    // The whole text as one span, markup and all.
    static std::vector<RichSpan> Plain(std::string_view text);
};

}  // namespace engine
