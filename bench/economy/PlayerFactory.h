#pragma once
// A factory made the way a player makes one: workshops bought and built, machines bought and placed where the game
// puts them, staff hired onto them and one order taken on each machine, through the game's own calls; only the
// store's size is set by hand, so that it does not fill within a run.
#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/GameState.h"
#include "core/Singleton.h"
#include "core/assets/BundleAssetManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/tick/Timer.h"
#include "economy/OrderActiveState.h"
#include "economy/OrderDescription.h"
#include "economy/OrderItemRepository.h"
#include "economy/OrderManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectFind.h"
#include "engine/routine/World.h"
#include "engine/scene/Camera2D.h"
#include "engine/time/Clock.h"
#include "engine/time/TestClock.h"
#include "factory/MachineController.h"
#include "factory/MachineItemRepository.h"
#include "factory/MachineManager.h"
#include "factory/MachineRepositoryIniter.h"
#include "factory/ProductStoreDataManager.h"
#include "factory/Workshop.h"
#include "factory/WorkshopDescription.h"
#include "factory/WorkshopFloor.h"
#include "factory/WorkshopState.h"
#include "personnel/EmplRepositoryIniter.h"
#include "personnel/HRDataManager.h"
#include "personnel/HRManager.h"
#include "personnel/ManDescription.h"

namespace bench {

inline constexpr int MachinesPerWorkshop = 26;
// Small models, so that a workshop's floor holds the 26.
inline constexpr std::array<MachineDescription::TypeOfMachine, 4> Models{
    MachineDescription::TypeOfMachine::FS10, MachineDescription::TypeOfMachine::SS12,
    MachineDescription::TypeOfMachine::LS15, MachineDescription::TypeOfMachine::TS11};

class PlayerFactory {
public:
    explicit PlayerFactory(int workshops) {
        engine::ResetWorld();
        ResetGameState();
        engine::Clock::Install(clock);
        auto gameData = GameDataManager::Create();
        Singleton::Instance().gameDataManager = gameData;
        gameData->startGame = clock->Now().AddDays(-10);
        engine::GameObject& services = engine::GameObject::Create("Services");
        services.AddComponent<BundleAssetManager>();
        services.AddComponent<EmplRepositoryIniter>().InitRepositories();
        services.AddComponent<MachineRepositoryIniter>().InitRepositories();
        engine::GameObject::Create("UI").AddComponent<GameManager>();
        WorkshopFloor::Build(Workshop::LenXWorkshopDefault, Workshop::LenYWorkshopDefault);
        // The new machine's place is found under the camera, as on the player's screen.
        engine::Camera2D& camera = engine::GameObject::Create("Main Camera").AddComponent<engine::Camera2D>();
        const engine::Vector3 centre = WorkshopFloor::CornerPos(12.5f, 10.0f);
        camera.SetPosition({centre.x, centre.y + 0.2f});
        camera.SetOrthographicSize(4.3f);
        gameData->InitDefault();
        PlayerState& wallet = *gameData->playerState;
        wallet.SetLvl(30);
        wallet.SetMoneyRUB(1.0e12);
        wallet.SetMoneyGold(1.0e9);
        // By hand: room for every order's goods over the run.
        gameData->productStoreDataManager->cellQty = ProductStoreDataManager::MAX_CELL_QTY;
        // Workshops bought and built before anyone is hired, so that nobody owes a salary yet.
        const auto kind = WorkshopDescription::Find(WorkshopDescription::Type::DefaultWorkshop);
        while (static_cast<int>(gameData->workshopList.size()) < workshops) {
            kind->DoBuy(Currency::RUB);
            clock->AdvanceSeconds(kind->BuildingTime() + 1.0);
            WorkshopState::UpdateStates();
        }
        // Just after a payday: a full day of work before the next one.
        const engine::DateTime now = clock->Now();
        clock->SetDeviceTime(engine::DateTime(now.Year(), now.Month(), now.Day(), 19, 0, 10, 0, engine::DateTimeKind::Utc));
        gameData->lastSalaryPaymentDateTime = HRManager::GetCurrentWithTimeSalaryPaymentDateTime(clock->Now());
        // A one-machine product of each small model.
        for (const MachineDescription::TypeOfMachine type : Models) {
            const std::string number = std::to_string(990 + products.size());
            auto product = ItemDescription::Create<OrderDescription>(OrderItemRepository::Id2OrderId(number), number);
            product->SetProductionTime(60);
            product->SetProfitRUB(10.0f);
            product->isSpecOffer = true;
            product->machineList.Add(MachineItemRepository::FindMachine(type), 1);
            products.push_back(product);
        }
        for (const auto& workshop : std::vector(gameData->workshopList)) Furnish(*workshop);
        gameData->lastUpdateTick = clock->Now();
        timer = &engine::GameObject::Create("Timer").AddComponent<Timer>();
    }
    ~PlayerFactory() {
        engine::ResetWorld();
        ResetGameState();
        engine::Clock::Install(nullptr);
    }
    PlayerFactory(const PlayerFactory&) = delete;
    PlayerFactory& operator=(const PlayerFactory&) = delete;

