/*
 * Finds the notification centre's window in the scene on each call and asks or closes it through
 * its handle, which may be empty.
 */
#include "story/NotifCenterWindowController.h"

#include "core/utils/SceneService.h"

NotifCenterWindowController* NotifCenterWindowController::Instance() {
    return SceneService<NotifCenterWindowController>::Find();
}

bool NotifCenterWindowController::IsWindowActive() {
    const NotifCenterWindowController* centre = Instance();
    WindowDefaultController* window = centre ? centre->windowDefaultController.Get() : nullptr;
    return window && window->IsActive();
}

// A window that is not active is left alone.
void NotifCenterWindowController::CloseWindow() {
    if (WindowDefaultController* window = windowDefaultController.Get(); window && window->IsActive())
        window->CloseWindow();
}
