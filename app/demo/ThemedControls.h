#pragma once
// The demo's controls in the theme's look: a progress bar, a check box, a slider and a thin scroll bar. Each fills
// the rectangle of the object it is built on.
#include "app/demo/ThemedUi.h"
#include "engine/widgets/Scrollbar.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"

namespace joinery::demo {

class ThemedControls {
public:
    // A bar filled from the left to `share` (0..1); returns the fill, whose right anchor is the share.
    static engine::RectTransform& ProgressBar(const ThemedUi& ui, engine::GameObject& object, float share);
    // Moves a progress bar's fill to `share`, clamped to 0..1.
    static void SetProgress(engine::RectTransform& fill, float share);
    static engine::Toggle& CheckBox(const ThemedUi& ui, engine::GameObject& object, bool on);
    static engine::Slider& Slider(const ThemedUi& ui, engine::GameObject& object, float value);
    static engine::Scrollbar& VerticalScrollbar(const ThemedUi& ui, engine::GameObject& object);
};

}  // namespace joinery::demo
