/*
 * Ties a slider to a text and two step buttons. The buttons only move the slider; its change event
 * leads to ValueChanged, which rewrites the text, updates the buttons and runs the open dialog's
 * slider action.
 */
#include "ui/widgets/SliderController.h"

#include <cmath>
#include <exception>

#include <fmt/format.h>

#include "core/Singleton.h"
#include "core/utils/DebugQuor.h"
#include "ui/InfoActionDialogController.h"

void SliderController::Bind(engine::Slider& sliderPart, engine::Text& text, engine::UIButton& minus,
                            engine::UIButton& plus) {
    slider = &sliderPart;
    sliderText = &text;
    minusButton = &minus;
    plusButton = &plus;
    // Listeners are added on each call and none are removed, so binding the same parts twice would
    // make one click step twice. The text and buttons are not refreshed here, only on a change of
    // value.
    sliderPart.OnValueChanged().AddListener([this](float) { ValueChanged(); });
    minus.OnClick().AddListener([this] { SliderButtonDown(MINUS_STEP); });
    plus.OnClick().AddListener([this] { SliderButtonDown(PLUS_STEP); });
}

void SliderController::ValueChanged() {
    try {
        if (!slider) return;
        if (sliderText)
            sliderText->SetText(Singleton::Int2Str(static_cast<std::int32_t>(std::trunc(slider->Value())), false));
        UpdateButtons();
        InfoActionDialogController* dialog = InfoActionDialogController::Instance();
        if (dialog && dialog->IsActive()) dialog->RunSliderAction();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("SliderController.ValueChanged() | {0}", error.what()));
    }
}

void SliderController::UpdateButtons() {
    const engine::Slider* part = slider.Get();
    if (!part) return;
    // Each button goes dead at its own end of the range.
    if (engine::UIButton* minus = minusButton.Get()) minus->SetInteractable(part->Value() > part->MinValue());
    if (engine::UIButton* plus = plusButton.Get()) plus->SetInteractable(part->Value() < part->MaxValue());
}

void SliderController::SliderButtonDown(float step) {
    if (slider) slider->SetValue(slider->Value() + step);
}
