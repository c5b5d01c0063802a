#pragma once
// One line of text being edited: code points, a caret between them and a selection from an anchor to the caret.
// Typed and pasted text replaces the selection, loses control characters (a single line has no line breaks)
// and is cut to the character limit.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

class TextEditBuffer {
public:
    std::string Text() const;
    std::size_t Length() const { return text_.size(); }
    // UTF-8 of the code points from `from` up to `to`.
    std::string Range(std::size_t from, std::size_t to) const;
    // Cut to the limit; caret and anchor stay where they still fit.
    void SetText(std::string_view utf8);

    // Code points; 0 for no limit. Cuts the text already there.
    std::size_t CharacterLimit() const { return limit_; }
    void SetCharacterLimit(std::size_t limit);

    std::size_t Caret() const { return caret_; }
    std::size_t Anchor() const { return anchor_; }
    bool HasSelection() const { return caret_ != anchor_; }
    std::size_t SelectionStart() const { return caret_ < anchor_ ? caret_ : anchor_; }
    std::size_t SelectionEnd() const { return caret_ < anchor_ ? anchor_ : caret_; }
    std::string SelectedText() const;

    // Puts the caret at a code point index (clamped); the anchor follows unless the selection is extended.
    void MoveTo(std::size_t position, bool extendSelection);
    // One code point; without extending, a selection collapses to its near end instead.
    void MoveLeft(bool extendSelection);
    void MoveRight(bool extendSelection);
    void SelectAll();

    // Each returns whether the text changed.
    bool Insert(std::string_view utf8);
    bool Backspace();
    bool Delete();
    bool DeleteSelection();

private:
    void Clamp();

    std::u32string text_;
    std::size_t limit_ = 0;
    std::size_t caret_ = 0;
    std::size_t anchor_ = 0;
};

}  // namespace engine
