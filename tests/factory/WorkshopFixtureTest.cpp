// The workshop fixture: a new game's first workshop filled with machines bought and placed through the game's own
// operations, as many as its floor holds, and staffed through its own hiring; written as a save, loaded back onto
// the scene and drawn. The save and a picture of it go to JOINERY_FIXTURE_DIR when it is set (the build names a
// folder of its own), else to a scratch folder. The main-screen benchmark plays this save.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/Singleton.h"
#include "core/assets/BundleAssetManager.h"
#include "core/save/GameDataManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectFind.h"
#include "engine/prefs/DataFolder.h"
#include "engine/scene/Camera2D.h"
#include "factory/MachineController.h"
#include "factory/MachineItemRepository.h"
#include "factory/MachineManager.h"
#include "factory/MachineRepositoryIniter.h"
#include "factory/MachineView.h"
#include "factory/Workshop.h"
#include "factory/WorkshopFloor.h"
#include "factory/WorkshopState.h"
#include "personnel/EmplRepositoryIniter.h"
#include "personnel/HRDataManager.h"
#include "personnel/HRManager.h"
#include "personnel/ManController.h"
#include "personnel/ManDescription.h"
#include "tests/factory/FactoryTest.h"
#include "tests/support/OffscreenPicture.h"

namespace factory::testing {
namespace {

using engine::Vector2;
using Type = MachineDescription::TypeOfMachine;

struct Placed {
    Type type;
    Vector2 tile;
};

// Dragged by hand into the front corner, clear of every margin.
const std::vector<Placed> Furnishing{{Type::LP1, {2, 15}}};

// Then bought in turn, each where the game itself puts a new machine, until none of them finds room: small models,
// so that the floor holds about thirty.
const std::vector<Type> Filling{Type::FS10, Type::SS12, Type::LS15, Type::TS11};

std::filesystem::path FixtureFolder() {
    if (const char* dir = std::getenv("JOINERY_FIXTURE_DIR"); dir && *dir) return dir;
    return std::filesystem::temp_directory_path() / "joinery_workshop_fixture";
}

class WorkshopFixtureTest : public FactoryTest {
protected:
    WorkshopFixtureTest() {
        engine::GameObject& services = engine::GameObject::Create("Services");
        services.AddComponent<BundleAssetManager>();
        services.AddComponent<EmplRepositoryIniter>().InitRepositories();
        services.AddComponent<MachineRepositoryIniter>().InitRepositories();
        engine::GameObject::Create("UI").AddComponent<GameManager>();
        WorkshopFloor::Build(Workshop::LenXWorkshopDefault, Workshop::LenYWorkshopDefault);
        Overview();
    }

    // The whole floor in view; a purchase glides the camera onto the machine bought.
    void Overview() {
        camera.StopGlide();
        const engine::Vector3 centre = WorkshopFloor::CornerPos(12.5f, 10.0f);
        camera.SetPosition({centre.x, centre.y + 0.2f});
        camera.SetOrthographicSize(4.3f);
    }

    // Workshop 1 of a new game, shown.
    WorkshopState& ShowFirstWorkshop() {
        gameData->InitDefault();
        // A factory past its first-run tutorial: its locks are off.
        gameData->isEducationActive = false;
        gameData->isOrderPorfitLocked = false;
        gameData->isProductStoreLocked = false;
        const std::shared_ptr<WorkshopState> workshop = gameData->workshopList.front();
        GameManager::Instance()->LoadWorkshop(workshop->WorkshopId());
        return *workshop;
    }

    // Bought, dragged to its tile and confirmed, as the player does it.
    static void BuyAndPlace(const Placed& placed) {
        ASSERT_TRUE(MachineManager::BuyMachine(MachineItemRepository::FindMachine(placed.type), Currency::RUB));
        MachineController* view = nullptr;
        for (MachineController* candidate : engine::FindObjectsOfType<MachineController>())
            if (candidate->mode == MachineController::Mode::Move) view = candidate;
        ASSERT_NE(view, nullptr);
        view->SetPositionIso(placed.tile);
        ASSERT_TRUE(view->CheckFreePlace()) << MachineDescription::TypeName(placed.type);
        MachineManager::SaveBoughtMachinePos(*view, Currency::RUB);
        EXPECT_EQ(view->mode, MachineController::Mode::None);
    }

    // The hand-placed machines, then the filling at the places the game finds for it: every machine placed, in
    // order.
    static std::vector<Placed> Furnish() {
        std::vector<Placed> placed;
        for (const Placed& machine : Furnishing) {
            BuyAndPlace(machine);
            placed.push_back(machine);
        }
        for (bool room = true; room;) {
            room = false;
            for (const Type type : Filling) {
                const MachineManager::FindPosRet found =
                    MachineManager::FindPosNewMachine(*MachineItemRepository::FindMachine(type));
                if (!found.isPosFound) continue;
                BuyAndPlace({type, found.pos});
                // A refused purchase would leave the room there for ever.
                if (::testing::Test::HasFatalFailure()) return placed;
                placed.push_back({type, found.pos});
                room = true;
            }
        }
        return placed;
    }

