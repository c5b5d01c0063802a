#pragma once
// A single-line text entry. A press focuses it (the EventSystem selects it, which turns the platform's text input
// on) and puts the caret under the pointer; a drag selects. Typed text, Backspace, Delete, the arrows with Shift,
// Home, End and Ctrl+A / C / X / V edit it; Return ends the edit, Escape ends it and puts back the text it began
// with. onValueChanged runs on every change of the text, onEndEdit when the field loses focus.
//
// The field shows its text in a Text component (the part around the caret, when it is longer than the box) and a
// placeholder graphic while it is empty. A caret graphic is made beside the text to draw the caret and selection.
// A password field shows one mask character for each character and never puts its text on the clipboard.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/object/Handle.h"
#include "engine/text/Text.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/TextEditBuffer.h"
#include "engine/widgets/UiEvent.h"

namespace engine {

class InputCaret;

class InputField : public Selectable,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IKeyDownHandler,
                   public ITextInputHandler {
public:
    static constexpr char PasswordMask = '*';

    std::string GetText() const { return buffer_.Text(); }
    // Cut to the character limit; listeners run when it changes.
    void SetText(std::string_view text) { Replace(text, true); }
    void SetTextWithoutNotify(std::string_view text) { Replace(text, false); }
    // In code points; 0 for none.
    std::size_t CharacterLimit() const { return buffer_.CharacterLimit(); }
    void SetCharacterLimit(std::size_t limit);

    bool IsPassword() const { return password_; }
    void SetPassword(bool password);

    engine::Text* TextComponent() const { return textComponent_.Get(); }
    // The text that shows the value; the field takes over its text, rich text (off) and wrapping (none).
    void SetTextComponent(engine::Text* text);
    Graphic* Placeholder() const { return placeholder_.Get(); }
    void SetPlaceholder(Graphic* placeholder);

    bool IsFocused() const { return focused_; }
    std::size_t CaretPosition() const { return buffer_.Caret(); }
    void SetCaretPosition(std::size_t position);
    std::size_t SelectionAnchorPosition() const { return buffer_.Anchor(); }
    void SetSelectionAnchorPosition(std::size_t position);
    std::string SelectedText() const { return buffer_.SelectedText(); }

    // The caret's colour; the text's colour when unset.
    std::optional<Color> CaretColor() const { return caretColor_; }
    void SetCaretColor(std::optional<Color> color) { caretColor_ = color; }
    Color SelectionColor() const { return selectionColor_; }
    void SetSelectionColor(Color color) { selectionColor_ = color; }
    // Canvas units.
    float CaretWidth() const { return caretWidth_; }
    void SetCaretWidth(float width) { caretWidth_ = width; }
    // Blinks per second; 0 keeps the caret on.
    float CaretBlinkRate() const { return caretBlinkRate_; }
    void SetCaretBlinkRate(float rate) { caretBlinkRate_ = rate; }

    UiEvent<const std::string&>& OnValueChanged() { return onValueChanged_; }
    UiEvent<const std::string&>& OnEndEdit() { return onEndEdit_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnKeyDown(const KeyEventData& eventData) override;
    void OnTextInput(std::string_view text) override;

protected:
    void OnDisable() override;

private:
    friend class InputCaret;

    // Draws the selection, or the caret while it blinks on, in the text's rectangle.
    void DrawCaret(Renderer& renderer, const UiDrawArea& area);
    void Replace(std::string_view text, bool notify);
    // After an edit: the shown part, the placeholder, the listeners.
    void Edited(bool changed);
    void Copy();
    void EndEdit();
    // Gives the selection up, which ends the edit.
    void Deselect();
    // The caret index under a screen point, or nothing off the text.
    std::optional<std::size_t> IndexAt(Vector2 screenPoint) const;
    void PlaceCaret(Vector2 screenPoint, bool extendSelection);
    // Keeps the caret inside the shown part and shows it.
    void UpdateLabel();
    engine::Font LabelFont() const;
    float WidthOf(std::size_t from, std::size_t to) const;
    // The characters from..to as the field shows them: themselves, or the mask.
    std::string Shown(std::size_t from, std::size_t to) const;
    // x of a caret index, in the text's local space.
    float CaretX(std::size_t index) const;

    TextEditBuffer buffer_;
    Handle<engine::Text> textComponent_;
    Handle<Graphic> placeholder_;
    Handle<InputCaret> caret_;
    bool focused_ = false;
    bool password_ = false;
    std::string textAtFocus_;
    std::size_t shownFrom_ = 0;  // the first code point shown
    std::size_t shownTo_ = 0;    // past the last one
    std::optional<Color> caretColor_;
    Color selectionColor_{0.66f, 0.81f, 1.0f, 0.75f};
    float caretWidth_ = 1.0f;
    float caretBlinkRate_ = 0.85f;
    double blinkStart_ = 0.0;
    UiEvent<const std::string&> onValueChanged_;
    UiEvent<const std::string&> onEndEdit_;
};

}  // namespace engine
