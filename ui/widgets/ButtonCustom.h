#pragma once
// A button whose colour tint reaches every image under it: in the normal state they take the normal colour, when
// disabled the disabled colour. Highlighted, pressed and selected tint only the button's own graphic.
#include "engine/widgets/Button.h"

class ButtonCustom : public engine::Button {
protected:
    void DoStateTransition(SelectionState state, bool instant) override;
};
