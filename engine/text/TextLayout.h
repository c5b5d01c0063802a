#pragma once
// Lays rich-text spans out in a box: styles resolved against the text's own font, lines broken, sized from their
// tallest run, shared baselines, line spacing, alignment of each line and of the block, and truncation of the
// lines that do not fit below. Also finds the best-fit size.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Font.h"
#include "engine/text/FontMetrics.h"
#include "engine/text/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct TextLayoutSettings {
    std::string family = Font::DefaultFamily;
    FontStyle style = FontStyle::Regular;
    float fontSize = 14.0f;
    Vector2 box;
    TextAnchor align = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    // Multiplies the distance from one line's top to the next.
    float lineSpacing = 1.0f;

    friend bool operator==(const TextLayoutSettings&, const TextLayoutSettings&) = default;
};

struct PlacedRun {
    std::string text;
    Font font;
    std::optional<Color> color;  // nothing: the text's own colour
    Vector2 position;            // top-left of the run's line box, from the top-left of the box
    Vector2 size;                // advance width and line height

    friend bool operator==(const PlacedRun&, const PlacedRun&) = default;
};

struct TextLayoutResult {
    std::vector<PlacedRun> runs;  // of the lines shown
    // The widest line and the height of all lines, shown or not.
    Vector2 size;
    std::size_t lineCount = 0;
    std::size_t shownLineCount = 0;
    // Every line lies inside the box.
    bool fits = true;
};

class TextLayout {
public:
    static TextLayoutResult LayOut(const std::vector<RichSpan>& spans, const TextLayoutSettings& settings,
                                   FontMetrics& metrics);
    // The largest whole font size from `minSize` to `maxSize` at which the text fits the box (wrapping when the
    // settings wrap, whatever they say about overflow); `minSize` when none does.
    static int BestFitSize(const std::vector<RichSpan>& spans, TextLayoutSettings settings, int minSize, int maxSize,
                           FontMetrics& metrics);
};

}  // namespace engine
