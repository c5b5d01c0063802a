#pragma once
// A running factory for the simulation's tests: orders taken through the manager with no breakdown planned unless
// a test plans one, a far earlier start of the game so the first day's payday rule stays out of the way, money
// enough for salaries, and the real one-second tick.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "core/tick/Timer.h"
#include "economy/OrderManager.h"
#include "engine/object/GameObject.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/BoundedFile.h"
#include "engine/platform/TempFolder.h"
#include "factory/ProductStoreDataManager.h"
#include "tests/economy/OrderTest.h"

namespace economy::testing {

class SimulationTest : public OrderTest {
protected:
    using MStatus = MachineStatus;

    SimulationTest() {
        Singleton::Instance().workshopState = workshop;
        gameData->startGame = clock->Now().AddDays(-10);
        gameData->lastUpdateTick = clock->Now();
        wallet.SetMoneyRUB(1.0e6);
        wallet.SetMoneyGold(1.0e4);
    }

    std::shared_ptr<OrderActiveState> Take(const std::shared_ptr<OrderDescription>& product,
                                           std::vector<std::shared_ptr<MachineState>> machines) {
        OrderManager::Instance().TakeOrder(product, machines, "", false);
        auto order = gameData->orderActiveList.back();
        for (const auto& machine : machines) machine->SetNextBrokenTime(0.0);
        order->CalcMinNextBrokenTime();
        return order;
    }
    // The whole tick after `seconds` of wall-clock time.
    void Tick(double seconds) {
        clock->AdvanceSeconds(seconds);
        timer.UpdateStates();
    }
    // The clock at hh:mm:ss of its current day.
    void At(int hour, int minute, int second) {
        const engine::DateTime now = clock->Now();
        clock->SetDeviceTime(engine::DateTime(now.Year(), now.Month(), now.Day(), hour, minute, second, 0,
                                              engine::DateTimeKind::Utc));
        gameData->lastUpdateTick = clock->Now();
    }
    ProductStoreDataManager& Store() { return *gameData->productStoreDataManager; }
    // The live game written where a headless run loads it from. As a played game's save: a save of the oldest
    // version is migrated on load, and one without warehouse cells gets fresh ones.
    std::filesystem::path SaveFixture() {
        gameData->lastUpdateTick = clock->Now();
        gameData->currentVersion = GameDataManager::VERSION_4;
        gameData->InitDefault();
        gameData->Save();
        const auto bytes = engine::BoundedFile::Read(gameData->FullDataFileName(), 1u << 26);
        const auto file = files.Path() / "fixture.dat";
        engine::AtomicFile::Write(file, bytes.value());
        return file;
    }

    engine::TempFolder files;
    Timer& timer = engine::GameObject::Create("Timer").AddComponent<Timer>();
};

}  // namespace economy::testing
