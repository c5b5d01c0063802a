/*
 * Finds the saving overlay and runs its time-out: Show restarts the count, and Update adds frame
 * time until the limit is passed.
 */
#include "core/preload/SaveDataPreloader.h"

#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "engine/time/Time.h"

SaveDataPreloader* SaveDataPreloader::Instance() {
    SaveDataPreloader* found = SceneService<SaveDataPreloader>::Find();
    if (!found) DebugQuor::LogError("SaveDataPreloader не найден");
    return found;
}

void SaveDataPreloader::Show() {
    ResetTimeOut();
    GetGameObject().SetActive(true);
}

void SaveDataPreloader::Update() {
    // Checked before adding, so hiding comes one update after the limit is passed.
    if (timeOutCounter > timeOutConnect)
        Hide();
    else
        timeOutCounter += engine::Time::DeltaTime();
}
