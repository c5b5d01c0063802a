#pragma once
// Controls in the theme's look: a progress bar, a check box, a slider and a thin scroll bar. Each fills the
// rectangle of the object it is built on.
#include "engine/form/ThemedUi.h"
#include "engine/widgets/Scrollbar.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"

namespace engine::form {

class ThemedControls {
public:
    // A bar filled from the left to `share` (0..1).
    static void ProgressBar(const ThemedUi& ui, GameObject& bar, float share);
    // Moves a progress bar's fill to `share`, clamped to 0..1.
    static void SetProgress(GameObject& bar, float share);
    // The share a progress bar shows; 0 for an object that is none.
    static float Progress(const GameObject& bar);
    static engine::Toggle& CheckBox(const ThemedUi& ui, GameObject& object, bool on);
    static engine::Slider& Slider(const ThemedUi& ui, GameObject& object, float value);
    static Scrollbar& VerticalScrollbar(const ThemedUi& ui, GameObject& object);
};

}  // namespace engine::form
