/*
 * Edits a line held as code points, so one index step is one code point however many UTF-8 bytes
 * it takes; conversion happens where text enters and leaves. Caret and anchor stay within 0..size,
 * and being equal means there is no selection. The editing calls first remove a selection, then
 * work at the caret, and caret moves go through MoveTo, which keeps the anchor in step.
 */
#include "engine/widgets/TextEditBuffer.h"

#include <algorithm>

#include "engine/platform/Utf.h"

namespace engine {
namespace {

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

std::string ToUtf8(std::u32string_view codePoints) {
    std::string utf8;
    for (char32_t c : codePoints) Utf::AppendUtf8(utf8, c);
    return utf8;
}

}  // namespace

std::string TextEditBuffer::Text() const { return ToUtf8(text_); }

std::string TextEditBuffer::Range(std::size_t from, std::size_t to) const {
    // substr throws when its start is past the end. An end before the start yields an empty
    // string, and one past the text is cut by substr.
    from = std::min(from, text_.size());
    return ToUtf8(std::u32string_view(text_).substr(from, to > from ? to - from : 0));
}

void TextEditBuffer::SetText(std::string_view utf8) {
    text_ = Utf::ToCodePoints(utf8);
    if (limit_ > 0 && text_.size() > limit_) text_.resize(limit_);
    Clamp();
}

void TextEditBuffer::SetCharacterLimit(std::size_t limit) {
    limit_ = limit;
    if (limit_ > 0 && text_.size() > limit_) text_.resize(limit_);
    Clamp();
}

std::string TextEditBuffer::SelectedText() const {
    return Range(SelectionStart(), SelectionEnd());
}

void TextEditBuffer::MoveTo(std::size_t position, bool extendSelection) {
    caret_ = std::min(position, text_.size());
    if (!extendSelection) anchor_ = caret_;
}

void TextEditBuffer::MoveLeft(bool extendSelection) {
    if (HasSelection() && !extendSelection)
        MoveTo(SelectionStart(), false);
    else
        MoveTo(caret_ > 0 ? caret_ - 1 : 0, extendSelection);
}

// Stepping past the end needs no check here because MoveTo clamps it, whereas MoveLeft must test
// for 0 before subtracting from an unsigned index.
void TextEditBuffer::MoveRight(bool extendSelection) {
    if (HasSelection() && !extendSelection)
        MoveTo(SelectionEnd(), false);
    else
        MoveTo(caret_ + 1, extendSelection);
}

void TextEditBuffer::SelectAll() {
    anchor_ = 0;
    caret_ = text_.size();
}

bool TextEditBuffer::Insert(std::string_view utf8) {
    std::u32string typed = Utf::ToCodePoints(utf8);
    std::erase_if(typed, IsControl);
    const bool removed = DeleteSelection();
    // Room is counted after the selection is gone. With a limit of 5, replacing "ell" in "hello"
    // by "abcd" leaves 2 code points and room for 3, giving "habco". The comparison keeps the
    // unsigned subtraction from wrapping.
    if (limit_ > 0) typed.resize(std::min(typed.size(), limit_ > text_.size() ? limit_ - text_.size() : 0));
    // Even when nothing is left to insert, the deleted selection counts as a change.
    if (typed.empty()) return removed;
    text_.insert(caret_, typed);
    MoveTo(caret_ + typed.size(), false);
    return true;
}

bool TextEditBuffer::Backspace() {
    if (HasSelection()) return DeleteSelection();
    if (caret_ == 0) return false;
    text_.erase(caret_ - 1, 1);
    MoveTo(caret_ - 1, false);
    return true;
}

bool TextEditBuffer::Delete() {
    if (HasSelection()) return DeleteSelection();
    if (caret_ >= text_.size()) return false;
    text_.erase(caret_, 1);
    return true;
}

bool TextEditBuffer::DeleteSelection() {
    if (!HasSelection()) return false;
    // Taken before MoveTo, which overwrites both the caret and the anchor it is derived from.
    const std::size_t start = SelectionStart();
    text_.erase(start, SelectionEnd() - start);
    MoveTo(start, false);
    return true;
}

void TextEditBuffer::Clamp() {
    caret_ = std::min(caret_, text_.size());
    anchor_ = std::min(anchor_, text_.size());
}

}  // namespace engine
