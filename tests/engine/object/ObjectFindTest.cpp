// Searches over every object: creation order across scenes, surviving objects and templates, inactive objects, and
// the loaded-scene test callers use to leave templates out.
#include "engine/object/ObjectFind.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/object/Destruction.h"
#include "engine/object/GameObject.h"
#include "engine/object/Prefabs.h"
#include "engine/object/SceneManager.h"
#include "tests/engine/object/ObjectWorldTest.h"
#include "tests/engine/object/Recorder.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ObjectFindTest : public ObjectWorldTest {
protected:
    // In creation order: a scene object, a template, an inactive scene object, a surviving object, and an object of
    // an additive scene.
    void SetUp() override {
        SceneManager::Register("Extra", [this] { extra = &GameObject::Create("extra").AddComponent<Marker>(); });
        sceneMarker = &GameObject::Create("scene").AddComponent<Marker>();
        Prefabs::Register("Tile", [](GameObject& root) { root.AddComponent<Marker>(); });
        templateMarker = Prefabs::Template("Tile")->GetComponent<Marker>();
        GameObject& hidden = GameObject::Create("hidden");
        hidden.SetActive(false);
        hiddenMarker = &hidden.AddComponent<Marker>();
        GameObject& survivor = GameObject::Create("survivor");
        survivorMarker = &survivor.AddComponent<Marker>();
        DontDestroyOnLoad(survivor);
        SceneManager::LoadScene("Extra", LoadSceneMode::Additive);
        Step();
    }

    Marker* sceneMarker = nullptr;
    Marker* templateMarker = nullptr;
    Marker* hiddenMarker = nullptr;
    Marker* survivorMarker = nullptr;
    Marker* extra = nullptr;
};

TEST_F(ObjectFindTest, AllObjectsOfATypeComeInCreationOrderTemplatesAndInactiveIncluded) {
    EXPECT_THAT(FindObjectsOfTypeAll<Marker>(),
                ElementsAre(sceneMarker, templateMarker, hiddenMarker, survivorMarker, extra));
}

TEST_F(ObjectFindTest, SceneSearchLeavesOutTemplatesAndInactiveObjectsUnlessAsked) {
    EXPECT_THAT(FindObjectsOfType<Marker>(), ElementsAre(sceneMarker, survivorMarker, extra));
    EXPECT_THAT(FindObjectsOfType<Marker>(true), ElementsAre(sceneMarker, hiddenMarker, survivorMarker, extra));
    EXPECT_EQ(FindObjectOfType<Marker>(), sceneMarker);
    EXPECT_EQ(FindObjectOfType<OtherMarker>(true), nullptr);
}

TEST_F(ObjectFindTest, LoadedSceneTestSkipsTemplatesOnly) {
    std::vector<Marker*> inLoadedScenes;
    for (Marker* marker : FindObjectsOfTypeAll<Marker>())
        if (marker->GetGameObject().IsInLoadedScene()) inLoadedScenes.push_back(marker);
    EXPECT_THAT(inLoadedScenes, ElementsAre(sceneMarker, hiddenMarker, survivorMarker, extra));
    EXPECT_FALSE(templateMarker->GetGameObject().GetScene().IsLoaded());
}

TEST_F(ObjectFindTest, DestroyedObjectsDropOutAtTheEndOfTheFrame) {
    Destroy(&sceneMarker->GetGameObject());
    EXPECT_EQ(FindObjectsOfTypeAll<Marker>().front(), sceneMarker);
    Step();
    EXPECT_THAT(FindObjectsOfTypeAll<Marker>(), ElementsAre(templateMarker, hiddenMarker, survivorMarker, extra));
    ObjectWorld::Reset();
    EXPECT_THAT(FindObjectsOfTypeAll<Marker>(), IsEmpty());
}

}  // namespace
}  // namespace engine::testing
