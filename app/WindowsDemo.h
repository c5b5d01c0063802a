#pragma once
// The showcase behind `joinery --demo windows`: the game's window stack on a still screen. A machine window is open
// over the dimming overlay with the main-screen buttons below it, a hint bubble points at one of its buttons, and a
// confirmation dialog sits on top of both.
#include <string_view>

#include "engine/look/Theme.h"

namespace joinery {

class WindowsDemo {
public:
    static constexpr std::string_view Name = "WindowsDemo";

    // Registers the scene and the windows it opens; load it by Name. `theme` must outlive the scene.
    static void Register(const engine::Theme& theme);
};

}  // namespace joinery
