// World placement through parents, and what re-parenting keeps.
#include "engine/object/Transform.h"

#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "tests/engine/object/ObjectWorldTest.h"

namespace engine::testing {
namespace {

using TransformTest = ObjectWorldTest;

// The tolerance on each axis takes up the float rounding that rotations bring in.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(TransformTest, WorldPositionAppliesEachParentsScaleRotationAndPosition) {
    GameObject& root = GameObject::Create("root");
    GameObject& middle = GameObject::Create("middle", &root);
    GameObject& leaf = GameObject::Create("leaf", &middle);
    root.GetTransform().SetLocalPosition({10.0f, 0.0f, 1.0f});
    root.GetTransform().SetLocalRotationZ(90.0f);
    middle.GetTransform().SetLocalPosition({2.0f, 0.0f, 0.0f});
    middle.GetTransform().SetLocalScale({2.0f, 3.0f, 1.0f});
    leaf.GetTransform().SetLocalPosition({1.0f, 1.0f, 5.0f});

    // middle sits at root + rotate90(2, 0) = (10, 2); leaf adds rotate90(2, 3) = (-3, 2).
    ExpectNear(middle.GetTransform().Position(), {10.0f, 2.0f, 1.0f});
    // The leaf's local (1, 1) is scaled to (2, 3) by middle before root turns it. In z nothing
    // turns, so the depths add up: 1 + 0 + 5 * 1 = 6.
    ExpectNear(leaf.GetTransform().Position(), {7.0f, 4.0f, 6.0f});
    EXPECT_FLOAT_EQ(leaf.GetTransform().RotationZ(), 90.0f);
    ExpectNear(leaf.GetTransform().LossyScale(), {2.0f, 3.0f, 1.0f});

    ExpectNear(middle.GetTransform().InverseTransformPoint(leaf.GetTransform().Position()), {1.0f, 1.0f, 5.0f});
    leaf.GetTransform().SetPosition({10.0f, 0.0f, 1.0f});
    // The target lies (0, -2) from middle in world space. Turned back by 90 degrees that is (-2,
    // 0), and divided by the scale (2, 3) it is (-1, 0).
    ExpectNear(leaf.GetTransform().LocalPosition(), {-1.0f, 0.0f, 0.0f});
}

TEST_F(TransformTest, ReparentingKeepsWorldPlacementOrLocalPlacementAsAsked) {
    GameObject& parent = GameObject::Create("parent");
    parent.GetTransform().SetLocalPosition({5.0f, 5.0f, 0.0f});
    parent.GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
    parent.GetTransform().SetLocalRotationZ(30.0f);

    GameObject& kept = GameObject::Create("kept");
    kept.GetTransform().SetLocalPosition({1.0f, 2.0f, 3.0f});
    // World placement is kept by default, so the local values must change to cancel the parent's
    // offset, its 30 degrees and its scale of 2.
    kept.SetParent(&parent);
    ExpectNear(kept.GetTransform().Position(), {1.0f, 2.0f, 3.0f});
    EXPECT_NEAR(kept.GetTransform().RotationZ(), 0.0f, 1e-4f);
    ExpectNear(kept.GetTransform().LossyScale(), {1.0f, 1.0f, 1.0f});

    GameObject& local = GameObject::Create("local");
    local.GetTransform().SetLocalPosition({1.0f, 0.0f, 0.0f});
    // With false the local numbers stay and the object moves in the world instead, to wherever the
    // parent maps (1, 0, 0).
    local.SetParent(&parent, false);
    ExpectNear(local.GetTransform().LocalPosition(), {1.0f, 0.0f, 0.0f});
    ExpectNear(local.GetTransform().Position(), parent.GetTransform().TransformPoint({1.0f, 0.0f, 0.0f}));
}

TEST_F(TransformTest, ZeroScaleMapsBackToZeroInsteadOfInfinity) {
    GameObject& flat = GameObject::Create("flat");
    flat.GetTransform().SetLocalScale({0.0f, 1.0f, 1.0f});
    // On x the inverse would divide 4 by a scale of 0; the result there is 0, while y still maps
    // normally to 2 / 1 = 2.
    ExpectNear(flat.GetTransform().InverseTransformPoint({4.0f, 2.0f, 0.0f}), {0.0f, 2.0f, 0.0f});
}

}  // namespace
}  // namespace engine::testing
