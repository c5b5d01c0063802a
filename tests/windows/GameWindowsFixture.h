#pragma once
// The main screen with the game's own windows and tile templates, a live saved game at a level of the test's
// choosing, the machine and staff catalogues, a shown workshop with its map, and products made to the test's needs.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/utils/AssetFolder.h"
#include "core/assets/BundleAssetManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/settings/DeploymentSettings.h"
#include "economy/OrderDescription.h"
#include "economy/OrderItemRepository.h"
#include "engine/app/Application.h"
#include "engine/app/HeadlessBackend.h"
#include "engine/app/HeadlessUiDriver.h"
#include "engine/form/FormBuilder.h"
#include "engine/ui/UiProbe.h"
#include "factory/MachineDescription.h"
#include "factory/MachineItemRepository.h"
#include "factory/MachineState.h"
#include "factory/ResearchDataManager.h"
#include "factory/Workshop.h"
#include "factory/WorkshopState.h"
#include "online/OnlineWindows.h"
#include "personnel/EmplRepositoryIniter.h"
#include "personnel/ManDescription.h"
#include "personnel/ManState.h"
#include "tests/windows/MainScreenFixture.h"
#include "windows/GameWindows.h"
#include "windows/ProductUnlockWindowController.h"
#include "windows/WindowOrdersInfoController.h"

namespace windows::testing {

class GameWindowsFixture : public MainScreenFixture {
protected:
    // Without a headless application the test brings a backend of its own; with one, the screen is the test's.
    // The game's own measures, so that every part has the size a player taps.
    explicit GameWindowsFixture(bool headless = true, engine::PixelSize screen = {1920, 1080})
        : MainScreenFixture(
              engine::Theme::Load(AssetFolder::Path() / "theme.json")) {
        GameWindows::Register(theme);
        GameWindows::Build(theme, *canvas, *hub);
        Singleton& locator = Singleton::Instance();
        locator.gameDataManager = gameData;
        locator.machineItemRepository = std::make_shared<MachineItemRepository>();
        model = MachineItemRepository::FindMachine(MachineDescription::TypeOfMachine::LP1);
        engine::GameObject::Create("empl").AddComponent<EmplRepositoryIniter>().InitRepositories();
        engine::GameObject::Create("bundles").AddComponent<BundleAssetManager>();
        // As the tutorial leaves a game when it ends: the order profit and the product store unlocked too.
        gameData->isEducationActive = false;
        gameData->isOrderPorfitLocked = false;
        gameData->isProductStoreLocked = false;
        gameData->workshopList.push_back(shown);
        locator.workshopState = shown;
        locator.workshop = std::make_shared<Workshop>(shown->WorkshopId(), 25, 20);
        orders = WindowOrdersInfoController::Instance();
        unlock = ProductUnlockWindowController::Instance();
        if (!headless) return;
        auto backend = std::make_unique<engine::HeadlessBackend>(
            engine::DateTime(2024, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc),
            engine::HeadlessBackend::DefaultFrameDelta, screen);
        backend_ = backend.get();
        app_ = std::make_unique<engine::Application>(std::move(backend));
        probe = std::make_unique<engine::UiProbe>(engine::HeadlessUiDriver(*app_, *backend_));
        Frames(2);
    }
    ~GameWindowsFixture() override {
        probe.reset();
        app_.reset();
    }

    // Frames of the whole application, long enough for shows and hides to end.
    void Frames(int count = 30) { app_->Step(count); }
    // A deployment with the leaderboards' signing salt, and the online windows (the name editor, the list line and
    // the statistics tab) built on the canvas.
    static constexpr const char* RatingSalt = "Test-Salt01";
    void UseLeaderboards() {
        DeploymentSettings deployment;
        deployment.ratingKey = RatingSalt;
        DeploymentSettings::Install(deployment);
        OnlineWindows::Register();
        OnlineWindows::Build(theme, *canvas);
    }
    // Taps the part of a form by id, as the mouse would, and lets the frames after it run.
    bool Tap(const engine::form::Form& form, std::string_view id) {
        const bool tapped = probe->Tap(form.GetObject(id));
        Frames();
        return tapped;
    }
    // A tile's parts built in a column on the canvas, or in the object given, found by their ids.
    const engine::form::Form& TileParts(std::vector<engine::form::Part> parts, float width,
                                        engine::GameObject* parent = nullptr) {
        return engine::form::FormBuilder(theme).Build(engine::form::Column(std::move(parts)).Width(width),
                                                      parent ? *parent : *canvas, "Tile");
    }
    static const engine::form::Form& FormOf(const engine::Component& window) {
        return *window.GetComponent<engine::form::Form>();
    }

    PlayerState& wallet() { return *gameData->playerState; }
    // A product of the player's level 1 needing `machines` LP1s and, when asked, a worker and an engineer.
    std::shared_ptr<OrderDescription> NewProduct(std::int32_t machines, bool staff) {
        const std::string number = std::to_string(700 + ++productCounter);
        auto product = ItemDescription::Create<OrderDescription>(OrderItemRepository::Id2OrderId(number), number);
        product->description = "Stool " + number;
        product->SetProductionTime(60);
        product->SetProfitRUB(100.0f);
        product->SetPriceAg(300);
        product->SetPriceAu(4);
        product->InitQualityValues();
        if (machines > 0) product->machineList.Add(model, machines);
        if (staff) {
            product->manList.Add(ManDescription::Find(ManType::Worker, 0, true), 1);
            product->manList.Add(ManDescription::Find(ManType::Engineer, 0, true), 1);
        }
        return product;
    }
    std::shared_ptr<MachineState> Machine() {
        auto machine = MachineState::ConstructFromMachineDescription(*model, false);
        shown->machinesInsideList.push_back(machine);
        return machine;
    }
    // A free hire of that kind outside the workshops.
    std::shared_ptr<ManState> Staff(ManType type) {
        auto man = SceneObjectState::Create<ManState>(ManDescription::GetManItemId(type, 0), type, 0,
                                                      ManDescription::NameByLvl(0));
        gameData->workersOutsideList.push_back(man);
        return man;
    }
    static void Unlock(const OrderDescription& product) { ResearchDataManager::UnlockProduct(product.ItemId()); }

    std::shared_ptr<GameDataManager> gameData = GameDataManager::Create();
    std::shared_ptr<MachineDescription> model;
    std::shared_ptr<WorkshopState> shown = WorkshopState::Construct(1, WorkshopDescription::Type::DefaultWorkshop);
    WindowOrdersInfoController* orders = nullptr;
    ProductUnlockWindowController* unlock = nullptr;
    std::unique_ptr<engine::UiProbe> probe;

private:
    engine::HeadlessBackend* backend_ = nullptr;
    std::unique_ptr<engine::Application> app_;
    std::int32_t productCounter = 0;
};

}  // namespace windows::testing
