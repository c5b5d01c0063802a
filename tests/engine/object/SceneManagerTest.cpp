// Scenes: loading single and additive at the end of the frame, what a scene change destroys, surviving objects,
// the active scene, and background loads with held activation.
#include "engine/object/SceneManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "tests/engine/object/ObjectWorldTest.h"
#include "tests/engine/object/Recorder.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

class SceneManagerTest : public ObjectWorldTest {
protected:
    // Each scene holds one object named after it, carrying a recorder.
    void RegisterScene(const std::string& name) {
        // The name is captured by value because the builder runs at the end of a later frame, when
        // the parameter of RegisterScene is long gone.
        SceneManager::Register(name, [this, name] {
            GameObject::Create(name + "Object").AddComponent<Recorder>(journal, name);
        });
    }

    // Gives the names in index order, so tests can check load order too. The scene of surviving
    // objects is not among them: after a single load the list is just "Workshop" while a survivor
    // still lives.
    std::vector<std::string> LoadedSceneNames() {
        std::vector<std::string> names;
        for (int index = 0; index < SceneManager::SceneCount(); ++index)
            names.push_back(SceneManager::GetSceneAt(index).Name());
        return names;
    }

    Journal journal;
};

TEST_F(SceneManagerTest, WorldStartsWithOneActiveSceneThatNewObjectsGoTo) {
    const Scene active = SceneManager::GetActiveScene();
    EXPECT_TRUE(active.IsLoaded());
    EXPECT_EQ(active.Name(), "Untitled");
    GameObject& object = GameObject::Create("object");
    EXPECT_EQ(object.GetScene(), active);
    EXPECT_THAT(active.GetRootGameObjects(), ElementsAre(&object));
}

TEST_F(SceneManagerTest, SingleLoadTakesEffectAtTheEndOfTheFrameAndDestroysTheOldScene) {
    RegisterScene("Preloader");
    RegisterScene("Workshop");
    // True means the load was accepted, not that it has happened. The active scene stays
    // "Untitled" until Step reaches the end of the frame.
    ASSERT_TRUE(SceneManager::LoadScene("Preloader"));
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Untitled");
    Step();
    const Scene preloader = SceneManager::GetActiveScene();
    EXPECT_EQ(preloader.Name(), "Preloader");
    // Start and Update are missing because the scene arrives in EndFrame, after this frame's
    // update passes. They show up in the next Step, ahead of the old scene's OnDisable.
    EXPECT_THAT(journal, ElementsAre("Preloader.Awake", "Preloader.OnEnable"));

    GameObject& survivor = GameObject::Create("survivor");
    DontDestroyOnLoad(survivor);
    // The object is destroyed by the next Step, so a handle is kept to ask about it afterwards.
    const Handle<GameObject> preloaderObject = GameObject::Find("PreloaderObject");
    journal.clear();

    SceneManager::LoadScene("Workshop");
    Step();
    // The old scene goes before the new one wakes.
    EXPECT_THAT(journal, ElementsAre("Preloader.Start", "Preloader.Update", "Preloader.LateUpdate",
                                     "Preloader.OnDisable", "Preloader.OnDestroy", "Workshop.Awake",
                                     "Workshop.OnEnable"));
    EXPECT_FALSE(preloaderObject);
    // A Scene value may outlive the scene it refers to, and then reports that it is not loaded.
    EXPECT_FALSE(preloader.IsLoaded());
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Workshop");
    EXPECT_THAT(LoadedSceneNames(), ElementsAre("Workshop"));
    EXPECT_TRUE(survivor.IsInLoadedScene());
    EXPECT_EQ(survivor.GetScene().Name(), "DontDestroyOnLoad");
}

TEST_F(SceneManagerTest, AdditiveLoadKeepsTheActiveSceneAndUnloadRemovesOnlyItsScene) {
    RegisterScene("Workshop");
    RegisterScene("Match3");
    SceneManager::LoadScene("Workshop");
    Step();
    SceneManager::LoadScene("Match3", LoadSceneMode::Additive);
    Step();
    EXPECT_THAT(LoadedSceneNames(), ElementsAre("Workshop", "Match3"));
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Workshop");
    EXPECT_EQ(GameObject::Find("Match3Object")->GetScene().Name(), "Match3");

    const Scene match3 = SceneManager::GetSceneByName("Match3");
    // Match3 is made active so that the unload below removes the active scene, which forces the
    // manager to choose another one.
    ASSERT_TRUE(SceneManager::SetActiveScene(match3));
    EXPECT_EQ(GameObject::Create("made while Match3 is active").GetScene(), match3);

    ASSERT_TRUE(SceneManager::UnloadScene(match3));
    Step();
    EXPECT_THAT(LoadedSceneNames(), ElementsAre("Workshop"));
    // With Match3 gone, the scene that is left takes over as the active one.
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Workshop");
    EXPECT_EQ(GameObject::Find("Match3Object"), nullptr);
    EXPECT_NE(GameObject::Find("WorkshopObject"), nullptr);
}

