#pragma once
// A game manager in the scene over a live saved game in a temporary data folder, with the log lines of one step's
// failure reports counted.
#include <algorithm>
#include <string>
#include <string_view>

#include "core/GameManager.h"
#include "core/Singleton.h"
#include "core/settings/SettingManager.h"
#include "engine/object/GameObject.h"
#include "tests/core/save/SaveFolderTest.h"

namespace core::testing {

class GameManagerTest : public SaveFolderTest {
protected:
    // The install date of an earlier first start.
    static void InstallDate(std::string_view text) {
        Singleton::SetIsFirstRunGame(true);
        SettingManager::SetInstallDate(text);
        Singleton::SetIsFirstRunGame(false);
    }
    std::size_t Reports(int step) const {
        const std::string prefix = "GameManager_ERROR_" + std::to_string(step) + " ";
        return static_cast<std::size_t>(std::ranges::count_if(
            log.entries, [&prefix](const auto& entry) { return entry.message.starts_with(prefix); }));
    }
    std::size_t AllReports() const {
        return static_cast<std::size_t>(std::ranges::count_if(
            log.entries, [](const auto& entry) { return entry.message.starts_with("GameManager_ERROR_"); }));
    }

    GameManager& manager = engine::GameObject::Create("GameManager").AddComponent<GameManager>();
};

}  // namespace core::testing
