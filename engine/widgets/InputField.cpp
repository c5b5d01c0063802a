/*
 * Turns pointer, key and text events into edits of a text buffer and shows the result in a Text
 * component, a placeholder and a caret graphic. Handlers change buffer_ first, then call
 * UpdateLabel, directly or through Edited, which also tells listeners when the text differs.
 * UpdateLabel picks the range shownFrom_ to shownTo_ that fits the box; hit testing and caret
 * drawing measure from that range, so it must be current before either runs. Focus starts in
 * OnSelect and ends in EndEdit, and textAtFocus_ holds the text that Escape puts back.
 */
#include "engine/widgets/InputField.h"

#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/text/TextMetrics.h"
#include "engine/time/Time.h"
#include "engine/ui/Clipboard.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/KeyCode.h"
#include "engine/ui/RectTransform.h"
#include "engine/widgets/InputCaret.h"

namespace engine {

void InputField::SetCharacterLimit(std::size_t limit) {
    const std::string before = buffer_.Text();
    buffer_.SetCharacterLimit(limit);
    Edited(buffer_.Text() != before);
}

void InputField::SetTextComponent(engine::Text* text) {
    textComponent_ = text;
    if (!text) return;
    text->SetSupportRichText(false);
    text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    // The caret object is made once and kept when the text component is swapped. It takes the
    // text's own sibling index, which puts it before the text, so the text is drawn over it.
    if (!caret_) {
        RectTransform& caretRect = RectTransform::Create("Caret", text->GetGameObject().Parent());
        caretRect.GetGameObject().SetSiblingIndex(text->GetGameObject().SiblingIndex());
        InputCaret& caret = caretRect.GetGameObject().AddComponent<InputCaret>();
        caret.SetRaycastTarget(false);
        caret.SetField(*this);
        caret_ = caret;
    }
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    placeholder_ = placeholder;
    UpdateLabel();
}

void InputField::SetCaretPosition(std::size_t position) {
    buffer_.MoveTo(position, false);
    UpdateLabel();
}

// Moving without extending puts both ends at the new anchor; extending back to the remembered
// caret then leaves only the anchor changed. With the caret at 5 and position 2, the selection
// becomes 2 to 5.
void InputField::SetSelectionAnchorPosition(std::size_t position) {
    const std::size_t caret = buffer_.Caret();
    buffer_.MoveTo(position, false);
    buffer_.MoveTo(caret, true);
    UpdateLabel();
}

void InputField::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (!MayReact()) return;
    // Selecting must come before placing: OnSelect sends the caret to the end of the text, and
    // PlaceCaret then moves it under the pointer.
    EventSystem::Current().SetSelectedGameObject(&GetGameObject());
    PlaceCaret(eventData.position, false);
}

void InputField::OnBeginDrag(PointerEventData& eventData) {
    if (focused_ && MayReact()) PlaceCaret(eventData.position, true);
}

void InputField::OnDrag(PointerEventData& eventData) {
    if (focused_ && MayReact()) PlaceCaret(eventData.position, true);
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    if (!MayReact()) return;
    focused_ = true;
    textAtFocus_ = buffer_.Text();
    buffer_.MoveTo(buffer_.Length(), false);
    UpdateLabel();
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    if (focused_) EndEdit();
}

