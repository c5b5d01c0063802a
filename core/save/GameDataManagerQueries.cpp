// The small read-outs of the live state that windows and the server calls ask for.
#include <algorithm>

#include "core/save/GameDataManager.h"
#include "core/settings/SettingManager.h"
#include "story/StoryState.h"
#include "story/StoryStateEdu.h"
#include "story/StoryStateEdu_MachineImprove.h"

namespace {

bool MachineImproveLessonDone() { return StoryState::IsStoryDone(StoryStateType::Of<StoryStateEdu_MachineImprove>()); }

}  // namespace

std::string GameDataManager::GameDateTimeStr() const { return SettingManager::DateTime2Str(gameDateTime, false); }

void GameDataManager::SetGameDateTimeStr(std::string_view value) {
    // The parser logs a text it cannot read and answers the minimum date.
    const engine::DateTime parsed = SettingManager::Str2DateTime(value, SettingManager::DATETIME_FORMAT_SECONDS);
    if (parsed != engine::DateTime::MinValue()) gameDateTime = parsed;
}

bool GameDataManager::HasProfit() {
    const GameDataManager* gameData = Instance();
    if (!gameData) return false;
    return std::ranges::any_of(gameData->workshopList,
                               [](const auto& workshop) { return workshop && workshop->HasProfitMachine(); });
}

bool GameDataManager::IsMachineImprovementUnlocked() {
    if (!Instance() || !StoryStateEdu::IsEduActive()) return true;
    return StoryState::IsStoryActive(StoryStateType::Of<StoryStateEdu_MachineImprove>()) || MachineImproveLessonDone();
}

bool GameDataManager::IsMachineImprovementDone() {
    if (!Instance() || !StoryStateEdu::IsEduActive()) return true;
    return MachineImproveLessonDone();
}
