// The shown workshop in the scene: its map built from the machines inside (a machine left mid-move back on its
// old tile), the tile under the screen centre, sprites hung over scene objects, and the animator and press side of
// isometric objects.
#include <gtest/gtest.h>

#include <memory>

#include "core/Singleton.h"
#include "engine/scene/Camera2D.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/view/Animator.h"
#include "factory/ChildSceneItem.h"
#include "factory/IsoObject.h"
#include "factory/IsoWorld.h"
#include "factory/Workshop.h"
#include "factory/WorkshopState.h"
#include "tests/factory/MachineTest.h"

namespace factory::testing {
namespace {

// Exercises workshop objects in the scene: loading a workshop's map, converting the screen centre
// to a tile, placing hung sprites, and passing animation and presses to isometric objects. Each
// test creates just the scene objects it needs and reads back positions, tiles or flags. Shared
// state sits in the Singleton, which holds the current workshop state, the map made by loading it
// and the IsoWorld used for conversions. Small subclasses of the scene classes override one
// virtual method each to select the behaviour under test.
class WorkshopSceneTest : public MachineTest {
protected:
    const IsoWorld& world = Singleton::Instance().isoWorld;

    std::shared_ptr<MachineState> MachineAt(engine::Vector2 pos) {
        auto machine = NewMachine();
        machine->curIsoPos = pos;
        return machine;
    }
    // Tiles carry the id of the machine that wrote them, so counting by id separates one machine's
    // tiles from the rest of the shared list.
    static std::size_t TilesOf(const std::vector<std::shared_ptr<WorkshopTileState>>& tiles, const MachineState& m) {
        return static_cast<std::size_t>(std::ranges::count_if(
            tiles, [&](const auto& tile) { return tile->machineId == m.SceneObjectId(); }));
    }
};

TEST_F(WorkshopSceneTest, LoadingBuildsTheMapFromTheMachinesInside) {
    auto shown = WorkshopState::Construct(1, WorkshopDescription::Type::DefaultWorkshop);
    const auto standing = MachineAt({5, 5});
    const auto moving = MachineAt({12, 4});
    // A position here other than zero marks a move that was never finished. Loading must put the
    // machine back on (8, 10) and reset this field to zero.
    moving->posBeforeMove = {8, 10};
    shown->machinesInsideList = {standing, moving};
    Singleton::Instance().workshopState = shown;

    shown->LoadWorkshop();
    const auto& map = Singleton::Instance().workshop;
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->GetLenX(), 25);
    EXPECT_EQ(map->GetLenY(), 20);
    // The expected counts come from the machine itself, so the test holds whatever the size of the
    // model.
    EXPECT_EQ(TilesOf(map->unwalkableTilesList, *standing), standing->CalcUnwalkableTilesList().size());
    EXPECT_EQ(TilesOf(map->busyTilesList, *standing), standing->CalcBusyTiles().size());

