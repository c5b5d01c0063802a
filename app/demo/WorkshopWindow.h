#pragma once
// The demo's window: a title with a close button, tabs over a scrolling list of tiles, and a footer with a progress
// bar, a check box, a slider and buttons. It shows and hides through the view kit, as the game's windows do.
#include <functional>

#include "app/demo/DemoCatalogue.h"
#include "app/demo/DemoSounds.h"
#include "app/demo/ThemedUi.h"
#include "engine/view/UIView.h"

namespace joinery::demo {

class WorkshopWindow {
public:
    static constexpr const char* Title = "Workshop";

    // Builds the window on the canvas, `topLeft` and `size` in canvas units. The footer's switch and slider work
    // `sounds`; `confirm` runs for a tile's button and for the footer's dialog button.
    static engine::UIView& Build(const ThemedUi& ui, engine::GameObject& canvas, engine::Vector2 topLeft,
                                 engine::Vector2 size, DemoSounds& sounds,
                                 std::function<void(const DemoEntry&)> confirm);
};

}  // namespace joinery::demo
