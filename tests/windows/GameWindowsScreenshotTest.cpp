// Pictures of the shop's machines and hires, the products window and the orders info window at each screen the
// windows are checked at, of both Store tabs and the machine list, of the staff list and a machine's staff selection,
// of the statistics' efficiency view and income graph, of the workshop list, its colour window and the factory status
// panel, of the day tasks, of the settings' profile and the promo-code window, of the rate-us window in its three
// views and the game-update window, of the social link's icon, of the leaderboard name editor, a list and the
// statistics tab, of the status titles, of the special offer with its tile, the bottom bar and the promotion window, of the
// paid-service panel, of the production speed-up's button and panel, of the advert search on the hire tiles and the
// staff panel, of the tutorial's arrow with its shadow over the products window and of its scene arrow over the
// first machine, and of the level-up window with its new entries and with a gold reward, over the furnished
// workshop's save when the build has written it (JOINERY_FIXTURE_DIR), else over the small state the fixture builds;
// they go beside it.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <array>
#include <map>
#include <optional>

#include "core/lang/LangManager.h"
#include "core/utils/CoreUtils.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "engine/app/SdlBackend.h"
#include "engine/form/FormCheck.h"
#include "engine/look/ProceduralSprites.h"
#include "engine/prefs/DataFolder.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/PngFile.h"
#include "factory/EnlargerDescription.h"
#include "online/OnlineWindows.h"
#include "core/settings/DeploymentSettings.h"
#include "windows/settings/SettingWindowController.h"
#include "windows/settings/SettingWindows.h"
#include "online/promo/PromocodeWindowController.h"
#include "online/rating/ContentDownloaderRating.h"
#include "online/rating/RatingNameEditWindow.h"
#include "online/news/NewsUpdateWindowController.h"
#include "online/review/FeedbackController.h"
#include "online/rating/RatingStatsManager.h"
#include "core/settings/SettingManager.h"
#include "engine/object/ObjectFind.h"
#include "factory/FactoryStatsManager.h"
#include "core/server/ServerTimeManager.h"
#include "core/settings/RemoteConfigManager.h"
#include "story/tasks/PlayerTaskManager.h"
#include "factory/MachineStoreCellState.h"
#include "factory/ProductStoreDataManager.h"
#include "personnel/HeadEmplDataManager.h"
#include "personnel/HeadEmplDescriptionRoles.h"
#include "personnel/HeadEmplState.h"
#include "economy/PayableServiceItemDescription.h"
#include "ui/EntityInfoWindowController.h"
#include "windows/MEMessageProductionSpeedUpController.h"
#include "windows/ProductionSpeedUpAdButton.h"
#include "windows/hud/ProductionSpeedUpUIButtonController.h"
#include "windows/HeadEmplInfoWindowController.h"
#include "windows/HeadEmplWindowController.h"
#include "windows/SelectEmpl4MachineWindowController.h"
#include "story/StoryStateEdu_Product.h"
#include "story/StoryStateEdu_Profit.h"
#include "story/StoryStateEdu_RunProduct.h"
#include "engine/scene/Camera2D.h"
#include "factory/MachineController.h"
#include "factory/WorkshopFloor.h"
#include "story/StoryStateTypes.h"
#include "tests/support/ScriptedAdvertProvider.h"
#include "tests/windows/GameWindowsFixture.h"
#include "economy/advert/AdvertManager.h"
#include "personnel/HRDataManager.h"
#include "windows/WSChangeColorWindowController.h"
#include "windows/reward/MEMessageEveryDayRewardController.h"
#include "windows/reward/RewardWindows.h"
#include "windows/reward/WelcomeBackWindowController.h"
#include "windows/stats/WindowContentStatGraph.h"
#include "windows/store/DonateWindowController.h"
#include "windows/store/StoreWindows.h"
#include "core/preload/PreloaderOverlays.h"
#include "economy/reward/EveryDayRewardState.h"
#include "windows/status/FactoryPanelWindowController.h"
#include "windows/status/PlayerStatusWindowController.h"
#include "economy/PlayerStatusManager.h"
#include "economy/offers/SpecOfferManager.h"
#include "windows/HudWindows.h"
#include "windows/NewLevelInfoController.h"
#include "factory/AllItemsRepository.h"
#include "windows/hud/BotButtonsController.h"
#include "windows/hud/SpecOfferScreenTileController.h"
#include "windows/store/SpecOfferWindowController.h"
#include "windows/store/StockWindowController.h"
#include "windows/store/StoreWindows.h"

namespace windows::testing {
namespace {

using Type = WindowDefaultController::DefaultWindowType;

// Draws the game's windows with a real SDL backend and saves them as PNG files in one folder,
// named by the environment or else a temporary one; an empty variable counts as unset. A test
// prepares the game state, opens the screen, shows a window and calls Picture, which lets the
// window settle before capturing a frame. State comes from the saved game where a test loads it,
// otherwise from what the fixture and the test build. The checks ask whether windows open and
// pictures are written; the images are not compared. Without a video driver the tests skip.
std::filesystem::path PictureFolder() {
    if (const char* dir = std::getenv("JOINERY_FIXTURE_DIR"); dir && *dir) return dir;
    return std::filesystem::temp_directory_path() / "joinery_game_windows";
}

// The base is built without its headless application, so its app_ and probe stay null. Tests here
// must step app and call the windows directly; the inherited Frames and Tap would go through those
// null pointers.
class GameWindowsScreenshotTest : public GameWindowsFixture {
protected:
    // The base constructor puts the machine repository and game data into the locator but not the
    // orders, which the product lookup in the first test needs.
    GameWindowsScreenshotTest() : GameWindowsFixture(false) {
        Singleton::Instance().orderItemRepository = std::make_shared<OrderItemRepository>();
    }

