#pragma once
// A UI text: a string, with rich-text tags unless switched off, in a font family, size and style, laid out in the
// object's rectangle with alignment, wrapping, line spacing, truncation and best fit. Sizes are canvas units and
// drawing scales them to the screen, so a text wraps alike on every screen. Layouts are remembered: an unchanged
// text costs a comparison per frame.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/Font.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextLayoutCache.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/ITextSource.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Text final : public Graphic, public ILayoutElement, public ITextSource {
public:
    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    // A family: Font::DefaultFamily, Font::BoldFamily or Font::DisplayFamily for headings.
    const std::string& Font() const { return family_; }
    void SetFont(std::string family) { SetLayoutProperty(*this, family_, std::move(family)); }
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size) { SetLayoutProperty(*this, fontSize_, size); }
    engine::FontStyle FontStyle() const { return fontStyle_; }
    void SetFontStyle(engine::FontStyle style) { SetLayoutProperty(*this, fontStyle_, style); }
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { SetLayoutProperty(*this, alignment_, alignment); }
    HorizontalWrapMode HorizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode mode) { SetLayoutProperty(*this, horizontalOverflow_, mode); }
    VerticalWrapMode VerticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode mode) { SetLayoutProperty(*this, verticalOverflow_, mode); }
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing) { SetLayoutProperty(*this, lineSpacing_, spacing); }
    // Best fit ignores FontSize: the text takes the largest size from the minimum to the maximum that fits its
    // rectangle, or the minimum when none does. Runs sized by a <size> tag keep their size.
    bool ResizeTextForBestFit() const { return bestFit_; }
    void SetResizeTextForBestFit(bool bestFit) { bestFit_ = bestFit; }
    int ResizeTextMinSize() const { return minSize_; }
    void SetResizeTextMinSize(int size) { minSize_ = size; }
    int ResizeTextMaxSize() const { return maxSize_; }
    void SetResizeTextMaxSize(int size) { maxSize_ = size; }
    bool SupportRichText() const { return supportRichText_; }
    void SetSupportRichText(bool support);

    // The size the text shows at in its rectangle now: FontSize, or the best fit's choice.
    float ShownFontSize() const;

    // Measured at FontSize, best fit aside: the widest line unwrapped, and the height of all lines wrapped to the
    // rectangle's width (unwrapped when the text overflows horizontally).
    float PreferredWidth() const override;
    float PreferredHeight() const override;

    // Tags removed; truncated lines included.
    std::string ShownText() const override;

    // For text inputs, which show one line of plain text. The caret before byte `offset` of the shown text's first
    // line: a box of no width, one line high, in local units from the rectangle's top-left corner, y down.
    Rect CaretBox(std::size_t offset) const;
    // The byte offset, on a code point boundary, of the caret nearest a local x from the rectangle's left edge.
    std::size_t CaretOffsetAt(float x) const;

    void Draw(Renderer& renderer, const UiDrawArea& area) override;

protected:
    // Its measures join or leave the layout.
    void OnEnable() override { LayoutRebuilder::MarkLayoutForRebuild(GetGameObject()); }
    void OnDisable() override { LayoutRebuilder::MarkLayoutForRebuild(GetGameObject()); }

private:
    struct FirstLine {
        std::string text;
        engine::Font font;
        Vector2 topLeft;
    };

    FirstLine ShownFirstLine() const;
    TextLayoutSettings Settings(Vector2 box) const;
    TextLayoutRequest DrawRequest() const;
    const std::vector<RichSpan>& Spans() const;
    void TextChanged();

    std::string text_;
    std::string family_ = engine::Font::DefaultFamily;
    int fontSize_ = 14;
    engine::FontStyle fontStyle_ = engine::FontStyle::Regular;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    float lineSpacing_ = 1.0f;
    bool bestFit_ = false;
    int minSize_ = 10;
    int maxSize_ = 40;
    bool supportRichText_ = true;

    mutable std::vector<RichSpan> spans_;
    mutable bool spansStale_ = true;
    std::uint64_t textVersion_ = 0;
    mutable TextLayoutCache drawLayout_;
    mutable TextLayoutCache widthLayout_;
    mutable TextLayoutCache heightLayout_;
};

}  // namespace engine
