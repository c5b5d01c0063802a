/*
 * Passes a close request on to the loading window while its handle is live.
 */
#include "core/preload/LoadSceneProgressController.h"

void LoadSceneProgressController::HidePreloader() {
    if (LoadScenePreloaderController* window = preloaderController.Get()) window->Hide();
}
