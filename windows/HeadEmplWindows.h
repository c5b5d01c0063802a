#pragma once
// The head-employee windows: the window of the nine cards and the info window with the head-employee panel.
#include "engine/look/Theme.h"
#include "engine/object/GameObject.h"

namespace HeadEmplWindows {

// Registers both descriptions (once).
void Register();
// Builds both windows, closed, on the canvas.
void Build(const engine::Theme& theme, engine::GameObject& canvas);

}  // namespace HeadEmplWindows
