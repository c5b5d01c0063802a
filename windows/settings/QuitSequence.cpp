/*
 * Advances a requested quit by one call per frame, returning early while it has to wait and
 * finishing in a single call.
 */
#include "windows/settings/QuitSequence.h"

#include <fmt/format.h>

#include <exception>

#include "core/GameManager.h"
#include "core/preload/SaveDataPreloader.h"
#include "core/save/GameDataManager.h"
#include "core/utils/DebugQuor.h"
#include "engine/app/AppLifecycle.h"

void QuitSequence::Step(float deltaTime) {
    if (!quit) return;
    SaveDataPreloader* preloader = SaveDataPreloader::Instance();
    if (preloader && !preloader->IsActive()) preloader->Show();
    // The first call returns at 1 and the second passes at 2, leaving a frame for the saving
    // screen to appear.
    if (++quitLoopCounter < 2) return;
    // With frames of 0.5 s and a limit of 5, eleven calls wait, as exactly 5.0 still counts as
    // waiting.
    if (!GameManager::canSave && quitTimer <= quitMaxTime) {
        quitTimer += deltaTime;
        return;
    }
    // Cleared first, so the steps below run once per request.
    quit = false;
    if (GameManager::canSave)
        WriteBackups();
    else
        DebugQuor::LogWarning(fmt::format(
            "QuitSequence: the game still cannot save after {0} s; the backups are kept as they are", quitMaxTime));
    if (preloader) preloader->Hide();
    engine::AppLifecycle::RequestQuit();
}

void QuitSequence::WriteBackups() {
    try {
        GameDataManager* gameData = GameDataManager::Instance();
        if (!gameData) return;
        // Lives to the end of the block, covering both backups.
        const GameManager::SaveHold hold;
        gameData->SaveBkp();
        gameData->SaveDubleBkp();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("QuitSequence.WriteBackups() | {0}", error.what()));
    }
}
