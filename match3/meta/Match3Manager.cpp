/*
 * Fills a cache of level summaries in the background and switches between the factory and the
 * minigame. Start launches the filling routine; GetLvlInfo shares its map and reads a level at
 * once when the routine has not reached it. RunMatch3Game readies the board and opens the play
 * menu but leaves halting the factory to StopMainGame. StopMatch3Game reverses the switch and then
 * grants the pending experience point.
 */
#include "match3/meta/Match3Manager.h"

#include <fmt/format.h>

#include <exception>
#include <optional>

#include "core/GameManager.h"
#include "core/Singleton.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "engine/routine/Waits.h"
#include "engine/time/Clock.h"
#include "match3/board/LevelManager.h"
#include "match3/menus/AnimationManager.h"
#include "match3/play/BoostIcon.h"
#include "windows/match3/Match3LvlListWindowController.h"

Match3Manager* Match3Manager::Instance() { return SceneService<Match3Manager>::Find(); }

void Match3Manager::Start() { StartCoroutine(LoadLvlInfo()); }

engine::Routine Match3Manager::LoadLvlInfo() {
    // The two flags let one pass run at a time and none after a finished one.
    if (loadingLvlInfoInProcess || lvlInfoIsLoaded) co_return;
    loadingLvlInfoInProcess = true;
    // The star map holds no level past the last file, so the files bound the read.
    double sliceStart = engine::Clock::Current().MonotonicSeconds();
    for (std::int32_t lvl = Match3LvlInfo::FIRST_LVL_NUM; lvl <= Match3LvlInfo::LAST_LVL_NUM; ++lvl) {
        // The clock is checked between reads, not during one, so a slow file can overrun the
        // slice: with reads of 40 ms the fourth check sees 120 and waits a frame.
        if ((engine::Clock::Current().MonotonicSeconds() - sliceStart) * 1000.0 > MAX_DELAY) {
            co_await engine::NextFrame{};
            sliceStart = engine::Clock::Current().MonotonicSeconds();
        }
        try {
            // GetLvlInfo may have stored the level while this routine waited.
            if (!lvlInfoDict.contains(lvl))
                if (std::optional<Match3LvlInfo> info = Match3LvlInfo::ReadLvl(lvl)) lvlInfoDict.emplace(lvl, *info);
        } catch (const std::exception& error) {
            DebugQuor::LogError(fmt::format("Match3Manager.LoadLvlInfo() {0}", error.what()));
        }
    }
    loadingLvlInfoInProcess = false;
    lvlInfoIsLoaded = true;
}

const Match3LvlInfo* Match3Manager::GetLvlInfo(std::int32_t lvlNum) {
    if (const auto found = lvlInfoDict.find(lvlNum); found != lvlInfoDict.end()) return &found->second;
    std::optional<Match3LvlInfo> info = Match3LvlInfo::ReadLvl(lvlNum);
    if (!info) return nullptr;
    // Inserting into a std::map moves no other entry, so pointers handed out earlier stay valid
    // while the routine fills it. A failed read is not stored, so the next request tries again.
    return &lvlInfoDict.emplace(lvlNum, *info).first->second;
}

void Match3Manager::ShowCanvases(bool shown) {
    if (engine::GameObject* canvases = match3CanvasesGO.Get()) canvases->SetActive(shown);
}

void Match3Manager::RunMatch3Game(std::int32_t level) {
    try {
        ShowCanvases(true);
        Singleton::match3OpenLevel = level;
        // The play menu reads the level's target and limit.
        if (LevelManager* runner = LevelManager::Instance()) {
            LevelManager::OnMenuPlay.Raise();
            runner->LoadLevel();
            runner->InitBlocks();
        }
        InitScript::openLevel = level;
        AnimationManager::ShowMenu(AnimationManager::MENU_PLAY);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("Match3Manager.RunMatch3Game() {0}", error.what()));
    }
}

void Match3Manager::StopMainGame() {
    try {
        if (GameManager* game = GameManager::Instance()) game->StopMainGame();
        // Reached only once the factory's stop has returned; an exception from it leaves the flag
        // as it was.
        match3IsRunned = true;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("Match3Manager.StopMainGame() {0}", error.what()));
    }
}

void Match3Manager::StopMatch3Game() {
    try {
        match3IsRunned = false;
        ShowCanvases(false);
        if (GameManager* game = GameManager::Instance()) game->StartMainGame();
        Match3LvlListWindowController::Show();
        // Comes last, so an exception above leaves addOneExp set for the next leaving.
        AddOneExp();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("Match3Manager.StopMatch3Game() {0}", error.what()));
    }
}

void Match3Manager::AddOneExp() {
    if (!addOneExp) return;
    GameDataManager* gameData = GameDataManager::Instance();
    if (!gameData || !gameData->playerState) return;
    gameData->playerState->AddExp(1);
    // Cleared only after the point is added, so without a player state it stays due. Being a flag,
    // several wins before leaving still give one point.
    addOneExp = false;
}
