/*
 * Stacks two labels in a rounded box, one for the typed text and one for the hint, and hands both
 * to the input field on that box.
 */
#include "ui/widgets/ThemedInputField.h"

#include <utility>

#include "engine/form/Part.h"
#include "engine/form/ThemedUi.h"
#include "engine/text/Text.h"

namespace ThemedInputField {

engine::InputField& Build(const engine::Theme& theme, engine::GameObject& place, std::string hint, std::size_t limit) {
    namespace form = engine::form;
    const form::ThemedUi themed(theme);
    engine::GameObject& box = form::ThemedUi::Stretch("Input", place).GetGameObject();
    themed.Rounded(box, "tab", "controlRadius");
    auto& field = box.AddComponent<engine::InputField>();
    // Shared by both labels, so the hint starts exactly where the typed text will.
    const engine::RectOffset inset{12, 12, 4, 4};
    engine::Text& text = themed.Label(form::ThemedUi::Stretch("Text", box, inset).GetGameObject(), "",
                                      form::TextLook{}, engine::TextAnchor::MiddleLeft);
    // `hint` is moved into the label here and must not be read afterwards.
    engine::Text& placeholder = themed.Label(form::ThemedUi::Stretch("Placeholder", box, inset).GetGameObject(),
                                             std::move(hint), form::TextLook{"body", "textMuted"},
                                             engine::TextAnchor::MiddleLeft);
    field.SetTextComponent(&text);
    field.SetPlaceholder(&placeholder);
    field.SetCharacterLimit(limit);
    return field;
}

}  // namespace ThemedInputField
