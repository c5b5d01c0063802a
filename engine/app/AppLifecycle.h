#pragma once
// The app's lifecycle as events the game subscribes to. The frame loop raises them, each only on a change.
#include "engine/object/Event.h"

namespace engine {

class AppLifecycle {
public:
    // true when the app goes to the background (the window is minimised), false when it comes back.
    static Event<bool>& Pause();
    // true when the app gains the input focus, false when it loses it.
    static Event<bool>& Focus();
    // Once, after the last frame, before the final preference flush.
    static Event<>& Quit();

    // Drops every subscription (tests).
    static void Reset();
};

}  // namespace engine
