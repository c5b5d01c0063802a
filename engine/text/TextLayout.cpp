/*
 * Breaks styled spans into lines, measures them and places their runs in a box. Break does all
 * that depends on font size and reports whether the result fits; LayOut then drops the lines that
 * do not fit below, aligns the remaining block and sets each run on its line's baseline.
 * BestFitSize repeats only the breaking step while it searches, since placing runs cannot change
 * the fit. Positions are measured from the box's top-left corner, y down.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <utility>

#include "engine/math/Rect.h"
#include "engine/render/TextAlign.h"
#include "engine/text/LineBreaker.h"

namespace engine {
namespace {

// `top` is measured from the first line's top, and `ascent` from the line's own top down to its
// baseline.
struct LineBox {
    float top = 0.0f;
    float height = 0.0f;
    float ascent = 0.0f;
};

// The lines and their boxes, before anything is placed.
struct BrokenText {
    // One entry for each input span at the same index, so a run's span number finds both its font
    // here and its colour in the input.
    std::vector<StyledText> spans;
    std::vector<TextLine> lines;
    std::vector<LineBox> boxes;
    Vector2 size;
    bool fits = true;
};

TextAlign ToTextAlign(TextAnchor anchor) {
    // Relies on anchors numbered row by row, three to a row: index 5 is column 2, row 1.
    const int index = static_cast<int>(anchor);
    return {static_cast<HorizontalAlign>(index % 3), static_cast<VerticalAlign>(index / 3)};
}

Font ResolveFont(const RichSpan& span, const TextLayoutSettings& settings) {
    // A bold span takes Bold in place of the settings' style, and a span's own size wins over the
    // settings' size, which is why best fit leaves tagged sizes alone.
    return {settings.family, span.bold ? FontStyle::Bold : settings.style, span.size.value_or(settings.fontSize)};
}

LineBox MeasureLine(const TextLine& line, const std::vector<StyledText>& spans, FontMetrics& metrics) {
    LineBox box;
    float descent = 0.0f;
    auto include = [&](const Font& font) {
        const float ascent = metrics.Ascent(font);
        // Ascent and descent peak separately because runs share a baseline: 16 over 4 beside 10
        // over 8 needs a height of 24, more than either run alone.
        box.ascent = std::max(box.ascent, ascent);
        descent = std::max(descent, metrics.LineHeight(font) - ascent);
    };
    // A line without runs takes its height from a span's font, so a blank line still takes up
    // room.
    if (line.runs.empty()) include(spans[line.lastSpan].font);
    for (const LineRun& run : line.runs) include(spans[run.span].font);
    box.height = box.ascent + descent;
    return box;
}

BrokenText Break(const std::vector<RichSpan>& spans, const TextLayoutSettings& settings, FontMetrics& metrics) {
    BrokenText broken;
    broken.spans.reserve(spans.size());
    for (const RichSpan& span : spans) broken.spans.push_back({span.text, ResolveFont(span, settings)});

    std::optional<float> maxWidth;
    if (settings.horizontalOverflow == HorizontalWrapMode::Wrap) maxWidth = settings.box.x;
    broken.lines = LineBreaker(metrics, maxWidth).Break(broken.spans);

    float top = 0.0f;
    for (const TextLine& line : broken.lines) {
        LineBox box = MeasureLine(line, broken.spans, metrics);
        box.top = top;
        // Spacing moves the next top but does not stretch the last line: two lines of 20 at
        // spacing 1.5 have tops 0 and 30 and a total height of 50.
        top += box.height * settings.lineSpacing;
        broken.boxes.push_back(box);
        broken.size.x = std::max(broken.size.x, line.width);
    }
    if (!broken.boxes.empty()) broken.size.y = broken.boxes.back().top + broken.boxes.back().height;
    // The tolerance keeps float rounding in the summed widths and heights from failing a text that
    // just fits.
    broken.fits = broken.size.x <= settings.box.x + LineBreaker::Tolerance &&
                  broken.size.y <= settings.box.y + LineBreaker::Tolerance;
    return broken;
}

std::size_t ShownLines(const BrokenText& broken, const TextLayoutSettings& settings) {
    if (settings.verticalOverflow == VerticalWrapMode::Overflow) return broken.lines.size();
    std::size_t shown = 0;
    // Only whole lines count, up to the first that ends too low: three lines of 20 in a box of 50
    // show two.
    while (shown < broken.boxes.size() &&
           broken.boxes[shown].top + broken.boxes[shown].height <= settings.box.y + LineBreaker::Tolerance)
        ++shown;
    return shown;
}

}  // namespace

TextLayoutResult TextLayout::LayOut(const std::vector<RichSpan>& spans, const TextLayoutSettings& settings,
                                    FontMetrics& metrics) {
    const BrokenText broken = Break(spans, settings, metrics);
    TextLayoutResult result;
    result.size = broken.size;
    result.fits = broken.fits;
    result.lineCount = broken.lines.size();
    result.shownLineCount = ShownLines(broken, settings);
    // Also guards the index below, which would wrap around at zero.
    if (result.shownLineCount == 0) return result;

    const Rect box{0.0f, 0.0f, settings.box.x, settings.box.y};
    const TextAlign align = ToTextAlign(settings.align);
    const LineBox& last = broken.boxes[result.shownLineCount - 1];
    // Aligns the shown lines alone, so a truncated text is centred by what is visible.
    const float blockTop = AlignInBox({0.0f, last.top + last.height}, box, align).y;
    for (std::size_t i = 0; i < result.shownLineCount; ++i) {
        const TextLine& line = broken.lines[i];
        const LineBox& lineBox = broken.boxes[i];
        const float baseline = blockTop + lineBox.top + lineBox.ascent;
        float x = AlignInBox({line.width, 0.0f}, box, align).x;
        for (const LineRun& run : line.runs) {
            const Font& font = broken.spans[run.span].font;
            // Taking off the font's own ascent puts mixed sizes on one baseline: with the baseline
            // at 16, a run of ascent 10 starts at 6.
            result.runs.push_back({run.text, font, spans[run.span].color, {x, baseline - metrics.Ascent(font)},
                                   {run.width, metrics.LineHeight(font)}});
            x += run.width;
        }
    }
    return result;
}

int TextLayout::BestFitSize(const std::vector<RichSpan>& spans, TextLayoutSettings settings, int minSize,
                            int maxSize, FontMetrics& metrics) {
    int best = minSize;
    // A maximum below the minimum is raised to it, so one size is still tried.
    int low = minSize, high = std::max(minSize, maxSize);
    while (low <= high) {
        const int middle = low + (high - low) / 2;
        settings.fontSize = static_cast<float>(middle);
        // Halving the range assumes that whatever fits at one size fits at every smaller one. From
        // 10 to 40 with 22 the largest that fits, it tries 25, 17, 21, 23 and 22.
        if (Break(spans, settings, metrics).fits) {
            best = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return best;
}

}  // namespace engine
