// The UI pools: copies made at start, the earliest free one handed out, one more made when all are busy, copies
// going back by deactivation through the game manager, and a rebuild that leaves no old copy behind.
#include "core/pool/PoolManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/GameManager.h"
#include "core/pool/PoolSetup.h"
#include "engine/object/GameObject.h"
#include "engine/object/Prefabs.h"
#include "tests/support/GameTest.h"

namespace core::testing {
namespace {

// Registers one template with a PoolObject and one without, so tests can compare how pooled and
// ordinary objects are handed out and given back.
class PoolTest : public joinery::testing::GameTest {
protected:
    PoolTest() {
        engine::Prefabs::Register("Tile", [](engine::GameObject& root) {
            // A place away from the origin, so a copy put where its template stands can be told
            // from one left at zero.
            root.GetTransform().SetLocalPosition({5.0f, 6.0f, 0.0f});
            root.AddComponent<PoolObject>();
        });
        engine::Prefabs::Register("Plain", [](engine::GameObject&) {});
    }

    static PoolObject& TileTemplate() { return *engine::Prefabs::Template("Tile")->GetComponent<PoolObject>(); }

    // The pool entry is added after the component is created, so no pool exists yet on return.
    // Tests call Step before they ask for a copy.
    PoolSetup& MakeSetup(int count) {
        auto& setup = engine::GameObject::Create("Pools").AddComponent<PoolSetup>();
        setup.pools.push_back({"", &TileTemplate(), count, nullptr});
        return setup;
    }

    // Looks at the first pool only and dereferences its ferula, which is null for a refused count;
    // the range test therefore reads the entry directly.
    static ObjectPooling& TilePool() { return *PoolManager::pools.front().ferula; }

    GameManager& manager = engine::GameObject::Create("Game").AddComponent<GameManager>();
};

TEST_F(PoolTest, APoolOfThreeGrowsToFourAndHandsOutTheEarliestFreeCopy) {
    MakeSetup(3);
    Step();
    ASSERT_EQ(PoolManager::pools.size(), 1u);
    EXPECT_EQ(PoolManager::pools.front().name, "Tile");
    ASSERT_EQ(TilePool().objects.size(), 3u);
    for (const auto& copy : TilePool().objects) {
        EXPECT_EQ(copy->GetGameObject().Name(), "Tile");
        EXPECT_FALSE(copy->GetGameObject().ActiveSelf());
        EXPECT_EQ(copy->GetGameObject().Parent(), PoolManager::objectsParent.Get());
    }

    std::vector<engine::GameObject*> out;
    // Three requests use up the copies made at start and the fourth makes one more. The loop below
    // also shows that the new copy goes to the end of objects.
    for (int i = 0; i < 4; ++i) out.push_back(PoolManager::GetObject("Tile", {1.0f, 2.0f, 0.0f}, false));
    EXPECT_EQ(TilePool().objects.size(), 4u);
    for (std::size_t i = 0; i < out.size(); ++i) {
        ASSERT_NE(out[i], nullptr);
        EXPECT_TRUE(out[i]->ActiveSelf());
        EXPECT_EQ(out[i], &TilePool().objects[i]->GetGameObject());
    }

    // Copy 2 goes back before copy 1, yet copy 1 is handed out first: the position in objects
    // decides, not the order of return.
    out[2]->GetComponent<PoolObject>()->ReturnToPool();
    out[1]->GetComponent<PoolObject>()->ReturnToPool();
    EXPECT_EQ(PoolManager::GetObject("Tile", {}, false), out[1]);
    EXPECT_EQ(PoolManager::GetObject("Tile", {}, false), out[2]);
}

TEST_F(PoolTest, ACopyTakesTheAskedPlaceOrKeepsItsOwnX) {
    MakeSetup(1);
    Step();
    engine::GameObject* copy = PoolManager::GetObject("Tile", {1.0f, 2.0f, 3.0f}, false);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetTransform().LocalPosition(), (engine::Vector3{1.0f, 2.0f, 3.0f}));
    copy->GetComponent<PoolObject>()->ReturnToPool();
    // The only copy still has x = 1 from its first use, since going back to the pool does not
    // reset its place. With the last argument true, the request (9, 8, 7) supplies just y and z,
    // giving (1, 8, 7).
    copy = PoolManager::GetObject("Tile", {9.0f, 8.0f, 7.0f}, true);
    EXPECT_EQ(copy->GetTransform().LocalPosition(), (engine::Vector3{1.0f, 8.0f, 7.0f}));
}

TEST_F(PoolTest, NoPoolOfTheNameHandsOutNothing) {
    EXPECT_EQ(PoolManager::GetObject("Tile", {}, false), nullptr);
    MakeSetup(1);
    Step();
    EXPECT_EQ(PoolManager::GetObject("Other", {}, false), nullptr);
}

TEST_F(PoolTest, TheGameManagerTakesPooledTemplatesFromTheirPoolAndGivesThemBack) {
    MakeSetup(1);
    Step();
    engine::GameObject* tile = manager.InstantiateUIObject(*engine::Prefabs::Template("Tile"));
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile, &TilePool().objects.front()->GetGameObject());
    // Placed where the template stands.
    EXPECT_EQ(tile->GetTransform().LocalPosition(), (engine::Vector3{5.0f, 6.0f, 0.0f}));
    EXPECT_TRUE(manager.ContainsUIGO(tile));

