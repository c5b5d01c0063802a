#pragma once
// The templates of the tabs' list panels: a scroll view with its content, and the panel controller that fills it.
#include "engine/look/Theme.h"

namespace ContentPanels {

// Once; the theme must outlive the templates.
void Register(const engine::Theme& theme);

}  // namespace ContentPanels