    void Tick(double seconds) {
        clock->AdvanceSeconds(seconds);
        timer->UpdateStates();
    }
    // What a tick cannot do with less: read each running machine of each running order once.
    static double BareLoop() {
        double sum = 0.0;
        for (const auto& order : GameDataManager::Instance()->orderActiveList)
            for (const auto& machine : order->MachineList()) sum += machine->ProcessedTime();
        return sum;
    }
    std::size_t RunningOrders() const { return GameDataManager::Instance()->orderActiveList.size(); }
    std::size_t ProducingOrders() const {
        return static_cast<std::size_t>(std::ranges::count_if(GameDataManager::Instance()->orderActiveList,
            [](const auto& order) { return order->CurStatus() == OrderActiveState::Status::Process; }));
    }

    std::shared_ptr<engine::TestClock> clock =
        std::make_shared<engine::TestClock>(engine::DateTime(2024, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc));

private:
    // Machines bought and placed, a worker each and engineers for those without one, an order on every machine.
    void Furnish(WorkshopState& workshop) {
        GameManager::Instance()->LoadWorkshop(workshop.WorkshopId());
        for (int i = 0; i < MachinesPerWorkshop; ++i) {
            const auto model = MachineItemRepository::FindMachine(Models[static_cast<std::size_t>(i) % Models.size()]);
            const MachineManager::FindPosRet found = MachineManager::FindPosNewMachine(*model);
            if (!found.isPosFound || !MachineManager::BuyMachine(model, Currency::RUB)) break;
            for (MachineController* view : engine::FindObjectsOfType<MachineController>())
                if (view->mode == MachineController::Mode::Move) {
                    view->SetPositionIso(found.pos);
                    MachineManager::SaveBoughtMachinePos(*view, Currency::RUB);
                }
        }
        const auto placed = workshop.machinesInsideList;
        for (const auto& machine : placed)
            if (machine->workerId.empty()) Hire(ManType::Worker, machine->workersLvl);
        for (const auto& machine : placed)
            if (machine->engineerId.empty()) Hire(ManType::Engineer, machine->workersLvl);
        for (const auto& machine : placed)
            for (std::size_t m = 0; m < Models.size(); ++m)
                if (machine->typeOfMachine == Models[m])
                    OrderManager::Instance().TakeOrder(products[m], {machine}, workshop.WorkshopId(), false);
    }

    // Each hire finds the candidate a player would have waited for.
    static void Hire(ManType type, std::int32_t level) {
        const auto kind = ManDescription::Find(type, level, true);
        HRDataManager::Instance()->AddAvailableQty(*kind, 1, false);
        HRManager::RecruitMan(*kind, false, true);
    }

    std::vector<std::shared_ptr<OrderDescription>> products;
    Timer* timer = nullptr;
};

}  // namespace bench
