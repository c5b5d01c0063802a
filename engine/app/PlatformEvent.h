#pragma once
// What a backend reports between frames: the app's lifecycle and the player's input.
#include <variant>

#include "engine/app/InputEvent.h"

namespace engine {

enum class LifecycleEvent {
    Pause,        // the app went to the background (on the desktop: the window was minimised)
    Resume,       // it came back
    FocusGained,
    FocusLost,
    Quit,         // the player or the system closes the app
};

using PlatformEvent = std::variant<LifecycleEvent, InputEvent>;

}  // namespace engine
