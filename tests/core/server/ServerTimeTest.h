#pragma once
// The server-time service in a world with a saved game and a remote configuration whose game server and reserve
// time server are two folders of the fake server.
#include <string>

#include "core/Singleton.h"
#include "core/save/GameDataManager.h"
#include "core/server/ServerTimeManager.h"
#include "core/settings/RemoteConfigManager.h"
#include "core/settings/SettingManager.h"
#include "engine/object/GameObject.h"
#include "tests/core/server/OnlineTest.h"

namespace core::testing {

class ServerTimeTest : public OnlineTest {
protected:
    static constexpr const char* MainScript = "main/datetime.php";
    static constexpr const char* ReserveScript = "reserve/datetime.php";

    ServerTimeTest() {
        Singleton::Instance().gameDataManager = GameDataManager::Create();
        config.SetServerNameURL(server.BaseUrl() + "main/");
        config.SetTimeServerUrlReserve(server.BaseUrl() + "reserve/");
    }

    // The echoed request time `age` seconds before now, and the server's own time.
    std::string Reply(double age, const std::string& serverTime = "01.02.2024 10:00:00") const {
        return SettingManager::DateTime2Str(clock->Now().AddSeconds(-age), false) + "|" + serverTime;
    }

    RemoteConfigManager& config = engine::GameObject::Create("config").AddComponent<RemoteConfigManager>();
    ServerTimeManager& manager = engine::GameObject::Create("serverTime").AddComponent<ServerTimeManager>();
};

}  // namespace core::testing
