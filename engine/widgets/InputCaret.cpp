/*
 * Passes drawing on to its input field, and draws nothing without one.
 */
#include "engine/widgets/InputCaret.h"

#include "engine/widgets/InputField.h"

namespace engine {

void InputCaret::Draw(Renderer& renderer, const UiDrawArea& area) {
    if (InputField* field = field_.Get()) field->DrawCaret(renderer, area);
}

}  // namespace engine