    // Hired as the player hires: a worker of the machine's level for each machine that is not a robot, then
    // engineers for the machines still without one; each goes to the first free machines he qualifies for. Each
    // hire finds the candidate a player would have waited for.
    static void HireStaff(WorkshopState& workshop) {
        const auto hire = [](ManType type, std::int32_t level) {
            const auto kind = ManDescription::Find(type, level, true);
            HRDataManager::Instance()->AddAvailableQty(*kind, 1, false);
            return HRManager::RecruitMan(*kind, false, true) != nullptr;
        };
        for (const auto& machine : workshop.machinesInsideList) {
            const auto model = machine->MachineDescription();
            if (machine->workerId.empty() && !(model && model->isRobot)) {
                ASSERT_TRUE(hire(ManType::Worker, machine->workersLvl));
            }
        }
        for (const auto& machine : workshop.machinesInsideList) {
            if (machine->engineerId.empty()) {
                ASSERT_TRUE(hire(ManType::Engineer, machine->workersLvl));
            }
        }
    }

    engine::Camera2D& camera = engine::GameObject::Create("Main Camera").AddComponent<engine::Camera2D>();
};

TEST_F(WorkshopFixtureTest, AFurnishedWorkshopIsSavedLoadedAndDrawn) {
    const std::filesystem::path folder = FixtureFolder();
    std::filesystem::remove_all(folder / "save");
    const engine::DataFolder::Binding data = engine::DataFolder::Use(folder);
    constexpr double Budget = 1'000'000'000.0;
    wallet.SetLvl(30);
    wallet.SetMoneyRUB(Budget);
    WorkshopState& workshop = ShowFirstWorkshop();
    const std::vector<Placed> furnishing = Furnish();
    Step();
    ASSERT_EQ(workshop.machinesInsideList.size(), furnishing.size());
    // The floor is full: about thirty machines, and not even the smallest model finds room.
    EXPECT_GE(furnishing.size(), 25u);
    for (const Type type : Filling)
        EXPECT_FALSE(MachineManager::FindPosNewMachine(*MachineItemRepository::FindMachine(type)).isPosFound);
    EXPECT_LT(wallet.MoneyRUB(), Budget);
    HireStaff(workshop);
    ASSERT_TRUE(gameData->workersOutsideList.empty());
    const std::size_t staff = workshop.workersInsideList.size();
    gameData->Save();

    // Loaded back into a fresh state and shown again: every machine stands on its tile with its view.
    engine::GameObject::Create("again");
    auto loaded = GameDataManager::Create();
    Singleton::Instance().gameDataManager = loaded;
    loaded->Load();
    EXPECT_FALSE(loaded->isEducationActive) << "the furnished factory is past its tutorial";
    ASSERT_EQ(loaded->workshopList.size(), 1u);
    const std::shared_ptr<WorkshopState> again = loaded->workshopList.front();
    ASSERT_EQ(again->machinesInsideList.size(), furnishing.size());
    for (std::size_t i = 0; i < furnishing.size(); ++i) {
        EXPECT_EQ(again->machinesInsideList[i]->typeOfMachine, furnishing[i].type);
        EXPECT_EQ(again->machinesInsideList[i]->curIsoPos, furnishing[i].tile);
    }
    // The staff stand at their machines.
    EXPECT_EQ(again->workersInsideList.size(), staff);
    for (const auto& machine : again->machinesInsideList) {
        EXPECT_NE(machine->engineerId, "");
        EXPECT_NE(machine->GetEmplState(ManType::Engineer), nullptr);
    }
    GameManager::Instance()->LoadWorkshop(again->WorkshopId());
    Step();
    Step();
    Overview();
    const std::vector<MachineView*> views = engine::FindObjectsOfType<MachineView>();
    EXPECT_EQ(views.size(), furnishing.size());
    for (const MachineView* view : views) EXPECT_NE(view->Body(), nullptr);
    // And every employee stands on the scene as a figure.
    EXPECT_EQ(engine::FindObjectsOfType<ManController>().size(), staff);

    // The picture, where the offscreen driver can draw it.
    joinery::testing::OffscreenPicture screen;
    if (!screen.Open({1920, 1080}, {0.16f, 0.18f, 0.22f, 1.0f}, "workshop"))
        GTEST_SKIP() << "no video driver to draw the workshop with";
    EXPECT_TRUE(screen.Save(folder / "workshop.png", 2));
}

}  // namespace
}  // namespace factory::testing