    // A handle turns false once its object is destroyed, which a raw pointer cannot show. It is
    // what tells a deactivated copy from a destroyed one after the Step.
    const engine::Handle<engine::GameObject> kept(*tile);
    manager.DestroyGOUI(tile);
    Step();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(kept->ActiveSelf());
    EXPECT_FALSE(manager.ContainsUIGO(tile));

    // This template has no PoolObject, so the same DestroyGOUI call ends in real destruction.
    engine::GameObject* plain = manager.InstantiateUIObject(*engine::Prefabs::Template("Plain"));
    ASSERT_NE(plain, nullptr);
    const engine::Handle<engine::GameObject> plainKept(*plain);
    manager.DestroyGOUI(plain);
    Step();
    EXPECT_FALSE(plainKept);
}

TEST_F(PoolTest, ARebuildLeavesNoOldCopyBehindWhereverItStands) {
    PoolSetup& setup = MakeSetup(2);
    Step();
    // Read after the first build, so the rebuild is measured as a difference and earlier builds do
    // not matter.
    const std::uint32_t builds = PoolManager::BuildCount();
    engine::GameObject& panel = engine::GameObject::Create("Panel");
    engine::GameObject* shown = manager.InstantiateUIObject(*engine::Prefabs::Template("Tile"));
    ASSERT_NE(shown, nullptr);
    // Moves the copy out from under the pools' common parent. A rebuild that cleared only that
    // parent's children would leave this one behind.
    shown->SetParent(&panel);
    const engine::Handle<engine::GameObject> shownKept(*shown);
    // The first of the two copies is the one shown, so the last is still free; together they cover
    // both states a copy can be in.
    const engine::Handle<engine::GameObject> freeKept(TilePool().objects.back()->GetGameObject());

    setup.Initialize();
    // The build count and the manager's list change at once, whereas the old copies are checked
    // for destruction only after a Step.
    EXPECT_EQ(PoolManager::BuildCount(), builds + 1);
    EXPECT_FALSE(manager.ContainsUIGO(shown));
    Step();
    EXPECT_FALSE(shownKept);
    EXPECT_FALSE(freeKept);
    ASSERT_EQ(TilePool().objects.size(), 2u);
    for (const auto& copy : TilePool().objects) EXPECT_TRUE(copy);
}

TEST_F(PoolTest, ACountOutOfRangeIsRefused) {
    // One above the limit. The message checked below spells out 257, so a change of MAX_COUNT
    // needs a change there too. The refused pool keeps its entry in the list but has no ferula.
    MakeSetup(PoolManager::MAX_COUNT + 1);
    Step();
    EXPECT_EQ(PoolManager::pools.front().ferula, nullptr);
    EXPECT_TRUE(log.Contains("refused 257 copies"));
}

}  // namespace
}  // namespace core::testing
