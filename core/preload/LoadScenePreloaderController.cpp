/*
 * Opens the window with its timer at zero and closes it once the summed frame times reach
 * hideTime.
 */
#include "core/preload/LoadScenePreloaderController.h"

#include "core/utils/SceneService.h"
#include "engine/time/Time.h"

LoadScenePreloaderController* LoadScenePreloaderController::Instance() {
    return SceneService<LoadScenePreloaderController>::Find();
}

void LoadScenePreloaderController::Show() {
    timer = 0.0f;
    ShowWindow(0);
}

void LoadScenePreloaderController::Update() {
    // Time counts only while the window is open.
    if (!IsActive()) return;
    timer += engine::Time::DeltaTime();
    if (timer >= hideTime) CloseWindow();
}