void InputField::OnKeyDown(const KeyEventData& key) {
    if (!focused_ || !MayReact()) return;
    if (key.control) {
        switch (key.key) {
            case KeyCode::A:
                buffer_.SelectAll();
                UpdateLabel();
                return;
            case KeyCode::C:
                Copy();
                return;
            case KeyCode::X:
                // Copied first, since deleting takes away the selection that Copy reads.
                Copy();
                Edited(buffer_.DeleteSelection());
                return;
            case KeyCode::V:
                Edited(buffer_.Insert(Clipboard::Current().GetText()));
                return;
            default:
                break;
        }
    }
    switch (key.key) {
        case KeyCode::Backspace:
            Edited(buffer_.Backspace());
            break;
        case KeyCode::Delete:
            Edited(buffer_.Delete());
            break;
        case KeyCode::Left:
            buffer_.MoveLeft(key.shift);
            UpdateLabel();
            break;
        case KeyCode::Right:
            buffer_.MoveRight(key.shift);
            UpdateLabel();
            break;
        case KeyCode::Home:
            buffer_.MoveTo(0, key.shift);
            UpdateLabel();
            break;
        case KeyCode::End:
            buffer_.MoveTo(buffer_.Length(), key.shift);
            UpdateLabel();
            break;
        case KeyCode::Return:
        case KeyCode::KeypadEnter:
            Deselect();
            break;
        case KeyCode::Escape:
            // Restoring comes before Deselect so that onEndEdit receives the old text;
            // onValueChanged runs first if the edit had changed it.
            Replace(textAtFocus_, true);
            Deselect();
            break;
        default:
            break;
    }
}

void InputField::OnTextInput(std::string_view text) {
    if (focused_ && MayReact()) Edited(buffer_.Insert(text));
}

void InputField::OnDisable() {
    if (focused_) Deselect();
    Selectable::OnDisable();
}

void InputField::Replace(std::string_view text, bool notify) {
    const std::string before = buffer_.Text();
    buffer_.SetText(text);
    const bool changed = buffer_.Text() != before;
    if (notify) {
        Edited(changed);
    } else {
        UpdateLabel();
    }
}

void InputField::Edited(bool changed) {
    UpdateLabel();
    if (changed) onValueChanged_.Invoke(buffer_.Text());
}

void InputField::Copy() {
    if (buffer_.HasSelection() && !password_) Clipboard::Current().SetText(buffer_.SelectedText());
}

void InputField::SetPassword(bool password) {
    password_ = password;
    UpdateLabel();
}

std::string InputField::Shown(std::size_t from, std::size_t to) const {
    if (!password_) return buffer_.Range(from, to);
    return std::string(to > from ? to - from : 0, PasswordMask);
}

// focused_ is cleared first so that UpdateLabel shows the text from its start and listeners find
// the field unfocused. Moving the caret to where it already is drops the selection.
void InputField::EndEdit() {
    focused_ = false;
    buffer_.MoveTo(buffer_.Caret(), false);
    UpdateLabel();
    onEndEdit_.Invoke(buffer_.Text());
}

void InputField::Deselect() {
    EventSystem& events = EventSystem::Current();
    // Clearing the selection comes back through OnDeselect, which ends the edit there; focused_ is
    // then false, so onEndEdit does not run a second time below.
    if (events.CurrentSelectedGameObject() == &GetGameObject()) events.SetSelectedGameObject(nullptr);
    // Still focused when the selection could not change just now.
    if (focused_) EndEdit();
}

// Tries each caret position of the shown part, both ends included, and keeps the nearest by x; an
// equal distance keeps the lower index. A pointer beyond the text therefore gives the first or
// last shown position.
std::optional<std::size_t> InputField::IndexAt(Vector2 screenPoint) const {
    const engine::Text* text = textComponent_.Get();
    if (!text) return std::nullopt;
    const std::optional<Vector2> local = text->GetRectTransform().ScreenToLocalPoint(screenPoint);
    if (!local) return std::nullopt;
    std::size_t best = shownFrom_;
    for (std::size_t index = shownFrom_; index <= shownTo_; ++index)
        if (std::abs(CaretX(index) - local->x) < std::abs(CaretX(best) - local->x)) best = index;
    return best;
}

void InputField::PlaceCaret(Vector2 screenPoint, bool extendSelection) {
    if (const std::optional<std::size_t> index = IndexAt(screenPoint)) buffer_.MoveTo(*index, extendSelection);
    UpdateLabel();
}

