#pragma once
// A slider with its value written beside it and minus and plus buttons that step it; in the modal dialog every new
// value runs the dialog's slider action.
#include "engine/object/Handle.h"
#include "engine/object/Component.h"
#include "engine/text/Text.h"
#include "engine/view/UIButton.h"
#include "engine/widgets/Slider.h"

class SliderController : public engine::Component {
public:
    static constexpr float MINUS_STEP = -1.0f;
    static constexpr float PLUS_STEP = 1.0f;

    // Takes the parts and listens to them: the slider's changes, the buttons' steps.
    void Bind(engine::Slider& sliderPart, engine::Text& text, engine::UIButton& minus, engine::UIButton& plus);
    // The value, truncated, in plain digits; the open dialog's slider action runs.
    void ValueChanged();
    void SliderButtonDown(float step);
    // A step past an end of the slider does nothing, so its button is off there.
    void UpdateButtons();

    engine::Handle<engine::Slider> slider;
    engine::Handle<engine::Text> sliderText;
    engine::Handle<engine::UIButton> minusButton;
    engine::Handle<engine::UIButton> plusButton;
};