    // The fixture's saved game, when there is one to read.
    bool LoadFixtureSave() {
        // Checked before anything is replaced, so without a save the fixture's own game data stays
        // in place.
        if (!std::filesystem::exists(folder / "save")) return false;
        auto loaded = GameDataManager::Create();
        // The new manager is in the locator before Load runs, so code that looks up the game data
        // during loading finds this one and not the fixture's.
        Singleton::Instance().gameDataManager = loaded;
        loaded->Load();
        if (loaded->workshopList.empty()) return false;
        // From here gameData and wallet() mean the loaded game. The member shown still points at
        // the fixture's own workshop, so Machine() would add to that one and not to the loaded
        // workshop; the tests call it after a load has failed.
        gameData = loaded;
        Singleton::Instance().workshopState = loaded->workshopList.front();
        return true;
    }

    // An offscreen screen to draw on; false without a video driver.
    bool OpenScreen(engine::PixelSize screen = {1920, 1080}) {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
        engine::WindowSettings settings{.title = "windows", .size = screen, .offscreenAllowed = true};
        // The backend receives a pointer to sprites, so that member has to outlive the
        // application.
        engine::SdlBackend::Opened window = engine::SdlBackend::Open(settings, &sprites);
        if (!window.backend) return false;
        // The plain pointer is taken before ownership moves into the application. It is valid as
        // long as app is, and no longer after app.reset().
        backend = window.backend.get();
        app = std::make_unique<engine::Application>(std::move(window.backend));
        app->SetClearColor(theme.ColorOf("background"));
        return true;
    }

    // Twenty frames let a window finish appearing. The capture is then requested for the next
    // frame, that frame is drawn, and the image is taken; stepping before the request would leave
    // nothing to take. It returns false when there is no image or the file cannot be written.
    bool Picture(const std::string& name) {
        app->Step(20);
        backend->CaptureNextFrame();
        app->Step(1);
        const std::optional<engine::Image> frame = backend->TakeCapture();
        return frame && engine::PngFile::Save(*frame, folder / name);
    }

