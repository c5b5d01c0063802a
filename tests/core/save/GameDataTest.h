#pragma once
// A live saved game with a new game's values, installed in the service locator for the test and removed after it.
#include <memory>

#include "core/Singleton.h"
#include "core/save/GameDataManager.h"
#include "tests/core/CoreWorldTest.h"

namespace core::testing {

class GameDataTest : public CoreWorldTest {
protected:
    GameDataTest() { Singleton::Instance().gameDataManager = gameData; }
    void TearDown() override {
        Singleton::Instance().gameDataManager.reset();
        PlayerState::OnAddExp.Clear();
        CoreWorldTest::TearDown();
    }

    std::shared_ptr<GameDataManager> gameData = GameDataManager::Create();
    PlayerState& wallet = *gameData->playerState;
};

}  // namespace core::testing