    // The move never finished: the machine stands where it stood before it.
    EXPECT_EQ(moving->curIsoPos, (engine::Vector2{8, 10}));
    EXPECT_EQ(moving->posBeforeMove, (engine::Vector2{}));
    const auto body = moving->CalcUnwalkableTilesList();
    ASSERT_FALSE(body.empty());
    EXPECT_EQ(TilesOf(map->unwalkableTilesList, *moving), body.size());
    for (const auto& tile : map->unwalkableTilesList)
        if (tile->machineId == moving->SceneObjectId()) {
            EXPECT_LT(tile->curIsoPos.x, 12.0f);
        }
    // Without scene templates the machines are only logged.
    EXPECT_TRUE(log.Contains("machine_LP1"));
}

TEST_F(WorkshopSceneTest, TheScreenCentreGivesATileLessTheObjectsOffsets) {
    // With no camera the result is the zero vector and a log entry.
    EXPECT_EQ(world.GetIsoScreenCenter({}, {}, true), (engine::Vector3{}));
    EXPECT_TRUE(log.Contains("no main camera"));

    auto& camera = engine::GameObject::Create("Main Camera").AddComponent<engine::Camera2D>();
    const auto scene = world.ToScreenFromIso(3.2f, 11.7f, 0.0f);
    camera.SetPosition({scene.x, scene.y});
    // With the last argument false the fraction is kept; with true the result snaps to the nearest
    // tile, 3.2 to 3 and 11.7 to 12. Truncation would give 11 for the second.
    const auto exact = world.GetIsoScreenCenter({}, {}, false);
    EXPECT_NEAR(exact.x, 3.2f, 0.01f);
    EXPECT_NEAR(exact.y, 11.7f, 0.01f);
    EXPECT_EQ(world.GetIsoScreenCenter({}, {}, true), (engine::Vector3{3, 12, 0}));

    // The offsets are scene distances, so one tile along each axis is converted first. Both are
    // taken off before rounding: 3.2 - 1 = 2.2 gives 2, and 11.7 - 1 = 10.7 gives 11.
    const auto oneAlongX = world.ToScreenFromIso(1.0f, 0.0f, 0.0f);
    const auto oneAlongY = world.ToScreenFromIso(0.0f, 1.0f, 0.0f);
    EXPECT_EQ(world.GetIsoScreenCenter(oneAlongX, oneAlongY, true), (engine::Vector3{2, 11, 0}));
}

class HangingSprite final : public ChildSceneItem {
public:
    bool IsSprite() const override { return true; }
};

TEST_F(WorkshopSceneTest, AHungItemStandsOverItsParentBySpriteHeights) {
    auto& parent = engine::GameObject::Create("Machine");
    parent.AddComponent<engine::SpriteRenderer>().SetSize({2, 4});
    auto& bubble = engine::GameObject::Create("Bubble");
    bubble.AddComponent<engine::SpriteRenderer>().SetSize({1, 2});
    auto& item = bubble.AddComponent<HangingSprite>();

    item.Init(parent);
    EXPECT_EQ(bubble.Parent(), &parent);
    EXPECT_EQ(item.parent.Get(), &parent);
    // The default pivot takes half of each height: 0.5 * 4 + 0.5 * 2 = 3, plus the fixed offset.
    EXPECT_NEAR(bubble.GetTransform().LocalPosition().y, 0.5f * 4 + 0.5f * 2 + ChildSceneItem::Y_OFFSET, 1e-5f);
    EXPECT_EQ(&item.MainSprite(), &bubble);

    // A separate main sprite is measured instead, and the pivot's x is not used.
    auto& picture = engine::GameObject::Create("Picture");
    picture.AddComponent<engine::SpriteRenderer>().SetSize({1, 6});
    item.mainSprite = engine::Handle<engine::GameObject>(&picture);
    // Now the picture's height of 6 counts instead of the bubble's 2, and the given offset
    // replaces the default one: 0.25 * 4 + 0.25 * 6 + 0.1 = 2.6. The x of 0.3 comes from the
    // offset alone.
    item.Init(parent, {0.9f, 0.25f}, {0.3f, 0.1f, 0});
    const auto local = bubble.GetTransform().LocalPosition();
    EXPECT_NEAR(local.x, 0.3f, 1e-5f);
    EXPECT_NEAR(local.y, 0.25f * 4 + 0.25f * 6 + 0.1f, 1e-5f);
}

// Lets a test choose whether the object asks for presses; by default it does.
class PressedIso final : public IsoObject {
public:
    explicit PressedIso(bool triggers = true) : triggers_(triggers) {}
    bool CreateEventTriggers() const override { return triggers_; }

private:
    bool triggers_;
};

TEST_F(WorkshopSceneTest, AnimationStateGoesToTheAnimatorOnlyWhenItChanges) {
    auto& object = engine::GameObject::Create("Machine");
    auto& iso = object.AddComponent<PressedIso>();
    const auto state = SceneObjectState::Create<TestRecord>("Item");
    iso.InitFromObjectState(state);
    iso.SetAnimation(3);
    EXPECT_EQ(state->actionState, 3) << "kept without an animator";
    // Called while no animator is set, which must be harmless.
    iso.SetAnimathinEnabled(false);

    auto& animator = object.AddComponent<engine::Animator>();
    iso.animator = engine::Handle<engine::Animator>(&animator);
    // Without an argument the stored state is sent, so an animator attached late still receives
    // the 3 set earlier.
    iso.SetAnimation();
    EXPECT_EQ(animator.GetInteger(IsoObject::RUN_ACTION_VAR_NAME), 3);
    iso.SetAnimation(5);
    EXPECT_EQ(animator.GetInteger(IsoObject::RUN_ACTION_VAR_NAME), 5);
    iso.SetAnimathinEnabled(false);
    EXPECT_FALSE(animator.Enabled());
    iso.SetAnimathinEnabled(true);
    EXPECT_TRUE(animator.Enabled());
}

TEST_F(WorkshopSceneTest, PressesReachObjectsThatAskForThem) {
    auto& asking = engine::GameObject::Create("Box").AddComponent<PressedIso>(true);
    auto& silent = engine::GameObject::Create("Man").AddComponent<PressedIso>(false);
    Step();
    const engine::ScenePointerEventData press;
    asking.OnScenePointerDown(press);
    silent.OnScenePointerDown(press);
    // A press starts position tracking only on the object that asks for triggers, and the release
    // ends it.
    EXPECT_TRUE(asking.countDeltaPosTouch);
    EXPECT_FALSE(silent.countDeltaPosTouch);
    asking.OnScenePointerUp(press);
    EXPECT_FALSE(asking.countDeltaPosTouch);
}

}  // namespace
}  // namespace factory::testing
