// The production simulation on a factory of 10 workshops of 30 running machines: 30 days away caught up in one
// tick beside one day stepped a second at a time (the cost per simulated day of each and their ratio), and one
// ordinary tick.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/GameState.h"
#include "core/Singleton.h"
#include "core/save/GameDataManager.h"
#include "core/tick/Timer.h"
#include "economy/OrderDescription.h"
#include "economy/OrderItemRepository.h"
#include "economy/OrderManager.h"
#include "engine/object/GameObject.h"
#include "engine/routine/World.h"
#include "engine/time/Clock.h"
#include "engine/time/SystemClock.h"
#include "engine/time/TestClock.h"
#include "factory/MachineItemRepository.h"
#include "factory/MachineState.h"
#include "factory/ProductStoreDataManager.h"
#include "factory/WorkshopState.h"
#include "personnel/EmplRepositoryIniter.h"

namespace {

constexpr int Workshops = 10;
constexpr int OrdersPerWorkshop = 10;
constexpr int MachinesPerOrder = 3;
constexpr double Day = 86400.0;

// The factory, made afresh: machines that neither wear out nor break within the run and need no staff, so nothing
// stops them, and a store that does not fill.
class Factory {
public:
    Factory() {
        engine::ResetWorld();
        ResetGameState();
        engine::Clock::Install(clock);
        Singleton& locator = Singleton::Instance();
        auto gameData = GameDataManager::Create();
        locator.gameDataManager = gameData;
        gameData->startGame = clock->Now().AddDays(-10);
        gameData->lastUpdateTick = clock->Now();
        gameData->productStoreDataManager->cellQty = 10'000'000;
        locator.machineItemRepository = std::make_shared<MachineItemRepository>();
        engine::GameObject::Create("Staff").AddComponent<EmplRepositoryIniter>().InitRepositories();
        const auto model = MachineItemRepository::FindMachine(MachineDescription::TypeOfMachine::LP1);
        model->lifeTime = 1'000'000'000;
        auto product = ItemDescription::Create<OrderDescription>(OrderItemRepository::Id2OrderId("990"), "990");
        product->SetProductionTime(60);
        product->SetProfitRUB(10.0f);
        product->machineList.Add(model, MachinesPerOrder);
        gameData->workshopList.clear();
        for (int w = 0; w < Workshops; ++w) {
            auto workshop = WorkshopState::Construct(w + 1, WorkshopDescription::Type::DefaultWorkshop);
            gameData->workshopList.push_back(workshop);
            for (int o = 0; o < OrdersPerWorkshop; ++o) {
                std::vector<std::shared_ptr<MachineState>> machines;
                for (int m = 0; m < MachinesPerOrder; ++m) {
                    machines.push_back(MachineState::ConstructFromMachineDescription(*model, false));
                    workshop->machinesInsideList.push_back(machines.back());
                }
                OrderManager::Instance().TakeOrder(product, machines, workshop->WorkshopId(), false);
                for (const auto& machine : machines) machine->SetNextBrokenTime(0.0);
                gameData->orderActiveList.back()->CalcMinNextBrokenTime();
            }
        }
        timer = &engine::GameObject::Create("Timer").AddComponent<Timer>();
    }
    ~Factory() {
        engine::ResetWorld();
        ResetGameState();
        engine::Clock::Install(nullptr);
    }
    Factory(const Factory&) = delete;
    Factory& operator=(const Factory&) = delete;

    void Tick(double seconds) {
        clock->AdvanceSeconds(seconds);
        timer->UpdateStates();
    }

    std::shared_ptr<engine::TestClock> clock =
        std::make_shared<engine::TestClock>(engine::DateTime(2024, 3, 1, 0, 0, 10, 0, engine::DateTimeKind::Utc));
    Timer* timer = nullptr;
};

// One clock for the whole run: each reads its monotonic seconds from its own start.
double Seconds() {
    static const engine::SystemClock wall;
    return wall.MonotonicSeconds();
}

// Thirty days away, caught up by the first tick.
void BM_CatchUpThirtyDays(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Factory factory;
        state.ResumeTiming();
        factory.Tick(30.0 * Day);
    }
}
BENCHMARK(BM_CatchUpThirtyDays)->Unit(benchmark::kMillisecond)->Iterations(3);

// One day stepped a second at a time, beside the catch-up: the cost of one simulated day each way and the ratio.
void BM_SteppedDayBesideCatchUp(benchmark::State& state) {
    double stepped = 0.0;
    double caughtUp = 0.0;
    for (auto _ : state) {
        {
            Factory factory;
            const double begin = Seconds();
            for (int second = 0; second < static_cast<int>(Day); ++second) factory.Tick(1.0);
            stepped += Seconds() - begin;
        }
        Factory factory;
        const double begin = Seconds();
        factory.Tick(30.0 * Day);
        caughtUp += (Seconds() - begin) / 30.0;
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["stepped_s_per_day"] = stepped / runs;
    state.counters["catch_up_s_per_day"] = caughtUp / runs;
    state.counters["ratio"] = caughtUp > 0.0 ? stepped / caughtUp : 0.0;
}
BENCHMARK(BM_SteppedDayBesideCatchUp)->Unit(benchmark::kSecond)->Iterations(1);

// The ordinary tick of the running factory.
void BM_OrdinaryTick(benchmark::State& state) {
    Factory factory;
    for (auto _ : state) factory.Tick(1.0);
}
BENCHMARK(BM_OrdinaryTick)->Unit(benchmark::kMicrosecond);

}  // namespace
