// The world's reset leaves nothing behind for the next test.
#include "engine/routine/World.h"

#include <gtest/gtest.h>

#include "engine/object/ObjectFind.h"
#include "engine/object/ObjectRegistry.h"
#include "engine/object/Prefabs.h"
#include "engine/object/SceneManager.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/time/Time.h"
#include "tests/engine/routine/RoutineWorldTest.h"

namespace engine::testing {
namespace {

using WorldTest = RoutineWorldTest;

// Puts objects, a scene, a template, a running routine and a changed time scale into the world,
// then checks that one ResetWorld removes them. Forever never returns, so its guard's count can
// rise just when the reset destroys the coroutine's frame.
Routine Forever(int& framesFreed) {
    const FrameGuard guard(framesFreed);
    for (;;) co_await NextFrame();
}

TEST_F(WorldTest, ResetForgetsObjectsScenesTemplatesRoutinesAndFrameTime) {
    int framesFreed = 0;
    SceneManager::Register("Workshop", [] { GameObject::Create("scene object"); });
    Prefabs::Register("Tile", [](GameObject&) {});
    Prefabs::Template("Tile");
    SceneManager::LoadScene("Workshop");
    Behaviour& survivor = MakeOwner("survivor");
    DontDestroyOnLoad(survivor.GetGameObject());
    survivor.StartCoroutine(Forever(framesFreed));
    Time::SetTimeScale(0.5f);
    // Moves the frame count to 1 and resumes the routine once, so the zero checked below comes
    // from the reset and not from an untouched clock.
    Step();

    ResetWorld();

    EXPECT_EQ(ObjectRegistry::LiveCount(), 0u);
    EXPECT_TRUE(FindObjectsOfTypeAll<Component>().empty());
    EXPECT_EQ(framesFreed, 1);
    EXPECT_EQ(RoutineScheduler::RunningCount(), 0u);
    EXPECT_FALSE(SceneManager::LoadScene("Workshop"));
    EXPECT_FALSE(Prefabs::Contains("Tile"));
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Untitled");
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
}

}  // namespace
}  // namespace engine::testing
