#pragma once
// A live saved game with a new game's values, installed in the service locator for the test; the fixture's reset
// removes it after.
#include <memory>

#include "core/Singleton.h"
#include "core/save/GameDataManager.h"
#include "tests/support/GameTest.h"

namespace core::testing {

class GameDataTest : public joinery::testing::GameTest {
protected:
    GameDataTest() { Singleton::Instance().gameDataManager = gameData; }

    std::shared_ptr<GameDataManager> gameData = GameDataManager::Create();
    PlayerState& wallet = *gameData->playerState;
};

}  // namespace core::testing
