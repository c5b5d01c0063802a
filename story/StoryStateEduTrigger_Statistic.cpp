/*
 * Starts the statistics lesson on a level and experience threshold with no window open, then
 * points at the experience panel. An exception during the check is logged and counts as a refusal.
 */
#include "story/StoryStateEduTrigger_Statistic.h"

#include <exception>
#include <string>

#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "core/save/PlayerState.h"
#include "core/utils/DebugQuor.h"
#include "ui/WindowController.h"
#include "windows/UIManager.h"

std::string StoryStateEduTrigger_Statistic::ActivateTxt() { return LangManager::Translate(ACTIVATE_LABEL); }

bool StoryStateEduTrigger_Statistic::ValidateActivate() {
    try {
        const GameDataManager* gameData = GameDataManager::Instance();
        if (!gameData || !gameData->playerState) return false;
        const PlayerState& player = *gameData->playerState;
        // The table is indexed from zero, so level 7 reads entry 6; at() throws if the table is
        // too short, which the catch below turns into false.
        const double levelExp = Singleton::Instance().expLvlValues.at(static_cast<std::size_t>(MIN_LVL - 1));
        // With a table value of 1000, level 7 needs 800 experience. Higher levels are still
        // measured against the level 7 entry.
        return player.Lvl() >= MIN_LVL && player.Experience() >= EXP_PART * levelExp &&
               WindowController::WindowCounter() == 0;
    } catch (const std::exception& error) {
        DebugQuor::LogError(std::string("StoryStateEduTrigger_Statistic error | ") + error.what());
        return false;
    }
}

void StoryStateEduTrigger_Statistic::InitView() {
    const UIManager* hub = UIManager::Instance();
    ArrowOn(hub ? hub->expInfoPanelBorderBotLineGO.Get() : nullptr);
}
