// The isometric projection and its inverse, the draw order by tile, the tap told from a drag by screen density,
// multi-touch, placement on a tile, and scene copies bound to their saved state.
#include "factory/IsoObject.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/GameManager.h"
#include "core/Singleton.h"
#include "engine/object/Prefabs.h"
#include "engine/scene/SceneInput.h"
#include "engine/scene/Screen.h"
#include "engine/scene/SpriteRenderer.h"
#include "factory/CamController.h"
#include "factory/IsoWorld.h"
#include "factory/Workshop.h"
#include "tests/factory/FactoryTest.h"

namespace factory::testing {
namespace {

// Covers the way from a tile to the screen and from a finger to a tap or drag. IsoWorld turns
// tiles into scene points, SortOrderOf turns them into a draw order, and SetPositionIso applies
// both to an object and records the tile in its bound state. For touches, OnTouchDown starts a
// sum, CountDeltaPosTouch adds to it, and IsMoveTouch judges it and clears it, so the calls must
// come in that order. GameManager joins the two sides by making a copy of a prefab and binding it
// to a state. The empty subclass is there to be added as a component.
class TestIsoObject final : public IsoObject {};

class IsoObjectTest : public FactoryTest {
protected:
    const IsoWorld& world = Singleton::Instance().isoWorld;
};

TEST_F(IsoObjectTest, TilesProjectOntoTheSceneAndBack) {
    struct Case {
        engine::Vector2 tile;
        engine::Vector3 scene;
    };
    // The scene x grows with tile x - y and the scene y with x + y: tile {3, 12} gives -9 * 0.2668
    // and 15 * 0.1540.
    for (const Case& c : {Case{{0, 0}, {0, 0, 0}}, Case{{1, 0}, {0.2668f, 0.1540f, 0}},
                          Case{{0, 1}, {-0.2668f, 0.1540f, 0}}, Case{{3, 12}, {-2.4015f, 2.3095f, 0}}}) {
        const auto scene = world.ToScreenFromIso2(c.tile);
        EXPECT_NEAR(scene.x, c.scene.x, 1e-4f);
        EXPECT_NEAR(scene.y, c.scene.y, 1e-4f);
        EXPECT_EQ(scene.z, Singleton::DefaultZValue);
    }
    for (float x = 0; x < 25; x += 3.5f)
        for (float y = 0; y < 20; y += 2.5f) {
            // The depth of 7 plays no part in the way back, which returns z as 0.
            const auto back = world.FromScreenToIso(world.ToScreenFromIso(x, y, 7.0f));
            EXPECT_NEAR(back.x, x, 1e-4f);
            EXPECT_NEAR(back.y, y, 1e-4f);
            EXPECT_EQ(back.z, 0.0f);
        }
}

TEST_F(IsoObjectTest, NearerTilesDrawOnTop) {
    struct Case {
        engine::Vector2 pos;
        engine::Vector2 offset;
        std::int32_t order;
    };
    // The expected orders fit 226 - x - 10 * y on whole tiles: {24, 18} gives 226 - 24 - 180 = 22.
    // The offset is added first, so {23.9, 17.5} becomes {24.4, 19.1} and counts as tile {24, 19},
    // which is 12. Far outside the field the result would be negative and is held at 1.
    for (const Case& c : {Case{{0, 0}, {0, 0}, 226}, Case{{24, 19}, {0, 0}, 12}, Case{{0, 19}, {0, 0}, 36},
                          Case{{24, 18}, {0, 0}, 22}, Case{{23.9f, 17.5f}, {0.5f, 1.6f}, 12},
                          Case{{60, 40}, {0, 0}, 1}}) {
        EXPECT_EQ(IsoObject::SortOrderOf(c.pos, c.offset, 25, 20), c.order) << c.pos.x << "," << c.pos.y;
    }
}

TEST_F(IsoObjectTest, PlacingOnATileMovesTheObjectAndStoresTheTile) {
    auto& object = engine::GameObject::Create("Machine");
    auto& sprite = object.AddComponent<engine::SpriteRenderer>();
    auto& iso = object.AddComponent<TestIsoObject>();
    // Without a bound state there is nowhere to store the tile, which is logged, but the sprite
    // still gets its order: 226 - 1.
    iso.SetPositionIso({1, 0});
    EXPECT_TRUE(log.Contains("Класса состояния для объекта Machine, не определен"));
    EXPECT_EQ(sprite.SortOrder(), 225);

    const auto state = SceneObjectState::Create<TestRecord>("Item");
    iso.InitFromObjectState(state);
    iso.SetPositionIso({0, 19});
    EXPECT_EQ(state->curIsoPos, (engine::Vector2{0, 19}));
    EXPECT_EQ(iso.IsoPos(), (engine::Vector2{0, 19}));
    EXPECT_EQ(sprite.SortOrder(), 36);
    const auto expected = world.ToScreenFromIso2({0, 19});
    EXPECT_NEAR(object.GetTransform().Position().x, expected.x, 1e-5f);
    EXPECT_NEAR(object.GetTransform().Position().y, expected.y, 1e-5f);
}

TEST_F(IsoObjectTest, ATouchIsADragBeyondTheScreensMoveSensitivity) {
    struct Case {
        float dpi;
        engine::Vector2 move;
        bool drag;
    };
    // The axes are compared one by one, by absolute value. At 480 dpi the limit is 53.33, so {53,
    // 53} is still a tap although its diagonal is about 75.
    for (const Case& c : {Case{320, {31, 0}, false}, Case{320, {33, 0}, true}, Case{320, {0, -33}, true},
                          Case{480, {53, 53}, false}, Case{480, {0, 53.5f}, true}}) {
        engine::Screen::SetDpi(c.dpi);
        // The previous case leaves finger 1 down, so the input is cleared before it is pressed
        // again.
        engine::SceneInput::Reset();
        auto& iso = engine::GameObject::Create("Box").AddComponent<TestIsoObject>();
        iso.OnTouchDown();
        engine::SceneInput::TouchDown(1, {100, 100});
        // The new frame separates the press from the move, so that the move is this frame's delta.
        engine::SceneInput::BeginFrame();
        engine::SceneInput::TouchMove(1, engine::Vector2{100, 100} + c.move);
        iso.CountDeltaPosTouch();
        // The answer can be had once per touch, because the sum is cleared along with it; a caller
        // that needs it twice has to keep it.
        EXPECT_EQ(iso.IsMoveTouch(), c.drag) << c.dpi << " " << c.move.x << "," << c.move.y;
        // Asking ends the summing.
        EXPECT_FALSE(iso.countDeltaPosTouch);
        EXPECT_EQ(iso.deltaPosTouch, (engine::Vector2{}));
    }
    EXPECT_FLOAT_EQ(CamController::CamMoveSensitive(320), 32.0f);
    EXPECT_NEAR(CamController::CamMoveSensitive(480), 53.33f, 0.01f);
}

TEST_F(IsoObjectTest, ASecondFingerMarksTheTouchUntilTheNextTouchDown) {
    auto& iso = engine::GameObject::Create("Man").AddComponent<TestIsoObject>();
    iso.OnTouchDown();
    engine::SceneInput::TouchDown(1, {10, 10});
    engine::SceneInput::TouchDown(2, {50, 50});
    iso.CountDeltaPosTouch();
    EXPECT_TRUE(iso.IsMultiTouch());
    // The mark outlives the release, so code handling the touch's end can still tell that a second
    // finger was there.
    iso.OnTouchUp();
    EXPECT_TRUE(iso.IsMultiTouch());
    iso.OnTouchDown();
    // Both fingers are still down in SceneInput here: the mark is set by CountDeltaPosTouch and is
    // not read live from the input.
    EXPECT_FALSE(iso.IsMultiTouch());
}

TEST_F(IsoObjectTest, SceneCopiesAreBoundToTheirStateOnlyWhenTheyStandOnATile) {
    engine::Prefabs::Register("IsoTemplate", [](engine::GameObject& root) { root.AddComponent<TestIsoObject>(); });
    engine::Prefabs::Register("FlatTemplate", [](engine::GameObject&) {});
    auto& manager = engine::GameObject::Create("Game").AddComponent<GameManager>();
    const auto state = SceneObjectState::Create<TestRecord>("Item");

    // What is required is an IsoObject component on the copy. Without one the call logs, returns
    // null and adds nothing to dynamicGOList.
    engine::GameObject* flat = manager.InstantiateSceneObject(*engine::Prefabs::Template("FlatTemplate"), state);
    EXPECT_EQ(flat, nullptr);
    EXPECT_TRUE(manager.dynamicGOList.empty());
    EXPECT_TRUE(log.Contains("Объект на сцене должен содержать компонент унаследованный от IsoObject"));

    engine::GameObject* made = manager.InstantiateSceneObject(*engine::Prefabs::Template("IsoTemplate"), state);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Name(), state->SceneObjectId());
    EXPECT_EQ(made->GetComponent<IsoObject>()->sceneObjectState, state);
    EXPECT_EQ(manager.dynamicGOList.size(), 1u);
    // A null state is refused too, and the list keeps its single entry.
    EXPECT_EQ(manager.InstantiateSceneObject(*engine::Prefabs::Template("IsoTemplate"), nullptr), nullptr);
    EXPECT_EQ(manager.dynamicGOList.size(), 1u);
}

}  // namespace
}  // namespace factory::testing