TEST_F(SceneManagerTest, RefusesUnknownScenesTheLastSceneAndMisplacedSurvivors) {
    EXPECT_FALSE(SceneManager::LoadScene("Missing"));
    EXPECT_EQ(SceneManager::LoadSceneAsync("Missing"), nullptr);
    EXPECT_TRUE(log.Contains("Scene 'Missing' is not registered"));
    // "Untitled" is the only loaded scene here. Unloading it would leave new objects without a
    // scene to go to, so the call is refused.
    EXPECT_FALSE(SceneManager::UnloadScene(SceneManager::GetActiveScene()));
    // A default-made Scene refers to no loaded scene and cannot become active.
    EXPECT_FALSE(SceneManager::SetActiveScene(Scene()));

    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child", &parent);
    // A child cannot survive apart from its parent: the call leaves it in its parent's scene
    // instead of moving it.
    DontDestroyOnLoad(child);
    EXPECT_EQ(child.GetScene(), SceneManager::GetActiveScene());
}

TEST_F(SceneManagerTest, ReparentingMovesAnObjectIntoItsNewParentsScene) {
    GameObject& survivor = GameObject::Create("survivor");
    DontDestroyOnLoad(survivor);
    GameObject& object = GameObject::Create("object");
    // The survivor already sits in the "DontDestroyOnLoad" scene, so taking it as parent moves the
    // object there, and the single load below passes it by.
    object.SetParent(&survivor);
    RegisterScene("Workshop");
    SceneManager::LoadScene("Workshop");
    Step();
    EXPECT_TRUE(Handle<GameObject>(object));
    EXPECT_EQ(object.GetScene().Name(), "DontDestroyOnLoad");
}

TEST_F(SceneManagerTest, BackgroundLoadClimbsToNinetyPercentAndWaitsForActivation) {
    RegisterScene("Workshop");
    const auto operation = SceneManager::LoadSceneAsync("Workshop");
    ASSERT_NE(operation, nullptr);
    // Set before the first frame, so the load cannot activate by itself when it is ready.
    operation->SetAllowSceneActivation(false);

    std::vector<float> progress;
    for (int frame = 0; frame < 5; ++frame) {
        Step();
        progress.push_back(operation->Progress());
    }
    // Three frames bring the load to 0.3, 0.6 and 0.9, and the last two frames leave it there
    // because activation is held. The first two values are compared with a rounding tolerance, the
    // held 0.9 exactly.
    EXPECT_THAT(progress, ElementsAre(::testing::FloatEq(0.3f), ::testing::FloatEq(0.6f), 0.9f, 0.9f, 0.9f));
    EXPECT_FALSE(operation->IsDone());
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Untitled");
    // While activation is held no object of the new scene has woken, and the old scene stays
    // active.
    EXPECT_TRUE(journal.empty());

    operation->SetAllowSceneActivation(true);
    // The load was already waiting at 0.9, so one frame is enough to activate it, wake its objects
    // and report 1.0.
    Step();
    EXPECT_TRUE(operation->IsDone());
    EXPECT_FLOAT_EQ(operation->Progress(), 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Workshop");
    EXPECT_THAT(journal, ElementsAre("Workshop.Awake", "Workshop.OnEnable"));
}

TEST_F(SceneManagerTest, LoadsAskedForAfterAHeldBackgroundLoadWaitForIt) {
    RegisterScene("Workshop");
    RegisterScene("Trading");
    const auto operation = SceneManager::LoadSceneAsync("Workshop");
    operation->SetAllowSceneActivation(false);
    SceneManager::LoadScene("Trading", LoadSceneMode::Additive);
    // The background load is ready after three frames; the fourth shows that the additive load
    // still waits behind it, though nothing holds that load itself.
    for (int frame = 0; frame < 4; ++frame) Step();
    EXPECT_THAT(LoadedSceneNames(), ElementsAre("Untitled"));

    operation->SetAllowSceneActivation(true);
    Step();
    // Both loads finish in one frame, in the order they were asked for. The single load clears
    // "Untitled" first and then "Trading" is added; the other way round, "Workshop" would have
    // removed "Trading".
    EXPECT_THAT(LoadedSceneNames(), ElementsAre("Workshop", "Trading"));
}

}  // namespace
}  // namespace engine::testing
