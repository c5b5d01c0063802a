#pragma once
// The demo's window: a title with a close button, tabs over a scrolling list of tiles, and a footer with a progress
// bar, a check box, a slider and buttons. It shows and hides through the view kit, as the game's windows do.
#include <functional>

#include "app/demo/DemoCatalogue.h"
#include "app/demo/DemoSounds.h"
#include "engine/form/Form.h"
#include "engine/form/WindowDescription.h"
#include "engine/look/Theme.h"

namespace joinery::demo {

class WorkshopWindow {
public:
    static constexpr const char* Title = "Workshop";

    static engine::form::WindowDescription Describe(const engine::Theme& theme);
    // Builds the registered window on the canvas and wires it: the footer's switch and slider work `sounds`;
    // `confirm` runs for a tile's button and for the footer's dialog button. Nothing when it could not be built.
    static engine::form::Form* Build(const engine::Theme& theme, engine::GameObject& canvas, DemoSounds& sounds,
                                     std::function<void(const DemoEntry&)> confirm);
};

}  // namespace joinery::demo
