// The shown workshop's floor and walls: the walls take the four pictures of the workshop's colour in order, and a
// blue workshop, which has no pictures of its own, gets the scene's walls back.
#include "factory/WorkshopAnimator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Singleton.h"
#include "core/assets/BundleAssetManager.h"
#include "engine/object/GameObject.h"
#include "factory/WorkshopFloor.h"
#include "factory/WorkshopState.h"
#include "tests/factory/FactoryTest.h"

namespace factory::testing {
namespace {

// Builds a 25 by 20 floor, makes a blue workshop the current one, and checks which sprites the
// walls carry after colour changes. A test calls SetColor on a workshop state and then reads the
// walls of the animator, comparing them with the asset manager's list for that colour. Only the
// state held by the Singleton may affect the walls.
class WorkshopAnimatorTest : public FactoryTest {
protected:
    WorkshopAnimatorTest() {
        engine::GameObject::Create("assets").AddComponent<BundleAssetManager>();
        workshop->color = WSColor::Blue;
        Singleton::Instance().workshopState = workshop;
    }

    // The first piece stands for its whole wall. A wall without pieces, or with an empty first
    // piece, reads as an empty string.
    static std::string SpriteOf(const WorkshopAnimator::WallPieces& wall) {
        return wall.empty() || !wall.front() ? std::string() : wall.front()->Sprite();
    }

    std::shared_ptr<WorkshopState> workshop = std::make_shared<WorkshopState>();
    // Members are initialised before the constructor body, so the floor is built before the asset
    // manager is created and the workshop becomes current.
    WorkshopAnimator& animator = WorkshopFloor::Build(25, 20);
};

TEST_F(WorkshopAnimatorTest, TheFloorHasItsWallsAlongTheBackEdges) {
    EXPECT_EQ(animator.workshopWallSR1.size() + animator.workshopWallSR3.size(), 25u);
    EXPECT_EQ(animator.workshopWallSR2.size() + animator.workshopWallSR4.size(), 20u);
    EXPECT_EQ(WorkshopAnimator::Instance(), &animator);
}

TEST_F(WorkshopAnimatorTest, TheWallsFollowTheWorkshopsColour) {
    const std::string blue = SpriteOf(animator.workshopWallSR1);
    // Without this, the later comparison with blue could pass on two empty strings.
    ASSERT_FALSE(blue.empty());

    workshop->SetColor(WSColor::Green);
    BundleAssetManager& assets = *BundleAssetManager::Instance();
    const auto& green = assets.GetWorkshopSprite(WSColor::Green);
    EXPECT_EQ(SpriteOf(animator.workshopWallSR1), green[0]);
    EXPECT_EQ(SpriteOf(animator.workshopWallSR2), green[1]);
    EXPECT_EQ(SpriteOf(animator.workshopWallSR3), green[2]);
    EXPECT_EQ(SpriteOf(animator.workshopWallSR4), green[3]);

    workshop->SetColor(WSColor::Red);
    EXPECT_EQ(SpriteOf(animator.workshopWallSR1), assets.GetWorkshopSprite(WSColor::Red)[0]);
    EXPECT_FALSE(assets.workshopGreenBundle);  // the colour no longer shown is unloaded

    workshop->SetColor(WSColor::Blue);
    EXPECT_EQ(SpriteOf(animator.workshopWallSR1), blue);
}

TEST_F(WorkshopAnimatorTest, AWorkshopNotShownLeavesTheWallsAlone) {
    const std::string blue = SpriteOf(animator.workshopWallSR1);
    auto other = std::make_shared<WorkshopState>();
    // This state is never put in the Singleton, so its change to green must not reach the walls.
    other->SetColor(WSColor::Green);
    EXPECT_EQ(SpriteOf(animator.workshopWallSR1), blue);
}

}  // namespace
}  // namespace factory::testing