    std::filesystem::path folder = PictureFolder();
    // Initialised from folder, so it must stay declared after it. The binding lasts for the whole
    // test, which makes preferences and saves use the picture folder.
    engine::DataFolder::Binding data = engine::DataFolder::Use(folder);
    engine::ProceduralSprites sprites;
    engine::SdlBackend* backend = nullptr;
    // Declared last so that it is destroyed first, before sprites, which its backend points to,
    // and before the base's canvas.
    std::unique_ptr<engine::Application> app;
};

// Repeats four windows at each size of the form check's list. The windows belong to the fixture's
// canvas and are reused; the application with its screen is made anew for each size.
TEST_F(GameWindowsScreenshotTest, TheShopProductsAndOrdersInfoAreDrawn) {
    std::filesystem::create_directories(folder);
    if (!LoadFixtureSave()) {
        DebugQuor::Log("GameWindowsScreenshotTest | no fixture save: the built state is drawn");
        // Level and money are raised for the built state alone; a loaded save keeps its own.
        wallet().SetLvl(3);
        wallet().SetMoneyRUB(250000);
        for (int i = 0; i < 2; ++i) Machine();
    }
    const auto product = OrderItemRepository::Instance()->FindOrder(OrderItemRepository::Id2OrderId("1"), false);
    ASSERT_NE(product, nullptr);
    // A loaded save may have the product unlocked already, so the unlock is made just when it is
    // missing.
    if (!ResearchDataManager::IsProductUnlocked(product->ItemId())) Unlock(*product);

    for (const engine::PixelSize screen : engine::form::FormCheck::Screens) {
        // The suffix carries the size, so the pictures of one window do not overwrite each other:
        // 1920 by 1080 gives shop-1920x1080.png.
        const std::string size = fmt::format("-{0}x{1}.png", screen.width, screen.height);
        if (!OpenScreen(screen)) GTEST_SKIP() << "no video driver to draw the windows with";

        hub->ShowDefaultWindow(static_cast<int>(Type::Shop), 0);
        EXPECT_TRUE(Picture("shop" + size));
        // Closes the shop before the next picture; otherwise the hire tab would be opened on a
        // window that is already showing.
        UIManager::CloseAllWindows(false, Type::Shop, false);
        hub->ShowDefaultWindow(static_cast<int>(Type::Shop), 1);
        EXPECT_TRUE(Picture("hire" + size));
        UIManager::CloseAllWindows(false, Type::Shop, false);
        hub->ShowDefaultWindow(static_cast<int>(Type::OrderList), 0);
        EXPECT_TRUE(Picture("products" + size));
        UIManager::CloseAllWindows(false, Type::Shop, false);
        orders->ShowOrderInfoWindowAll(product, true);
        EXPECT_TRUE(orders->IsActive());
        EXPECT_TRUE(Picture("orders-info" + size));
        orders->CloseWindow();
        // Gives the orders window time to finish hiding while there is still an application to run
        // its frames. Without it the next size would begin with a half-closed window.
        app->Step(20);
        // The old screen goes before the next one is opened. The backend pointer is stale from
        // here until OpenScreen sets it again.
        app.reset();
    }
}

TEST_F(GameWindowsScreenshotTest, BothStoreTabsAndTheMachineListAreDrawn) {
    std::filesystem::create_directories(folder);
    if (!LoadFixtureSave()) {
        DebugQuor::Log("GameWindowsScreenshotTest | no fixture save: the built state is drawn");
        wallet().SetLvl(3);
        for (int i = 0; i < 3; ++i) Machine();
    }
    // A stored machine and a bought cell, so that the warehouse shows each kind of cell.
    auto stored = MachineState::ConstructFromMachineDescription(*model, false);
    gameData->machineStoreList.push_back(MachineStoreCellState::Construct(stored));
    gameData->machineStoreList.push_back(EnlargerDescriptionMachine::EmptyStoreCellState());
    // The managers are made where they are absent, so a loaded save keeps its stored products and
    // head employees.
    if (!gameData->productStoreDataManager) gameData->productStoreDataManager = ProductStoreDataManager::Create();
    if (!gameData->headEmplDataManager) gameData->headEmplDataManager = HeadEmplDataManager::Create();
    // Adds three fifths of the capacity, for example 60 for a store of 100, so the picture shows a
    // partly filled store. With a loaded save it comes on top of what is already there.
    gameData->productStoreDataManager->AddProduct(gameData->productStoreDataManager->StoreSize() * 0.6f);
    // Marked as already shown, so the one-time hint does not get into the store's picture.
    gameData->isPStoreCellSizeHintShown = true;

    if (!OpenScreen()) GTEST_SKIP() << "no video driver to draw the windows with";

    hub->ShowDefaultWindow(static_cast<int>(Type::Store), 0);
    EXPECT_TRUE(Picture("store-products.png"));
    // Switches the tab inside the open window, so the second picture also covers a tab change and
    // not just a fresh opening.
    hub->windowControllerStore->ActiveTab(1);
    EXPECT_TRUE(Picture("store-warehouse.png"));
    UIManager::CloseAllWindows(false, Type::Shop, false);
    UIManager::ShowMachineListWindow();
    EXPECT_TRUE(Picture("machine-list.png"));
}

TEST_F(GameWindowsScreenshotTest, TheStaffListAndTheSelectionWindowAreDrawn) {
    std::filesystem::create_directories(folder);
    if (!LoadFixtureSave()) {
        DebugQuor::Log("GameWindowsScreenshotTest | no fixture save: the built state is drawn");
        Machine();
        // Two workers make the list hold more than one of a kind, with an engineer and a repairer
        // beside them. They are placed outside the workshops and so are free to be chosen.
        for (const ManType type : {ManType::Worker, ManType::Worker, ManType::Engineer, ManType::Repairer}) Staff(type);
    }
    std::shared_ptr<MachineState> machine;
    // The loop does not stop at a match, so the last machine with a worker is used. The selection
    // window then has somebody already assigned to show.
    for (const auto& candidate : Singleton::Instance().workshopState->machinesInsideList)
        if (candidate && !candidate->workerId.empty()) machine = candidate;
    // The built state's machine serves when no machine has a worker.
    if (!machine) machine = Singleton::Instance().workshopState->machinesInsideList.front();
    ASSERT_NE(machine, nullptr);

    if (!OpenScreen()) GTEST_SKIP() << "no video driver to draw the windows with";
    UIManager::ShowEmplListWindow();
    EXPECT_TRUE(hub->windowControllerEmplList->IsActive());
    EXPECT_TRUE(Picture("staff-list.png"));
    UIManager::CloseAllWindows(false, Type::Shop, false);
    SelectEmpl4MachineWindowController* select = SelectEmpl4MachineWindowController::Instance();
    ASSERT_NE(select, nullptr);
    select->Show(machine, ManType::Worker);
    EXPECT_TRUE(select->IsActive());
    EXPECT_TRUE(Picture("staff-select.png"));
}

TEST_F(GameWindowsScreenshotTest, TheHeadEmployeeCardsAndTheInfoWindowOfAHiredAndANotHiredRoleAreDrawn) {
    std::filesystem::create_directories(folder);
    if (!LoadFixtureSave()) DebugQuor::Log("GameWindowsScreenshotTest | no fixture save: the built state is drawn");
    // The manager must exist before the state of a role is asked for on the next line, since the
    // result is dereferenced at once.
    if (!gameData->headEmplDataManager) gameData->headEmplDataManager = HeadEmplDataManager::Create();
    HeadEmplState& cfo = *HeadEmplState::GetState(HeadEmplDescription::HeadEmplType::CFO);
    // The CFO is made the hired role, at level 3. The HR role is not touched and serves as the
    // other case further down.
    cfo.isActive = true;
    cfo.currentLevel = 3;
    if (!OpenScreen()) GTEST_SKIP() << "no video driver to draw the windows with";
    HeadEmplWindowController::Show();
    EXPECT_TRUE(HeadEmplWindowController::Instance()->IsActive());
    EXPECT_TRUE(Picture("head-empl.png"));
    UIManager::CloseAllWindows(false, Type::Shop, false);
    HeadEmplInfoWindowController::Show(*HeadEmplDescription::CFO(), false);
    EXPECT_TRUE(HeadEmplInfoWindowController::Instance()->IsActive());
    EXPECT_TRUE(Picture("head-empl-info-hired.png"));
    UIManager::CloseAllWindows(false, Type::Shop, false);
    // The same window for a role that this test has not hired, so the two pictures differ in what
    // is offered.
    HeadEmplInfoWindowController::Show(*HeadEmplDescription::HR(), false);
    EXPECT_TRUE(Picture("head-empl-info-not-hired.png"));
}

TEST_F(GameWindowsScreenshotTest, ThePaidServicePanelsOfTheRepairersOverhaulTheFastRepairAndTheBuyAllAreDrawn) {
    std::filesystem::create_directories(folder);
    if (!LoadFixtureSave()) {
        DebugQuor::Log("GameWindowsScreenshotTest | no fixture save: the built state is drawn");
        Machine();
        Machine();
    }
    // Added with or without a save, because the overhaul panel is about the repairers and needs at
    // least one.
    Staff(ManType::Repairer);
    // A save may have the premium repair service running; it is switched off so that the paid
    // offers are shown.
    gameData->isPremiumRestoreServiceActive = false;
    // Read through the locator, so it is the loaded workshop when there is a save and the
    // fixture's shown one otherwise. It is a reference, and the changes below reach the real
    // machines.
    const auto& machines = Singleton::Instance().workshopState->machinesInsideList;
    ASSERT_FALSE(machines.empty());
    for (const auto& machine : machines) {
        // Wear equal to the whole lifetime goes with the fully worn status. Both are set because
        // the test skips the running time that would bring them about together.
        machine->degradation = static_cast<float>(machine->LifeTime());
        machine->status = MachineState::Status::FullDegradation;
    }
    if (!OpenScreen()) GTEST_SKIP() << "no video driver to draw the windows with";
    EntityInfoWindowController* info = EntityInfoWindowController::Build(theme, *canvas);
    PayableServiceItemDescription::OverhaulAllMachinesMEMessage();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->IsActive());
    EXPECT_TRUE(Picture("paid-service-overhaul-all.png"));
    UIManager::CloseAllWindows(false, Type::Shop, false);
    // The first machine changes from worn to broken, again in both its status and its flag, since
    // the fast repair is offered for a broken machine.
    machines.front()->status = MachineState::Status::Broke;
    machines.front()->SetBrokeValue(true);
    PayableServiceItemDescription::FastRepairMachineMEMessage(machines.front());
    EXPECT_TRUE(info->IsActive());
    EXPECT_TRUE(Picture("paid-service-fast-repair.png"));
    UIManager::CloseAllWindows(false, Type::Shop, false);
    // A product lacking machines and staff: the fee with the plan's extra prices.
    wallet().SetMoneyRUB(1000000.0);
    // Gold is given along with the roubles, so a price in either currency can be paid and the
    // panel is not drawn for a player short of money.
    wallet().SetMoneyGold(1000.0);
    // The product asks for four machines, a worker and an engineer. The built workshop has two
    // machines, so part of the plan has to be bought.
    PayableServiceItemDescription::ShowMessage(
        PayableServiceItemDescription::BuyAll4OrderService(NewProduct(4, true), true));
    EXPECT_TRUE(info->IsActive());
    EXPECT_TRUE(Picture("paid-service-buy-all.png"));
}

TEST_F(GameWindowsScreenshotTest, TheSpeedUpButtonAndItsPanelWithoutAdvertsAndWithAnAdvertReadyAreDrawn) {
    std::filesystem::create_directories(folder);
    // Set before the first Process, so that the button has a running speed-up to show.
    gameData->productionSpeedUpTime = 5400.0f;
    HudWindows::Register();
    HudWindows::Build(theme, *canvas, *hub);
    if (!OpenScreen()) GTEST_SKIP() << "no video driver to draw the windows with";
    // Called directly to bring the button up to date with the time set above before its picture is
    // taken.
    ProductionSpeedUpUIButtonController::Instance()->Process();
    EXPECT_TRUE(Picture("speed-up-button.png"));
    EntityInfoWindowController* info = EntityInfoWindowController::Build(theme, *canvas);
    ASSERT_NE(info, nullptr);
    // No advert provider is bound yet, which gives the first of the panel's two looks.
    info->ShowMessageProductionSpeedUp();
    EXPECT_TRUE(info->IsActive());
    EXPECT_TRUE(Picture("speed-up-no-adverts.png"));
    UIManager::CloseAllWindows(false, Type::Shop, false);

    joinery::testing::ScriptedAdvertProvider adverts;
    // Bound after the first picture on purpose. The scripted provider is declared before the
    // binding, so at the end of the test the binding is released first.
    const AdvertProvider::Binding binding = AdvertProvider::Use(adverts.provider);
    // Init has to follow the binding, so that the manager starts with the scripted provider.
    AdvertManager::Instance().Init();
    // The panel is shown again after Init, because the one drawn before was opened without any
    // advert service.
    info->ShowMessageProductionSpeedUp();
    // The screen's frames are quick: the button asks at once instead of after its interval.
    auto* panel = dynamic_cast<MEMessageProductionSpeedUpController*>(info->GetCurrentContentController());
    ASSERT_NE(panel, nullptr);
    panel->productionSpeedUpAdButton->buttonStatusUpdateCounter = ProductionSpeedUpAdButton::BUTTON_STATUS_UPDATE_INTERVAL;
    EXPECT_TRUE(Picture("speed-up.png"));
}

TEST_F(GameWindowsScreenshotTest, TheStatisticsEfficiencyViewAndIncomeGraphAreDrawn) {
    std::filesystem::create_directories(folder);
    if (!LoadFixtureSave()) {
        DebugQuor::Log("GameWindowsScreenshotTest | no fixture save: the built state is drawn");
        wallet().SetLvl(3);
        for (int i = 0; i < 3; ++i) Machine();
    }
    if (!gameData->factoryStatsManager) gameData->factoryStatsManager = FactoryStatsManager::Create();
    if (!gameData->headEmplDataManager) gameData->headEmplDataManager = HeadEmplDataManager::Create();
    // A month of days played, so the lines have somewhere to go.
    FactoryStatsManager& stats = *gameData->factoryStatsManager;
    for (int day = 0; day < FactoryStatsManager::LOG_LEN; ++day) {
        // The remainder runs through 0 to 10 in a scattered order, so the line goes up and down
        // between 40000 and 55000: day 0 gives 40000, day 1 gives 50500 and day 2 gives 44500.
        stats.profitRubList[day] = 40000.0 + 1500.0 * ((day * 7) % 11);
        // Another step and divisor keep this line from copying the first. It lies between 15000
        // and 25800, with 19500 on day 1 and 24000 on day 2, so the two lines do not cross.
        stats.spendRubList[day] = 15000.0 + 900.0 * ((day * 5) % 13);
    }
    if (!OpenScreen()) GTEST_SKIP() << "no video driver to draw the windows with";

    hub->ShowDefaultWindow(static_cast<int>(Type::PlayersTarget));
    EXPECT_TRUE(Picture("statistics-efficiency.png"));
    // Looked up after the window has been shown and drawn, then asserted, because the graph type
    // is chosen on the page itself.
    auto* page = SceneService<WindowContentStatGraph>::Find();
    ASSERT_NE(page, nullptr);
    page->SelectGraphType(WindowContentStatGraph::StatGraphType::IncomeAndCostsRub);
    EXPECT_TRUE(Picture("statistics-income-rub.png"));
}

TEST_F(GameWindowsScreenshotTest, TheWorkshopListWithABuiltAndABuildingWorkshopIsDrawn) {
    std::filesystem::create_directories(folder);
    if (!LoadFixtureSave()) {
        DebugQuor::Log("GameWindowsScreenshotTest | no fixture save: the built state is drawn");
        for (int i = 0; i < 3; ++i) Machine();
    }
    // The number comes from the game data, so the new workshop does not clash with those of a
    // loaded save.
    auto building =
        WorkshopState::Construct(gameData->GetNextWorkshopNum(), WorkshopDescription::Type::DefaultWorkshop);
    // A third of the building time has passed, for example 1200 of 3600, so the progress is
    // neither empty nor full.
    building->SetProcessedTime(building->TotalTime() / 3.0);
    // Added at the end, so front() below is still the first workshop of the game and not the one
    // being built.
    gameData->workshopList.push_back(building);
    if (!OpenScreen()) GTEST_SKIP() << "no video driver to draw the windows with";

    hub->ShowDefaultWindow(static_cast<int>(Type::WorkshopGoToList));
    EXPECT_TRUE(Picture("workshop-list.png"));
    if (auto* colors = WSChangeColorWindowController::Instance()) colors->Show(gameData->workshopList.front());
    EXPECT_TRUE(Picture("workshop-colour.png"));
}

TEST_F(GameWindowsScreenshotTest, TheFactoryStatusPanelIsDrawn) {
    std::filesystem::create_directories(folder);
    if (!LoadFixtureSave()) DebugQuor::Log("GameWindowsScreenshotTest | no fixture save: the built state is drawn");
    // With the leaderboards: the flag beside the name and the buttons to the editor and to the leaderboards.
    UseLeaderboards();
    SettingManager::SetRatingName("Joinery Works");
    SettingManager::SetRatingCountry(108);
    // Three cases side by side: a place with a positive change, one with a negative change, and
    // one whose change the test leaves as it is. The panel can then be seen showing each of them.
    gameData->efficiencyRatingValue = 120;
    gameData->efficiencyRatingDiff = 20;
    gameData->profitGoldRatingValue = 48;
    gameData->profitGoldRatingDiff = -6;
    gameData->profitRubRatingValue = 310;
    if (!OpenScreen()) GTEST_SKIP() << "no video driver to draw the windows with";
    // The panel belongs to the main screen and is opened through its instance, after the rating
    // values are in place, so its first drawing has them.
    FactoryPanelWindowController* panel = FactoryPanelWindowController::Instance();
    ASSERT_TRUE(panel);
    panel->Show();
    EXPECT_TRUE(Picture("factory-status.png"));
}

TEST_F(GameWindowsScreenshotTest, TheDayTasksUnderTheirTotalAreDrawn) {
    std::filesystem::create_directories(folder);
    // The result is not needed: the test raises the level itself and makes the tasks below, so it
    // works on either state.
    LoadFixtureSave();
    // No server address: the device clock stands in for the server time, so the day is made.
    engine::GameObject::Create("config").AddComponent<RemoteConfigManager>();
    engine::GameObject::Create("serverTime").AddComponent<ServerTimeManager>().RunServerTimeRequestMain();
    // Raises the level to the one where tasks begin; a save already past it keeps its own level.
    gameData->playerState->SetLvl(std::max(gameData->playerState->Lvl(), PlayerTaskManager::START_LVL));
    PlayerTaskManager& tasks = *gameData->playerTaskManager;
    // Comes after the time request and the level, both of which the day's tasks depend on.
    tasks.GenerateTasks();
    ASSERT_FALSE(tasks.TasksOfTab(PlayerTaskState::TaskType::Day).empty());
    // One reward waiting, one collected.
    const auto day = tasks.TasksOfTab(PlayerTaskState::TaskType::Day);
    // Adding the whole required quantity completes the task whatever had been done before, and
    // without Reward it stays waiting to be collected.
    day.front()->AddDoneQty(day.front()->RequiredQty());
    // With a single task, front and back would be the same one, and collecting it would leave no
    // reward waiting.
    if (day.size() > 1) {
        day.back()->AddDoneQty(day.back()->RequiredQty());
        day.back()->Reward();
    }
    if (!OpenScreen()) GTEST_SKIP() << "no video driver to draw the windows with";

    hub->ShowDefaultWindow(static_cast<int>(Type::PlayerTask));
    EXPECT_TRUE(Picture("player-tasks-day.png"));
}

TEST_F(GameWindowsScreenshotTest, TheProfileWithItsPromoCodeButtonAndThePromoCodeWindowAreDrawn) {
    std::filesystem::create_directories(folder);
    DeploymentSettings deployment;
    deployment.serverNameURL = "https://game.test/";
    // Installed before the windows are registered and built, so that they are built for a
    // deployment with a server.
    DeploymentSettings::Install(deployment);
    SettingWindows::Register();
    SettingWindows::Build(theme, *canvas);
    OnlineWindows::Register();
    OnlineWindows::Build(theme, *canvas);
    if (!OpenScreen()) GTEST_SKIP() << "no video driver to draw the windows with";
    SettingWindowController& settings = *SettingWindowController::Instance();
    settings.Show();
    settings.ClickTabButtonProfile();
    EXPECT_TRUE(Picture("settings-profile.png"));
    settings.CloseWindow();
    PromocodeWindowController* promo = PromocodeWindowController::Instance();
    ASSERT_TRUE(promo);
    promo->Show();
    // Typed once the window is laid out, as a player types.
    app->Step(20);
    promo->pcField->SetText("GIFT500000");
    EXPECT_TRUE(Picture("promocode.png"));
    // Offline, the activation leaves its status line under the field.
    engine::Preferences::SetInt(Zorv::Core::CoreUtils::HAS_INTERNET_PREFS_NAME, 0);
    // Calls the button's handler directly, since this suite has no probe to tap with.
    promo->ActivatePCOnClick();
    EXPECT_TRUE(Picture("promocode-offline.png"));
}

TEST_F(GameWindowsScreenshotTest, TheRateUsWindowInItsThreeViewsTheUpdateWindowAndTheSocialLinkAreDrawn) {
    std::filesystem::create_directories(folder);
    DeploymentSettings deployment;
    // The address has to be installed before the windows are built, for the profile to have its
    // social link in the picture.
    deployment.socialPageUrl = "https://social.test/joinery";
    DeploymentSettings::Install(deployment);
    SettingWindows::Register();
    SettingWindows::Build(theme, *canvas);
    OnlineWindows::Register();
    OnlineWindows::Build(theme, *canvas);
    if (!OpenScreen()) GTEST_SKIP() << "no video driver to draw the windows with";
    SettingWindowController& settings = *SettingWindowController::Instance();
    settings.Show();
    settings.ClickTabButtonProfile();
    EXPECT_TRUE(Picture("settings-profile-social.png"));
    settings.CloseWindow();
    FeedbackController& feedback = *FeedbackController::Instance();
    feedback.ShowWindow(0);
    app->Step(20);
    // Four stars lead to the friendly view after OK, two stars further down to the low one. The
    // first picture is taken between the press and OK, while the stars are still on view.
    feedback.PressStar(4);
    EXPECT_TRUE(Picture("rate-us-stars.png"));
    feedback.OkButtonOnClick();
    EXPECT_TRUE(Picture("rate-us-good.png"));
    // Closes without the hiding frames, so the window can be shown again on the next line from its
    // first view.
    feedback.InstantCloseWindow();
    feedback.ShowWindow(0);
    feedback.PressStar(2);
    feedback.OkButtonOnClick();
    EXPECT_TRUE(Picture("rate-us-low.png"));
    feedback.InstantCloseWindow();
    // The message and the reward are the window's own constants, so the picture follows any change
    // made to them.
    NewsUpdateWindowController::Instance()->Show(LangManager::Translate(NewsUpdateWindowController::MESSAGE_LABEL_115),
                                                 Currency::Gold, NewsUpdateWindowController::REWARD_115);
    EXPECT_TRUE(Picture("news-update.png"));
}

TEST_F(GameWindowsScreenshotTest, TheLeaderboardNameEditorAndItsCountryListAreDrawn) {
    std::filesystem::create_directories(folder);
    UseLeaderboards();
    if (!OpenScreen()) GTEST_SKIP() << "no video driver to draw the windows with";
    RatingNameEditWindow* editor = RatingNameEditWindow::Instance();
    ASSERT_TRUE(editor);
    editor->Show(false);
    // The editor is laid out before it is filled in, as with the promo-code field.
    app->Step(20);
    editor->playerNameField->SetText("Joinery Works");
    // 108 is a country's number, not its place in the list, so it is converted to the dropdown's
    // own index first.
    editor->countryDropdown->SetValue(editor->Country2DropdownValue(108));
    editor->ShowMessage(LangManager::Translate("LBLX0158"), RatingNameEditWindow::MessageType::Error);
    EXPECT_TRUE(Picture("rating-name-editor.png"));
    // Opens the list over the filled editor, so the second picture shows the chosen country among
    // its neighbours.
    editor->countryDropdown->Show();
    EXPECT_TRUE(Picture("rating-name-editor-countries.png"));
}

TEST_F(GameWindowsScreenshotTest, ALeaderboardListWithTheOwnLineAndTheStatisticsTabAreDrawn) {
    std::filesystem::create_directories(folder);
    UseLeaderboards();
    // The name and country set here appear again in the last row of the response below, which is
    // how that row comes to be the player's own.
    SettingManager::SetRatingName("Joinery Works");
    SettingManager::SetRatingCountry(108);
    gameData->ratingStatsManager = RatingStatsManager::Create();
    // Three updates give the statistics a history to draw. Across them the first value goes from
    // 120 to 118 to 90, the second rises from 48 to 55, and the third goes down and comes partly
    // back: 310, 290, 300.
    for (const auto& [ag, au, effective, common] :
         {std::array{120, 48, 310, 200}, std::array{118, 50, 290, 180}, std::array{90, 55, 300, 150}})
        gameData->ratingStatsManager->UpdateRatingPos(ag, au, effective, common);
    if (!OpenScreen()) GTEST_SKIP() << "no video driver to draw the windows with";
    hub->ShowDefaultWindow(static_cast<int>(Type::Ratings), 1);
    // A few frames let the opened tab start its downloader before it is looked up.
    app->Step(5);
    const auto downloaders = engine::FindObjectsOfType<ContentDownloaderRating>();
    // With more than one downloader, front() might feed the answer to a list that is not on
    // screen.
    ASSERT_EQ(downloaders.size(), 1u);
    // Cleared before the answer is handed in, so that a request of the downloader's own does not
    // replace it.
    downloaders.front()->needRunRequest = false;
    // The answer is given as text, in rows parted by a bar and fields parted by an ampersand. The
    // first five rows are the top places; the last, at place 1204, carries the player's own name
    // and country and shows how a line far below the others is drawn.
    downloaders.front()->ProcessResponse(
        "1@1&27&Barnwood Furniture Co&34&1284330|2&108&Oak and Ash&29&1012877|3&1&Cid&27&998004|"
        "4&65&Sawdust Brothers&25&610420|5&41&Nordic Pine&24&500000|1204&108&Joinery Works&12&50211");
    EXPECT_TRUE(Picture("rating-list.png"));
    hub->windowControllerRating->ActiveTab(0);
    EXPECT_TRUE(Picture("rating-stats.png"));
}

TEST_F(GameWindowsScreenshotTest, TheStatusTitlesTheSpecialOfferAndThePromotionAreDrawn) {
    std::filesystem::create_directories(folder);
    LoadFixtureSave();
    HudWindows::Register();
    StoreWindows::Register();
    HudWindows::Build(theme, *canvas, *hub);
    StoreWindows::Build(theme, *canvas);
    // At least level 22, while a save beyond that keeps its level. The status manager is reset
    // afterwards, so it works from the level set here.
    gameData->playerState->SetLvl(std::max(gameData->playerState->Lvl(), 22));
    PlayerStatusManager::Instance().Reset();
    if (!gameData->specOfferManager) gameData->specOfferManager = SpecOfferManager::Create();
    // The stage is set directly, so the test need not wait for an offer to begin. The assertion
    // below makes sure there is an offer to hand to its window later.
    gameData->specOfferManager->SetStage(SpecOfferManager::SpecOfferStage::Active);
    ASSERT_NE(gameData->specOfferManager->CurOfferState(), nullptr);
    if (!OpenScreen()) GTEST_SKIP() << "no video driver to draw the windows with";

    PlayerStatusWindowController::ShowPlayerStatusWindow();
    EXPECT_TRUE(Picture("player-status.png"));
    UIManager::CloseAllWindows(false, Type::Shop, false);
    // With the windows closed the main screen is left, and the offer's tile is seen on it.
    EXPECT_TRUE(Picture("spec-offer-tile.png"));
    // The bottom bar up under the tile, and clear of it: a broken machine and two worn ones in another workshop.
    auto other = std::make_shared<WorkshopState>();
    // The machines go into a workshop other than the current one, so the bar has to report trouble
    // the player cannot see on screen.
    for (int n = 0; n < 3; ++n) other->machinesInsideList.push_back(std::make_shared<MachineState>());
    other->machinesInsideList[0]->isBroken = true;
    other->machinesInsideList[1]->status = MachineStatus::FullDegradation;
    other->machinesInsideList[2]->status = MachineStatus::FullDegradation;
    gameData->workshopList.push_back(other);
    BotButtonsController& bar = *BotButtonsController::Instance();
    bar.SetInfoHintIsLoced(true);
    // Longer than the usual wait: the positions are measured next, and a bar still moving would
    // give a rectangle that is not its final one.
    app->Step(60);
    const engine::Rect barRect = engine::RectTransform::Of(bar.GetGameObject())->ScreenRect();
    const engine::Rect tileRect =
        engine::RectTransform::Of(SpecOfferScreenTileController::Instance()->GetGameObject())->ScreenRect();
    EXPECT_TRUE(bar.CurrentActiveStatus());
    // An intersection without height means that the tile and the bar share no area; edges that
    // just touch still pass.
    EXPECT_EQ(barRect.Intersect(tileRect).height, 0.0f);
    EXPECT_TRUE(Picture("bottom-bar.png"));
    // Takes the extra workshop away again, so its bare machines do not influence the windows drawn
    // after it.
    gameData->workshopList.pop_back();
    SpecOfferWindowController::Instance()->Show(gameData->specOfferManager->CurOfferState());
    EXPECT_TRUE(Picture("spec-offer.png"));
    UIManager::CloseAllWindows(false, Type::Shop, false);
    // The remote switch keeps the window open; the desktop's store is not initialised, so the buy waits.
    engine::GameObject::Create("config").AddComponent<RemoteConfigManager>().SetStockEnabled(true);
    StockWindowController::Instance()->ShowWindow(0);
    EXPECT_TRUE(Picture("promotion.png"));
}

TEST_F(GameWindowsScreenshotTest, TheDailyRewardTheWelcomeBackBonusAndTheStoresAdvertsAreDrawn) {
    std::filesystem::create_directories(folder);
    LoadFixtureSave();
    RewardWindows::Register(theme);
    PreloaderOverlays::Register();
    StoreWindows::Register();
    RewardWindows::Build(theme, *canvas);
    StoreWindows::Build(theme, *canvas);
    EveryDayRewardState& reward = *gameData->everyDayRewardState;
    // The reward level and the gold are fixed here, so the picture does not depend on how far a
    // loaded save has got.
    reward.rewardLvlInt = 8;
    reward.SetCurrentGoldReward(20);
    if (!OpenScreen()) GTEST_SKIP() << "no video driver to draw the windows with";

    MEMessageEveryDayRewardController::Instance()->Show();
    EXPECT_TRUE(Picture("daily-reward.png"));
    MEMessageEveryDayRewardController::Instance()->CloseWindow();
    WelcomeBackWindowController::Instance()->Open(Currency::Gold, 5);
    EXPECT_TRUE(Picture("welcome-back.png"));
    // The bonus window is left through its continue button's handler, as a player would leave it,
    // before the store opens.
    WelcomeBackWindowController::Instance()->ButtonContinueClick();
    DonateWindowController::ShowDonateWindow();
    EXPECT_TRUE(Picture("store-adverts.png"));
}

TEST_F(GameWindowsScreenshotTest, TheAdvertSearchOnTheHireTilesAndTheStaffPanelIsDrawn) {
    std::filesystem::create_directories(folder);
    LoadFixtureSave();
    joinery::testing::ScriptedAdvertProvider adverts;
    const AdvertProvider::Binding binding = AdvertProvider::Use(adverts.provider);
    // As the binding is already in place, the manager starts with a service and the search buttons
    // can offer an advert.
    AdvertManager::Instance().Init();
    EntityInfoWindowController* info = EntityInfoWindowController::Build(theme, *canvas);
    ASSERT_NE(info, nullptr);
    for (const ManType type : {ManType::Worker, ManType::Engineer, ManType::Repairer}) {
        const auto man = ManDescription::Find(type, 0, true);
        // Taking away exactly what is available empties the pool: with 3 on hand, minus 3 is
        // added. The search started next then gives the tile something to shorten.
        gameData->hrDataManager->AddAvailableQty(*man, -man->AvailableQty(), false);
        gameData->hrDataManager->StartSearching(*man, true, 0);
    }
    if (!OpenScreen()) GTEST_SKIP() << "no video driver to draw the windows with";

    hub->ShowDefaultWindow(static_cast<int>(Type::Shop), 1);
    EXPECT_TRUE(Picture("hire-advert-search.png"));
    UIManager::CloseAllWindows(false, Type::Shop, false);
    // Opens the staff panel for the worker, whose search is running like the others.
    ManDescription::Find(ManType::Worker, 0, true)->ShowMainEngineerMessage(true, true);
    EXPECT_TRUE(Picture("staff-panel-advert-search.png"));
}

TEST_F(GameWindowsScreenshotTest, TheTutorialsArrowAndShadowOverTheProductsWindowAreDrawn) {
    std::filesystem::create_directories(folder);
    // Holds the game's lesson types in use until the test ends; they must be there before the
    // lesson is looked up or created below.
    const StoryStateTypes::Binding lessons = StoryStateTypes::Use(StoryStateTypes::Game());
    // The fixture leaves the tutorial finished, so it has to be switched on again for a lesson to
    // show itself.
    gameData->isEducationActive = true;
    StoryState* lesson = StoryState::FindOrCreate(StoryStateType::Of<StoryStateEdu_Product2>());
    ASSERT_NE(lesson, nullptr);
    // The lesson is made active directly, without playing through those that come before it.
    lesson->status = StoryState::WFStatus::Active;
    if (!OpenScreen()) GTEST_SKIP() << "no video driver to draw the windows with";

    lesson->InitView();
    EXPECT_TRUE(Picture("tutorial-products-button.png"));
    hub->ShowDefaultWindow(static_cast<int>(Type::OrderList), 0);
    // InitView runs a second time because the target has changed: the first call points at the
    // button that opens the products, this one at the window now open.
    lesson->InitView();
    EXPECT_TRUE(Picture("tutorial-products.png"));
}

// The first run's scene arrow with its shadow over the first machine, where the lesson points a player to take the
// first order.
TEST_F(GameWindowsScreenshotTest, TheTutorialsSceneArrowOverTheFirstMachineIsDrawn) {
    std::filesystem::create_directories(folder);
    const StoryStateTypes::Binding lessons = StoryStateTypes::Use(StoryStateTypes::Game());
    gameData->isEducationActive = true;
    gameData->curWorkshopId = shown->WorkshopId();
    WorkshopFloor::Build(Workshop::LenXWorkshopDefault, Workshop::LenYWorkshopDefault);
    const std::shared_ptr<MachineState> machine = Machine();
    // The place is set before the machine is spawned and its tiles are worked out, as both follow
    // from it.
    machine->curIsoPos = {8.0f, 8.0f};
    MachineController* view = Singleton::Instance().workshop->SpawnMachine(model, machine);
    ASSERT_NE(view, nullptr);
    machine->CalcMachineTiles();
    auto& camera = engine::GameObject::Create("Main Camera").AddComponent<engine::Camera2D>();
    // The camera is centred on the point the machine's own view gives for focusing, less its
    // depth, so the machine stays in the picture wherever it is placed.
    const engine::Vector3 focus = view->FocusCameraPos();
    camera.SetPosition({focus.x, focus.y});
    camera.SetOrthographicSize(2.5f);
    StoryState* lesson = StoryState::FindOrCreate(StoryStateType::Of<StoryStateEdu_RunProduct1>());
    ASSERT_NE(lesson, nullptr);
    lesson->status = StoryState::WFStatus::Active;
    if (!OpenScreen()) GTEST_SKIP() << "no video driver to draw the windows with";

    // Called after the screen is open and the camera stands, because the arrow belongs to the
    // scene and has to be placed over the machine as it is seen. A null result would mean that no
    // arrow was made.
    ASSERT_NE(StoryStateEdu_Profit::ActivateSceneViewForFirstMachine(*lesson, true), nullptr);
    EXPECT_TRUE(Picture("tutorial-first-machine.png"));
}

TEST_F(GameWindowsScreenshotTest, TheLevelUpWindowWithTheMostNewEntriesAndWithGoldIsDrawn) {
    std::filesystem::create_directories(folder);
    HudWindows::Register();
    HudWindows::Build(theme, *canvas, *hub);
    // Counts the entries by level. Level 1 is left out because a level-up starts from the level
    // below, and there is none to start from.
    std::map<std::int32_t, int> entries;
    for (const auto& item : AllItemsRepository::Instance().itemList)
        if (item && item->ShowInLvlInfoWindow() && item->playerLvl >= 2) ++entries[item->playerLvl];
    ASSERT_FALSE(entries.empty());
    // The map is ordered by level and the first maximum is taken, so the lowest level wins a tie:
    // with 4 entries at level 3 and 4 at level 6, it is 3.
    const std::int32_t busiest = std::ranges::max_element(entries, {}, [](const auto& e) { return e.second; })->first;
    if (!OpenScreen()) GTEST_SKIP() << "no video driver to draw the windows with";
    for (const std::int32_t lvl : {busiest, 5}) {
        // The window from the first pass is still open on the second and is closed first, so the
        // new level gets a fresh one.
        if (NewLevelInfoController::IsActivated()) NewLevelInfoController::Instance()->CloseWindow();
        // Starts one level below and adds exactly the experience still needed, so the level is
        // reached through the ordinary level-up. For level 5 the player is set to 4 and then given
        // what 4 requires.
        gameData->playerState->SetLvl(lvl - 1);
        gameData->playerState->AddExp(gameData->playerState->GetExp4LvlUp());
        NewLevelInfoController::ShowLevelInfoWindow();
        EXPECT_TRUE(Picture(fmt::format("level-up-{0}.png", lvl)));
    }
}

}  // namespace
}  // namespace windows::testing
