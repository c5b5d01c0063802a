/*
 * Holds a UI string with its style, and measures and draws it through remembered layouts. A change
 * of text marks the spans stale and raises a version; the next query parses once, and the caches
 * see from the version that their layouts are old. Drawing and the shown font size share one
 * layout, while preferred width and height keep their own, because a cache remembers a single
 * request and they would keep evicting each other. Caret queries skip the layouts and measure the
 * first shown line directly.
 */
#include "engine/text/Text.h"

#include <cmath>

#include "engine/platform/Utf.h"
#include "engine/render/Renderer.h"
#include "engine/text/TextMetrics.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// A tagged run keeps its own colour but fades with the text; the tint of a control's state applies to all.
Color RunColor(const PlacedRun& run, Color textColor, Color tint) {
    if (!run.color) return textColor * tint;
    Color color = *run.color;
    // Only alpha is taken from the text's colour: a run at 0.8 in a text at 0.5 has 0.4 before the
    // tint.
    color.a *= textColor.a;
    return color * tint;
}

bool Overlaps(const Rect& a, const Rect& b) {
    const Rect overlap = a.Intersect(b);
    return overlap.width > 0.0f && overlap.height > 0.0f;
}

}  // namespace

void Text::SetText(std::string text) {
    // Setting the same text each frame must not raise the version, or every layout would be
    // redone.
    if (text == text_) return;
    text_ = std::move(text);
    TextChanged();
}

void Text::SetSupportRichText(bool support) {
    if (support == supportRichText_) return;
    supportRichText_ = support;
    TextChanged();
}

void Text::TextChanged() {
    // Both steps are needed: the flag renews the spans, and the version tells the caches, which do
    // not compare spans themselves.
    spansStale_ = true;
    ++textVersion_;
    LayoutRebuilder::MarkLayoutForRebuild(GetGameObject());
}

const std::vector<RichSpan>& Text::Spans() const {
    if (spansStale_) {
        // Cleaned before parsing, so byte offsets into the shown text can differ from offsets into
        // GetText().
        const std::string text = Utf::Sanitize(text_);
        spans_ = supportRichText_ ? RichText::Parse(text) : RichText::Plain(text);
        spansStale_ = false;
    }
    return spans_;
}

TextLayoutSettings Text::Settings(Vector2 box) const {
    TextLayoutSettings settings;
    settings.family = family_;
    settings.style = fontStyle_;
    settings.fontSize = static_cast<float>(fontSize_);
    settings.box = box;
    settings.align = alignment_;
    settings.horizontalOverflow = horizontalOverflow_;
    settings.verticalOverflow = verticalOverflow_;
    settings.lineSpacing = lineSpacing_;
    return settings;
}

TextLayoutRequest Text::DrawRequest() const {
    const Rect local = GetRectTransform().Rect();
    return {Settings({local.width, local.height}), bestFit_, minSize_, maxSize_};
}

float Text::ShownFontSize() const { return drawLayout_.Get(Spans(), textVersion_, DrawRequest()).fontSize; }

float Text::PreferredWidth() const {
    // The box stays zero and best fit stays off, so resizing the rectangle does not make this
    // layout stale.
    TextLayoutSettings settings = Settings({});
    settings.horizontalOverflow = HorizontalWrapMode::Overflow;
    settings.verticalOverflow = VerticalWrapMode::Overflow;
    return widthLayout_.Get(Spans(), textVersion_, {settings}).layout.size.x;
}

float Text::PreferredHeight() const {
    // Wrapping depends on the rectangle's current width, so that must be settled before the height
    // is asked for.
    TextLayoutSettings settings = Settings({GetRectTransform().Rect().width, 0.0f});
    settings.verticalOverflow = VerticalWrapMode::Overflow;
    return heightLayout_.Get(Spans(), textVersion_, {settings}).layout.size.y;
}

std::string Text::ShownText() const {
    std::string shown;
    for (const RichSpan& span : Spans()) shown += span.text;
    return shown;
}

Text::FirstLine Text::ShownFirstLine() const {
    const std::string shown = ShownText();
    FirstLine line{shown.substr(0, shown.find('\n')), {family_, fontStyle_, ShownFontSize()}, {}};
    FontMetrics& metrics = TextMetrics::Current();
    const Vector2 size{metrics.Width(line.text, line.font), metrics.LineHeight(line.font)};
    const Rect local = GetRectTransform().Rect();
    // The alignment takes its share of the free space: a 40-wide line in a 100-wide rectangle at
    // fraction 0.5 starts at 30. A line wider than the rectangle gives a negative start.
    line.topLeft = {HorizontalFraction(alignment_) * (local.width - size.x),
                    VerticalFraction(alignment_) * (local.height - size.y)};
    return line;
}

Rect Text::CaretBox(std::size_t offset) const {
    const FirstLine line = ShownFirstLine();
    FontMetrics& metrics = TextMetrics::Current();
    // An offset past the end puts the caret after the last character, since substr stops there.
    const float x = metrics.Width(std::string_view(line.text).substr(0, offset), line.font);
    return {line.topLeft.x + x, line.topLeft.y, 0.0f, metrics.LineHeight(line.font)};
}

std::size_t Text::CaretOffsetAt(float x) const {
    const FirstLine line = ShownFirstLine();
    FontMetrics& metrics = TextMetrics::Current();
    const std::string_view text = line.text;
    std::size_t best = 0;
    float bestDistance = std::abs(x - line.topLeft.x);
    for (std::size_t offset = 0; offset < text.size();) {
        Utf::DecodeNext(text, offset);
        // Measures the whole prefix, as CaretBox does, so both place a caret alike. With carets at
        // 0, 10 and 20, an x of 14 picks the second; at 15 the tie keeps the earlier one.
        const float distance = std::abs(x - line.topLeft.x - metrics.Width(text.substr(0, offset), line.font));
        if (distance < bestDistance) {
            best = offset;
            bestDistance = distance;
        }
    }
    return best;
}

void Text::Draw(Renderer& renderer, const UiDrawArea& area) {
    const Vector2 scale = area.scale;
    if (scale.x <= 0.0f || scale.y <= 0.0f) return;
    const Vector2 topLeft = area.screenCorners[1];
    // Runs are placed in canvas units and only scaled here, so the screen's scale cannot move a
    // line break: at scale 2 a run at (10, 5) lands 20 right and 10 down from the corner.
    for (const PlacedRun& run : drawLayout_.Get(Spans(), textVersion_, DrawRequest()).layout.runs) {
        const Rect box{topLeft.x + run.position.x * scale.x, topLeft.y + run.position.y * scale.y,
                       run.size.x * scale.x, run.size.y * scale.y};
        if (area.clip && !Overlaps(box, *area.clip)) continue;  // scrolled out of sight: no texture made for it
        // A copy, because the run belongs to the cached layout and scaling it in place would add
        // up from frame to frame.
        engine::Font font = run.font;
        font.size *= scale.y;
        renderer.DrawText(run.text, font, RunColor(run, Color(), Tint()), Vector2{box.x, box.y});
    }
}

}  // namespace engine
