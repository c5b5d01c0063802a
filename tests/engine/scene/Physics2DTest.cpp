// Which tap area a point hits: shapes as their objects place them, the order of overlapping colliders, the camera's
// share in a screen raycast, and the switch that turns every collider off.
#include "engine/scene/Physics2D.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/BoxCollider2D.h"
#include "engine/scene/PolygonCollider2D.h"
#include "engine/scene/SpriteRenderer.h"
#include "tests/engine/scene/SceneTest.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

std::vector<std::string> NamesAt(Vector2 world) {
    std::vector<std::string> names;
    for (const Collider2D* collider : Physics2D::OverlapPointAll(world))
        names.push_back(collider->GetGameObject().Name());
    return names;
}

BoxCollider2D& Box(GameObject& object, Vector2 size) {
    BoxCollider2D& box = object.AddComponent<BoxCollider2D>();
    box.SetSize(size);
    return box;
}

GameObject& Sprite(const std::string& name, int sortOrder, GameObject* parent = nullptr) {
    GameObject& object = GameObject::Create(name, parent);
    object.AddComponent<SpriteRenderer>().SetSortOrder(sortOrder);
    return object;
}

class Physics2DTest : public SceneTest {};

TEST_F(Physics2DTest, OverlappingCollidersRankByTheDrawableTheyBelongTo) {
    Box(GameObject::Create("floor"), {10, 10});  // no drawable: under everything drawn
    GameObject& low = Sprite("low", 1);
    Box(low, {2, 2});
    Box(GameObject::Create("lowChild", &low), {1, 1});  // ranks by its parent's drawable, and became active later
    Box(Sprite("high", 5), {2, 2});
    Box(Sprite("highLater", 5), {2, 2});  // the same order, drawn after

    EXPECT_THAT(NamesAt({0, 0}), ElementsAre("highLater", "high", "lowChild", "low", "floor"));
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0})->GetGameObject().Name(), "highLater");
    // Outside the smaller shapes only the larger remain.
    EXPECT_THAT(NamesAt({0.8f, 0.8f}), ElementsAre("highLater", "high", "low", "floor"));
    EXPECT_THAT(NamesAt({4, 4}), ElementsAre("floor"));
    EXPECT_EQ(Physics2D::OverlapPoint({6, 6}), nullptr);

    low.GetComponent<SpriteRenderer>()->SetSortOrder(9);
    EXPECT_THAT(NamesAt({0, 0}), ElementsAre("lowChild", "low", "highLater", "high", "floor"));
}

TEST_F(Physics2DTest, ShapesFollowTheirObjectsPlacement) {
    // An isometric floor tile: a diamond twice as wide as high, moved, scaled and offset.
    GameObject& tile = GameObject::Create("tile");
    tile.GetTransform().SetPosition({3, 1, 0});
    tile.GetTransform().SetLocalScale({2, 2, 1});
    PolygonCollider2D& diamond = tile.AddComponent<PolygonCollider2D>();
    diamond.SetPoints({{0, 0.25f}, {0.5f, 0}, {0, -0.25f}, {-0.5f, 0}});
    diamond.SetOffset({0.5f, 0});  // the diamond's centre sits at world (4, 1)

    struct Case {
        Vector2 world;
        bool hit;
    };
    const Case cases[] = {
        {{4, 1}, true},       {{4.9f, 1}, true},    {{5.1f, 1}, false},     // along the long axis
        {{4, 1.45f}, true},   {{4, 1.55f}, false},  {{4.5f, 1.25f}, true},  // the upper-right edge itself counts
        {{4.6f, 1.3f}, false}, {{3, 1}, true},      {{2.9f, 1}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(diamond.OverlapPoint(c.world), c.hit) << c.world.x << ", " << c.world.y;

    // A box turned a quarter turn swaps its extents.
    GameObject& beam = GameObject::Create("beam");
    beam.GetTransform().SetRotationZ(90.0f);
    BoxCollider2D& box = Box(beam, {4, 1});
    EXPECT_TRUE(box.OverlapPoint({0.4f, 1.9f}));
    EXPECT_FALSE(box.OverlapPoint({1.9f, 0.4f}));
}

TEST_F(Physics2DTest, ConcavePolygonsMissTheirNotch) {
    // A "U": the notch between the arms is outside.
    PolygonCollider2D& u = GameObject::Create("u").AddComponent<PolygonCollider2D>();
    u.SetPoints({{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}});
    EXPECT_TRUE(u.OverlapPoint({0.5f, 2.5f}));
    EXPECT_TRUE(u.OverlapPoint({2.5f, 2.5f}));
    EXPECT_TRUE(u.OverlapPoint({1.5f, 0.5f}));
    EXPECT_FALSE(u.OverlapPoint({1.5f, 2}));

    PolygonCollider2D& line = GameObject::Create("line").AddComponent<PolygonCollider2D>();
    line.SetPoints({{0, 0}, {1, 1}});
    EXPECT_FALSE(line.OverlapPoint({0.5f, 0.5f}));
}

TEST_F(Physics2DTest, ScreenRaycastGoesThroughTheMainCamera) {
    EXPECT_FALSE(Physics2D::Raycast({400, 300}));  // no camera, no hit
    Camera2D& camera = MakeCamera();
    camera.SetPosition({2, 1});
    GameObject& target = GameObject::Create("target");
    target.GetTransform().SetPosition({2.5f, 1.5f, 0});
    Box(target, {0.2f, 0.2f});

    const RaycastHit2D hit = Physics2D::Raycast({450, 250});  // half a unit right of and above the centre
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit.collider->GetGameObject(), &target);
    EXPECT_FLOAT_EQ(hit.point.x, 2.5f);
    EXPECT_FLOAT_EQ(hit.point.y, 1.5f);
    EXPECT_FALSE(Physics2D::Raycast({450, 350}));

    camera.SetOrthographicSize(6.0f);  // 50 pixels per unit now
    EXPECT_TRUE(Physics2D::Raycast({425, 275}));
}

TEST_F(Physics2DTest, OnlyRunningCollidersHitAndTheSwitchReachesInactiveObjects) {
    BoxCollider2D& shown = Box(GameObject::Create("shown"), {1, 1});
    GameObject& hidden = GameObject::Create("hidden");
    Box(hidden, {2, 2});
    hidden.SetActive(false);
    EXPECT_THAT(NamesAt({0, 0}), ElementsAre("shown"));

    shown.SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    shown.SetEnabled(true);

    Physics2D::SetAllCollidersEnabled(false);
    hidden.SetActive(true);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);  // switched off while its object was inactive

    Physics2D::SetAllCollidersEnabled(true);
    EXPECT_THAT(NamesAt({0, 0}), ElementsAre("hidden", "shown"));
}

}  // namespace
}  // namespace engine::testing
