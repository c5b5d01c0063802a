// Templates: built once outside every scene and never woken; instances built fresh from the builder and woken once
// their whole tree exists.
#include "engine/object/Prefabs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/object/GameObject.h"
#include "tests/engine/object/ObjectWorldTest.h"
#include "tests/engine/object/Recorder.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Counts the children its object has when it wakes.
class ChildCounter : public Component {
public:
    // Stays 0 until Awake runs. An instance reports 1 only if "Icon" was already attached when it
    // woke, so waking the root before the builder had finished would show as 0.
    std::size_t childrenAtAwake = 0;

protected:
    void Awake() override { childrenAtAwake = GetGameObject().ChildCount(); }
};

// The builder captures the fixture and hands out a reference to journal, so objects it builds must
// be gone before the fixture's members are. The base class's TearDown sees to that.
class PrefabsTest : public ObjectWorldTest {
protected:
    PrefabsTest() {
        Prefabs::Register("Tile", [this](GameObject& root) {
            ++builds;
            root.AddComponent<Recorder>(journal, "tile");
            root.AddComponent<ChildCounter>();
            GameObject::Create("Icon", &root).AddComponent<Marker>();
        });
    }

    Journal journal;
    // Goes up on each run of the "Tile" builder, whether the run makes the template or an
    // instance.
    int builds = 0;
};

TEST_F(PrefabsTest, TemplateIsBuiltOnceOutsideScenesAndNeverWakesOrUpdates) {
    GameObject* original = Prefabs::Template("Tile");
    ASSERT_NE(original, nullptr);
    EXPECT_EQ(Prefabs::Template("Tile"), original);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(original->Name(), "Tile");
    EXPECT_FALSE(original->IsInLoadedScene());
    EXPECT_FALSE(original->GetComponent<Recorder>()->IsActiveAndEnabled());
    // A full frame gives the template the chance to start and update. An object that took part
    // would leave entries in the journal.
    Step();
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(PrefabsTest, InstanceIsAFreshTreeWokenAfterTheBuilderFinished) {
    GameObject& list = GameObject::Create("List");
    GameObject* instance = Prefabs::Instantiate("Tile", &list);
    ASSERT_NE(instance, nullptr);
    // Template was not called before, so this one Instantiate took two builder runs: one for the
    // template and one for the instance.
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(instance->Name(), "Tile(Clone)");
    EXPECT_EQ(instance->Parent(), &list);
    EXPECT_TRUE(instance->IsInLoadedScene());
    EXPECT_NE(instance, Prefabs::Template("Tile"));
    EXPECT_NE(instance->FindChild("Icon"), nullptr);
    EXPECT_EQ(instance->GetComponent<ChildCounter>()->childrenAtAwake, 1u);
    // Two runs of the builder made two recorders, yet one set of hooks is written, because the
    // template's recorder stays silent. Start is absent since no frame has run.
    EXPECT_THAT(journal, ElementsAre("tile.Awake", "tile.OnEnable"));
}

TEST_F(PrefabsTest, InstantiatingFromATemplateObjectOrOneOfItsComponents) {
    GameObject& original = *Prefabs::Template("Tile");
    GameObject* fromObject = Prefabs::Instantiate(original);
    ASSERT_NE(fromObject, nullptr);
    EXPECT_EQ(fromObject->Name(), "Tile(Clone)");

    const ChildCounter& templateCounter = *original.GetComponent<ChildCounter>();
    // Given a component, Instantiate returns the matching component of a new tree, so the caller
    // reaches the new object through GetGameObject.
    ChildCounter* fromComponent = Prefabs::Instantiate(templateCounter);
    ASSERT_NE(fromComponent, nullptr);
    EXPECT_NE(&fromComponent->GetGameObject(), &original);
    EXPECT_NE(&fromComponent->GetGameObject(), fromObject);
    EXPECT_TRUE(fromComponent->GetGameObject().IsInLoadedScene());
}

TEST_F(PrefabsTest, AnUnregisteredTemplateGoesAtTheEndOfTheFrameButItsInstancesStay) {
    // Handles are used because the checks come after Step, when a plain pointer to a destroyed
    // object would dangle. A handle turns false once its object is gone.
    const Handle<GameObject> original(*Prefabs::Template("Tile"));
    GameObject* instance = Prefabs::Instantiate("Tile");
    ASSERT_NE(instance, nullptr);
    const Handle<GameObject> kept(*instance);

    EXPECT_TRUE(Prefabs::Unregister("Tile"));
    EXPECT_FALSE(Prefabs::Contains("Tile"));
    EXPECT_FALSE(Prefabs::Unregister("Tile"));
    // Unregister frees the name at once, but the template object itself lives until EndFrame.
    Step();
    EXPECT_FALSE(original);
    EXPECT_TRUE(kept);

    // The name is free for another builder.
    EXPECT_TRUE(Prefabs::Register("Tile", [](GameObject&) {}));
    EXPECT_NE(Prefabs::Template("Tile"), nullptr);
}

TEST_F(PrefabsTest, UnknownNamesNonTemplatesAndFailingBuildersGiveNothing) {
    EXPECT_EQ(Prefabs::Instantiate("Missing"), nullptr);
    EXPECT_TRUE(log.Contains("Template 'Missing' is not registered"));

    GameObject& sceneObject = GameObject::Create("Plain");
    EXPECT_EQ(Prefabs::Instantiate(sceneObject), nullptr);
    EXPECT_TRUE(log.Contains("'Plain' is not a template"));

    // Throws after a child is attached, so the failure meets a half-built tree. The exception does
    // not reach the caller: Instantiate returns null and the log carries the what() text.
    Prefabs::Register("Broken", [](GameObject& root) {
        GameObject::Create("Half", &root);
        throw std::runtime_error("no sprite");
    });
    EXPECT_EQ(Prefabs::Instantiate("Broken"), nullptr);
    EXPECT_TRUE(log.Contains("Building template 'Broken' failed: no sprite"));
    EXPECT_EQ(GameObject::Find("Half"), nullptr);

    // The fixture's constructor already took "Tile", and a second builder for a taken name is
    // refused.
    EXPECT_FALSE(Prefabs::Register("Tile", [](GameObject&) {}));
}

}  // namespace
}  // namespace engine::testing
