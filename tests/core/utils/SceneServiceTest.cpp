// The one look-up of the scene services: the first component of its type in a loaded scene, inactive ones included
// and templates never, looked up again once it is destroyed, and a miss logged once until one is found again.
#include "core/utils/SceneService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/GameState.h"
#include "engine/object/Component.h"
#include "engine/object/Destruction.h"
#include "engine/object/GameObject.h"
#include "engine/object/Prefabs.h"
#include "engine/object/SceneManager.h"
#include "tests/support/GameTest.h"

namespace core::testing {
namespace {

class Clerk final : public engine::Component {};
class Porter final : public engine::Component {};

class SceneServiceTest : public joinery::testing::GameTest {
protected:
    template <class T>
    static T& Make(const std::string& name) {
        return engine::GameObject::Create(name).AddComponent<T>();
    }

    int Warnings(const std::string& text) const {
        return static_cast<int>(std::ranges::count_if(log.entries, [&](const engine::CapturingSink::Entry& entry) {
            return entry.level == engine::LogLevel::Warning && entry.message.find(text) != std::string::npos;
        }));
    }
};

TEST_F(SceneServiceTest, TheFirstOfALoadedSceneCountsInactiveOnesTooButNeverATemplate) {
    engine::Prefabs::Register("clerk", [](engine::GameObject& root) { root.AddComponent<Clerk>(); });
    ASSERT_NE(engine::Prefabs::Template("clerk"), nullptr);
    EXPECT_EQ(SceneService<Clerk>::Find(), nullptr);

    Clerk& inactive = Make<Clerk>("inactive");
    inactive.GetGameObject().SetActive(false);
    Make<Clerk>("active");
    EXPECT_EQ(SceneService<Clerk>::Find(), &inactive);
}

TEST_F(SceneServiceTest, ADestroyedServiceIsLookedUpAfresh) {
    Clerk& first = Make<Clerk>("first");
    EXPECT_EQ(SceneService<Clerk>::Find(), &first);

    Clerk& second = Make<Clerk>("second");
    engine::Destroy(&first.GetGameObject());
    Step();
    EXPECT_EQ(SceneService<Clerk>::Find(), &second);
}

TEST_F(SceneServiceTest, AMissIsLoggedOnceUntilOneIsFoundAndLostAgainEachTypeOnItsOwn) {
    EXPECT_EQ(SceneService<Clerk>::Find(), nullptr);
    EXPECT_EQ(SceneService<Clerk>::Find(), nullptr);
    EXPECT_EQ(Warnings("Clerk is not found"), 1);
    EXPECT_EQ(SceneService<Porter>::Find(), nullptr);
    EXPECT_EQ(Warnings("Porter is not found"), 1);

    Clerk& clerk = Make<Clerk>("clerk");
    EXPECT_EQ(SceneService<Clerk>::Find(), &clerk);
    engine::Destroy(&clerk.GetGameObject());
    Step();
    EXPECT_EQ(SceneService<Clerk>::Find(), nullptr);
    EXPECT_EQ(Warnings("Clerk is not found"), 2);
    EXPECT_EQ(SceneService<Porter>::Find(), nullptr);
    EXPECT_EQ(Warnings("Porter is not found"), 1);

    // A new run reports its first miss again.
    ResetGameState();
    EXPECT_EQ(SceneService<Porter>::Find(), nullptr);
    EXPECT_EQ(Warnings("Porter is not found"), 2);
}

// A miss is kept so that a caller asking every tick does not walk the world; whatever could bring one in is seen.
TEST_F(SceneServiceTest, AKeptMissGivesWayToAnyChangeThatCouldBringOneIn) {
    engine::GameObject& holder = engine::GameObject::Create("holder");
    EXPECT_EQ(SceneService<Clerk>::Find(), nullptr);
    holder.AddComponent<Clerk>();
    EXPECT_EQ(SceneService<Clerk>::Find(), holder.GetComponent<Clerk>()) << "a component added to a standing object";

    EXPECT_EQ(SceneService<Porter>::Find(), nullptr);
    engine::SceneManager::Register("porters", [] { Make<Porter>("porter"); });
    ASSERT_TRUE(engine::SceneManager::LoadScene("porters", engine::LoadSceneMode::Additive));
    EXPECT_EQ(SceneService<Porter>::Find(), nullptr) << "the load lands at the end of the frame";
    Step();
    ASSERT_NE(SceneService<Porter>::Find(), nullptr) << "a scene loaded additively";
    EXPECT_EQ(SceneService<Porter>::Find()->GetGameObject().Name(), "porter");
}

}  // namespace
}  // namespace core::testing
