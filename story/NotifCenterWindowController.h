#pragma once
// The notification centre's window: the default window of its type, found in the scene once.
#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "ui/WindowDefaultController.h"

class NotifCenterWindowController final : public engine::Behaviour {
public:
    engine::Handle<WindowDefaultController> windowDefaultController;

    // nullptr, logged, when the scene has none.
    static NotifCenterWindowController* Instance();
    // False without the window.
    static bool IsWindowActive();
    // Closes the window when it is open.
    void CloseWindow();
};
