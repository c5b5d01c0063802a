#pragma once
// The demo's heads-up display: the player's currencies and level in chips along the top right, a hint on the
// gestures and a button that brings the window back along the bottom right.
#include "engine/form/Form.h"
#include "engine/form/WindowDescription.h"
#include "engine/look/Theme.h"

namespace joinery::demo {

class Hud {
public:
    static constexpr const char* Name = "Hud";

    static engine::form::WindowDescription Describe(const engine::Theme& theme);
    // Builds the registered display on the canvas; its button shows `window`.
    static void Build(const engine::Theme& theme, engine::GameObject& canvas, engine::form::Form& window);
};

}  // namespace joinery::demo