void InputField::UpdateLabel() {
    // Restarting the blink here keeps the caret visible right after typing or moving.
    blinkStart_ = Time::UnscaledTimeSinceStart();
    const std::size_t length = buffer_.Length();
    if (Graphic* placeholder = placeholder_.Get()) placeholder->SetEnabled(length == 0);
    engine::Text* text = textComponent_.Get();
    if (!text) return;

    // Unfocused, the text shows from its start; focused, the shown part moves just enough to hold the caret.
    const float room = text->GetRectTransform().Rect().width;
    const std::size_t caret = focused_ ? buffer_.Caret() : 0;
    // With characters 10 wide, a box of 50 and the caret at 7 of 8, shownFrom_ rises from 0 to 2
    // and shownTo_ stops at 7, so characters 2 to 6 show. A caret left of the shown part pulls
    // shownFrom_ back to it.
    shownFrom_ = std::min(shownFrom_, caret);
    while (shownFrom_ < caret && WidthOf(shownFrom_, caret) > room) ++shownFrom_;
    shownTo_ = shownFrom_;
    while (shownTo_ < length && WidthOf(shownFrom_, shownTo_ + 1) <= room) ++shownTo_;
    // Room left at the end after deleting: show more of the start again.
    while (shownFrom_ > 0 && shownTo_ == length && WidthOf(shownFrom_ - 1, shownTo_) <= room) --shownFrom_;
    text->SetText(Shown(shownFrom_, shownTo_));
}

// Needs a live text component, as do CaretX and a WidthOf call with a non-empty range; callers
// check the handle first.
engine::Font InputField::LabelFont() const {
    const engine::Text& text = *textComponent_;
    return {text.Font(), text.FontStyle(), text.ShownFontSize()};
}

float InputField::WidthOf(std::size_t from, std::size_t to) const {
    if (to <= from) return 0.0f;
    return TextMetrics::Current().Width(Shown(from, to), LabelFont());
}

float InputField::CaretX(std::size_t index) const {
    const engine::Text& text = *textComponent_;
    const Rect rect = text.GetRectTransform().Rect();
    // Slack is the unused width, shared out by alignment: a box of 200 with 120 of text and a
    // fraction of 0.5 starts the text 40 in. Indexes outside the shown part clamp to its ends, so
    // a longer selection is drawn only as far as the shown text.
    const float slack = rect.width - WidthOf(shownFrom_, shownTo_);
    const std::size_t shownIndex = std::clamp(index, shownFrom_, shownTo_);
    return rect.x + slack * HorizontalFraction(text.Alignment()) + WidthOf(shownFrom_, shownIndex);
}

void InputField::DrawCaret(Renderer& renderer, const UiDrawArea&) {
    const engine::Text* text = textComponent_.Get();
    if (!focused_ || !text || !text->IsActiveAndEnabled()) return;
    const RectTransform& rect = text->GetRectTransform();
    const Rect local = rect.Rect();
    const engine::Font font = LabelFont();
    const float lineHeight = TextMetrics::Current().LineHeight(font);
    const float top = local.YMax() - (local.height - lineHeight) * VerticalFraction(text->Alignment());

    float x0, x1;
    Color color;
    if (buffer_.HasSelection()) {
        x0 = CaretX(buffer_.SelectionStart());
        x1 = CaretX(buffer_.SelectionEnd());
        color = selectionColor_;
    } else {
        const double period = caretBlinkRate_ > 0.0f ? 1.0 / caretBlinkRate_ : 0.0;
        // The caret is on for the first half of each period: the default rate of 0.85 gives about
        // 1.18 seconds, 0.59 of them on.
        if (period > 0.0 && std::fmod(Time::UnscaledTimeSinceStart() - blinkStart_, period) >= period * 0.5) return;
        x0 = CaretX(buffer_.Caret());
        x1 = x0 + caretWidth_;
        color = caretColor_.value_or(text->Color());
    }
    // Screen axes may run opposite to local ones, so min and abs rebuild a rectangle of positive
    // size from the two corners.
    const Vector2 a = rect.LocalToScreenPoint({x0, top}), b = rect.LocalToScreenPoint({x1, top - lineHeight});
    renderer.FillRect({std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)}, color);
}

}  // namespace engine
