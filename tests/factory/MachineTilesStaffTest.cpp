// A machine put down among the staff: a figure walking across its body finds another way, one whose next waypoint
// lies under it steps off first, and one standing on it is put on the tile above the anchor.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "engine/object/GameObject.h"
#include "factory/Workshop.h"
#include "factory/WorkshopState.h"
#include "personnel/ManController.h"
#include "tests/factory/MachineTest.h"

namespace factory::testing {
namespace {

using engine::Vector2;
using Route = std::vector<Vector2>;

class MachineTilesStaffTest : public MachineTest {
protected:
    MachineTilesStaffTest() {
        Singleton::Instance().workshop = std::make_shared<Workshop>("1", 25, 20);
        Singleton::Instance().workshopState = shown;
        gameData->workersOutsideList.clear();
    }

    // A figure of a new worker at the tile, found in the scene by his id as the game finds it.
    ManController& Figure(Vector2 at, std::vector<std::shared_ptr<ManState>>& list) {
        const auto man = Hire(ManType::Worker, 0);
        std::erase(gameData->workersOutsideList, man);
        list.push_back(man);
        auto& view = engine::GameObject::Create(man->sceneObjectId).AddComponent<ManController>();
        view.InitFromObjectState(man);
        view.SetPositionIso(at);
        return view;
    }
    // Walking the route, its first waypoint already behind.
    static void Walking(ManController& view, const Route& route) {
        view.SetPath(route, false);
        view.path.erase(view.path.begin());
        view.ManState()->inTransit = true;
    }
    // The machine's body is (3, 7), (4, 7) and (5, 7).
    void PutMachine() {
        const auto machine = NewMachine();
        machine->curIsoPos = {4.0f, 7.0f};
        machine->CalcMachineTiles();
    }
    static bool CrossesBody(const Route& route) {
        return std::ranges::any_of(route, [](Vector2 tile) { return tile.y == 7.0f && tile.x >= 3 && tile.x <= 5; });
    }

    std::shared_ptr<WorkshopState> shown = WorkshopState::Construct(1, WorkshopDescription::Type::DefaultWorkshop);
};

TEST_F(MachineTilesStaffTest, StaffInTheWayOfANewMachineGoRoundItOrStepOff) {
    auto& outsider = Figure({3, 5}, gameData->workersOutsideList);
    Walking(outsider, {{3, 5}, {3, 6}, {3, 7}, {3, 8}, {3, 9}});
    auto& onTheEdge = Figure({3, 6}, shown->workersInsideList);
    Walking(onTheEdge, {{3, 6}, {3, 7}, {3, 8}, {3, 9}});
    auto& standing = Figure({5, 7}, shown->workersInsideList);

    PutMachine();

    ASSERT_FALSE(outsider.path.empty());
    EXPECT_FALSE(CrossesBody(outsider.path));
    EXPECT_EQ(outsider.path.back(), (Vector2{3, 9}));
    EXPECT_EQ(onTheEdge.ManState()->curIsoPos, (Vector2{4, 6}));
    ASSERT_FALSE(onTheEdge.path.empty());
    EXPECT_FALSE(CrossesBody(onTheEdge.path));
    EXPECT_EQ(onTheEdge.path.back(), (Vector2{3, 9}));
    EXPECT_EQ(standing.ManState()->curIsoPos, (Vector2{4, 6}));
    EXPECT_EQ(standing.ManState()->targetIsoPos, (Vector2{4, 6}));
}

TEST_F(MachineTilesStaffTest, StaffAwayFromTheBodyKeepTheirWay) {
    auto& walker = Figure({8, 3}, shown->workersInsideList);
    const Route route{{8, 3}, {8, 4}, {8, 5}};
    Walking(walker, route);
    auto& standing = Figure({6, 7}, shown->workersInsideList);
    standing.ManState()->targetIsoPos = {6, 7};

    PutMachine();

    EXPECT_EQ(walker.ManState()->curIsoPos, (Vector2{8, 3}));
    ASSERT_FALSE(walker.path.empty());
    EXPECT_EQ(walker.path.back(), (Vector2{8, 5}));
    EXPECT_EQ(standing.ManState()->curIsoPos, (Vector2{6, 7}));
    EXPECT_EQ(standing.ManState()->targetIsoPos, (Vector2{6, 7}));
}

}  // namespace
}  // namespace factory::testing
