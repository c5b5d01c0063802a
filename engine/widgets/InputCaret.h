#pragma once
// The graphic an InputField makes beside its text to draw its caret and selection, behind the text.
#include "engine/object/Handle.h"
#include "engine/ui/Graphic.h"

namespace engine {

class InputField;

class InputCaret final : public Graphic {
public:
    void SetField(InputField& field) { field_ = field; }
    void Draw(Renderer& renderer, const UiDrawArea& area) override;

private:
    Handle<InputField> field_;
};

}  // namespace engine
