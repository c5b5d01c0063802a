// Staff figures walking tile paths frame by frame: the one-frame wait for a route, the axis order, the switch to a
// new route at the next waypoint, the repair of a blocked path, arriving and working, and the lost repairer.
#include "personnel/ManController.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "engine/object/GameObject.h"
#include "factory/Workshop.h"
#include "factory/WorkshopState.h"
#include "factory/WorkshopTileState.h"
#include "personnel/RepairerController.h"
#include "tests/personnel/PersonnelTest.h"

namespace personnel::testing {
namespace {

using Action = ManController::ActionState;
using engine::Vector2;

class ManControllerTest : public PersonnelTest {
protected:
    ManControllerTest() { Singleton::Instance().workshop = std::make_shared<Workshop>("test", 25, 20); }

    template <class View = ManController>
    View& Figure(Vector2 at, ManType type = ManType::Worker) {
        man = Hire(type, 0);
        auto& view = engine::GameObject::Create("Man").AddComponent<View>();
        view.InitFromObjectState(man);
        view.SetPositionIso(at);
        return view;
    }
    void Block(Vector2 tile) {
        Singleton::Instance().workshop->unwalkableTilesList.push_back(WorkshopTileState::Construct(tile, "Machine_1"));
    }
    // Frames of a sixtieth of a second until the figure stands, is gone or the time runs out; the seconds it
    // walked. A figure sent out is destroyed on the frame it stops, so the view is read only while it exists.
    float WalkUntilStill(ManController& view, float limit = 10.0f) {
        const engine::Handle<ManController> figure(view);
        float walked = 0.0f;
        for (; walked < limit; walked += Frame) {
            Step(Frame);
            if (!figure) break;
            if (!man->inTransit && figure->path.empty() && figure->newPath.empty()) break;
        }
        return walked;
    }
    Action ActionOf() const { return static_cast<Action>(man->actionState); }

