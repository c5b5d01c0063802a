// A pushed object flies off at the push's speed and falls under gravity, frozen while the time scale is 0.
#include <gtest/gtest.h>

#include "engine/scene/Ballistic.h"
#include "tests/engine/scene/SceneTest.h"

namespace engine::testing {
namespace {

using BallisticTest = SceneTest;

TEST_F(BallisticTest, APushThrowsTheObjectUpAndSidewaysAndGravityBringsItDown) {
    GameObject& debris = GameObject::Create("debris");
    Ballistic& ballistic = debris.AddComponent<Ballistic>();
    ballistic.Push({100.0f, 150.0f});  // 2 and 3 units a second
    EXPECT_FLOAT_EQ(ballistic.Velocity().x, 2.0f);
    EXPECT_FLOAT_EQ(ballistic.Velocity().y, 3.0f);

    Step(0.1f);
    const Vector3 rising = debris.GetTransform().Position();
    EXPECT_GT(rising.y, 0.0f);
    EXPECT_NEAR(rising.x, 0.2f, 1e-5f);
    for (int frame = 0; frame < 10; ++frame) Step(0.1f);
    EXPECT_LT(debris.GetTransform().Position().y, 0.0f);
    EXPECT_LT(ballistic.Velocity().y, 0.0f);

    Time::SetTimeScale(0.0f);
    const Vector3 held = debris.GetTransform().Position();
    Step(0.1f);
    EXPECT_EQ(debris.GetTransform().Position(), held);
    Time::SetTimeScale(1.0f);
}

}  // namespace
}  // namespace engine::testing
