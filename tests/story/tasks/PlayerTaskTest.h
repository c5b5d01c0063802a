#pragma once
// A live game with the product, machine and staff catalogues, a server time held from the device clock (the stand-in
// of a desktop without a server) and the player at a level of the test's choosing. Product rows follow the
// catalogue's table form.
#include <memory>
#include <string>

#include "core/server/ServerTimeManager.h"
#include "core/settings/RemoteConfigManager.h"
#include "engine/object/GameObject.h"
#include "story/tasks/PlayerTaskManager.h"
#include "tests/economy/EconomyTest.h"

namespace story::testing {

class PlayerTaskTest : public economy::testing::EconomyTest {
protected:
    PlayerTaskTest() {
        serverTime.RunServerTimeRequestMain();
        wallet.SetLvl(3);
    }

    PlayerTaskManager& Tasks() { return *gameData->playerTaskManager; }
    template <class T>
    T& Add() {
        auto task = std::make_shared<T>();
        task->Init();
        Tasks().taskList.push_back(task);
        return *task;
    }
    template <class T>
    T* Find() {
        for (const auto& task : Tasks().taskList)
            if (auto* found = dynamic_cast<T*>(task.get())) return found;
        return nullptr;
    }
    // A product of `seconds` a unit open from level 1, needing nothing to run.
    static std::string Row(int number, int seconds, int level = 1) {
        return "Header;P" + std::to_string(number) + ";;;" + std::to_string(number) + ";" + std::to_string(level) +
               ";LBLP0001;2;1000;0;" + std::to_string(seconds) + ";500;5;0;0\n";
    }

    // No server address: the device clock stands in.
    RemoteConfigManager& config = engine::GameObject::Create("config").AddComponent<RemoteConfigManager>();
    ServerTimeManager& serverTime = engine::GameObject::Create("serverTime").AddComponent<ServerTimeManager>();
};

}  // namespace story::testing