    static constexpr float Frame = 1.0f / 60.0f;
    std::shared_ptr<ManState> man;
};

TEST_F(ManControllerTest, WalksTwoTilesUpLeftInAboutFourThirdsOfASecond) {
    auto& view = Figure({3, 5});
    view.SetPath(Singleton::Instance().workshop->GetPath({3, 5}, {3, 7}), false);
    EXPECT_EQ(man->targetIsoPos, (Vector2{3, 7}));
    Step(Frame);
    EXPECT_EQ(ActionOf(), Action::UpLeft);
    EXPECT_TRUE(man->inTransit);
    const float walked = WalkUntilStill(view);
    EXPECT_NEAR(walked, 2.0f / ManController::MOVESPEED, 0.05f);
    EXPECT_EQ(man->curIsoPos, (Vector2{3, 7}));
    // Arrived: one frame standing, then at work when his state says so.
    man->workState = ManState::WorkState::Work;
    Step(Frame);
    EXPECT_EQ(ActionOf(), Action::Work);
}

TEST_F(ManControllerTest, APathFromElsewhereWaitsOneFrameForItsRoute) {
    auto& view = Figure({0, 13});
    view.SetPath({{4, 13}}, false);
    EXPECT_TRUE(view.path.empty());
    Step(Frame);  // the search
    EXPECT_TRUE(view.newPathWasCalculated);
    EXPECT_EQ(man->curIsoPos, (Vector2{0, 13}));
    Step(Frame);  // the walk begins
    EXPECT_GT(man->curIsoPos.x, 0.0f);
    EXPECT_EQ(ActionOf(), Action::UpRight);
}

TEST_F(ManControllerTest, ADiagonalWaypointIsReachedAlongXThenY) {
    auto& view = Figure({2, 2});
    view.SetPath({{2, 2}, {1, 4}}, false);
    Step(Frame);
    EXPECT_EQ(ActionOf(), Action::DownLeft);
    EXPECT_EQ(man->curIsoPos.y, 2.0f);
    for (int i = 0; i < 50; ++i) Step(Frame);
    EXPECT_EQ(man->curIsoPos.x, 1.0f);
    EXPECT_EQ(ActionOf(), Action::UpLeft);
    WalkUntilStill(view);
    EXPECT_EQ(man->curIsoPos, (Vector2{1, 4}));
}

TEST_F(ManControllerTest, ANewTargetWhileWalkingIsTakenAtTheNextWaypoint) {
    auto& view = Figure({3, 5});
    view.SetPath(Singleton::Instance().workshop->GetPath({3, 5}, {3, 9}), false);
    Step(Frame);
    Step(Frame);
    view.SetPath({{6, 6}}, false);
    Step(Frame);  // the new route is searched from the next waypoint
    EXPECT_TRUE(view.newPathWasCalculated);
    EXPECT_EQ(view.newPath.front(), (Vector2{3, 6}));
    EXPECT_GT(man->curIsoPos.y, 5.0f);  // still walking
    WalkUntilStill(view);
    EXPECT_EQ(man->curIsoPos, (Vector2{6, 6}));
    EXPECT_EQ(man->targetIsoPos, (Vector2{6, 6}));
}

TEST_F(ManControllerTest, AnEmptyPathChangesNothing) {
    auto& view = Figure({3, 5});
    man->targetIsoPos = {3, 5};
    view.SetPath({}, true);
    EXPECT_FALSE(view.needDestroy);
    EXPECT_EQ(man->targetIsoPos, (Vector2{3, 5}));
    Step(Frame);
    EXPECT_EQ(man->curIsoPos, (Vector2{3, 5}));
}

TEST_F(ManControllerTest, RecalcPathRoutesAroundAMachineOrJumpsWhenThereIsNoWay) {
    auto& view = Figure({3, 5});
    man->targetIsoPos = {3, 8};
    Block({3, 8});
    view.RecalcPath(true);
    EXPECT_TRUE(view.path.empty());
    EXPECT_TRUE(view.newPath.empty());

    // Walled in: the figure is put on its target.
    Singleton::Instance().workshop->unwalkableTilesList.clear();
    for (const Vector2 tile : {Vector2{2, 5}, Vector2{4, 5}, Vector2{3, 4}, Vector2{3, 6}}) Block(tile);
    view.RecalcPath(true);
    EXPECT_EQ(man->curIsoPos, (Vector2{3, 8}));

    // A way round: walked at once, since the route starts where he stands.
    Singleton::Instance().workshop->unwalkableTilesList.clear();
    Block({3, 9});
    man->targetIsoPos = {3, 10};
    view.RecalcPath(true);
    ASSERT_FALSE(view.path.empty());
    EXPECT_EQ(view.path.front(), (Vector2{3, 8}));
    WalkUntilStill(view);
    EXPECT_EQ(man->curIsoPos, (Vector2{3, 10}));
}

TEST_F(ManControllerTest, AFigureSentOutGoesAtTheEndOfItsPath) {
    auto& view = Figure({2, 13});
    const engine::Handle<engine::GameObject> object(view.GetGameObject());
    view.SetPath({{2, 13}, {1, 13}, ManController::SpawnPos()}, true);
    WalkUntilStill(view);
    Step(Frame);
    EXPECT_FALSE(object);
}

TEST_F(ManControllerTest, ALostRepairerWithoutMachinesHereIsDestroyed) {
    auto& view = Figure<RepairerController>({0, 0}, ManType::Repairer);
    const engine::Handle<engine::GameObject> object(view.GetGameObject());
    auto workshop = std::make_shared<WorkshopState>();
    workshop->workersInsideList.push_back(man);
    Singleton::Instance().workshopState = workshop;
    man->inTransit = true;
    Step(Frame);
    Step(Frame);
    EXPECT_FALSE(object);
    EXPECT_FALSE(man->inTransit);
}

}  // namespace
}  // namespace personnel::testing
