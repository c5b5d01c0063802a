/*
 * Moves the saved copies of an earlier game aside and then has GameManager start a new one.
 * TakeStock records in a static whether such copies exist, and Start uses that answer once and
 * clears it. TakeStock has to run before the first save of the run, or that save would count as an
 * old game.
 */
#include "app/NewGameOnStart.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>

#include "core/GameManager.h"
#include "core/Singleton.h"
#include "core/save/GameDataManager.h"
#include "core/save/SaveArchive.h"
#include "core/utils/DebugQuor.h"

namespace joinery {

void NewGameOnStart::TakeStock() {
    try {
        oldGameAtStart_ = SaveArchive::HasCopies(GameDataManager());
    } catch (const std::exception& error) {
        DebugQuor::LogError(std::string("NewGameOnStart: ") + error.what());
        // Unset rather than false: Start reads false as "no old game" and would skip the move.
        oldGameAtStart_.reset();
    }
}

void NewGameOnStart::Start() {
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    std::shared_ptr<GameDataManager> names = Singleton::Instance().gameDataManager;
    if (!names) names = std::make_shared<GameDataManager>();
    const bool oldGame = oldGameAtStart_.value_or(true);
    oldGameAtStart_.reset();
    try {
        const std::filesystem::path folder =
            oldGame ? SaveArchive::MoveCopiesAside(*names, Singleton::CurrentDateTime()) : std::filesystem::path();
        if (folder.empty())
            std::printf("joinery: no saved game to move aside\n");
        else
            std::printf("joinery: the saves of the old game were moved to %s\n", folder.string().c_str());
        std::fflush(stdout);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "joinery: the old saves could not be moved aside (%s); no new game was started\n",
                     error.what());
        DebugQuor::LogError(std::string("NewGameOnStart: ") + error.what());
        // Leaving here keeps StartNewGame from running while the old saves may still be in place.
        return;
    }
    manager->StartNewGame();
    DebugQuor::Log("A new game was started");
}

}  // namespace joinery
