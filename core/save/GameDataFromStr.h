#pragma once
// A saved game and its match-3 progress, as read together from a cloud-save string.
#include <memory>
#include <string>
#include <utility>

#include "core/save/GameDataManager.h"

class Match3DataManager;

struct GameDataFromStr {
    GameDataFromStr(std::shared_ptr<GameDataManager> gameData, std::shared_ptr<Match3DataManager> match3Data)
        : gameDataManager(std::move(gameData)), match3DataManager(std::move(match3Data)) {}

    std::shared_ptr<GameDataManager> gameDataManager;
    std::shared_ptr<Match3DataManager> match3DataManager;
    // The match-3 part of the string as it came, "" when empty or absent.
    std::string match3Str;
};
